/*
 * Builds a report font's QFont and raw face at a pixel size of the width table's units per em,
 * takes the face's pixels per millimetre from the point size, and caches each character's glyph in
 * a map, with 0 where the face lacks it.
 */
#include "platform/qt/page_font.h"

#include "platform/pages/font_widths.h"

namespace vx::qt {

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;

QFont fontOf(const pages::Font& f) {
    QFont font(f.family == pages::Family::Serif ? "DejaVu Serif" : "DejaVu Sans");
    font.setPixelSize(pages::kUnitsPerEm);
    font.setBold(f.bold);
    font.setUnderline(f.underline);
    return font;
}

}  // namespace

PageFont::PageFont(const pages::Font& f)
    : font_(fontOf(f)), face_(QRawFont::fromFont(font_)), pixelsPerMm_(font_.pixelSize() / (f.points * kMmPerPoint)) {}

quint32 PageFont::glyph(char32_t c) {
    const auto [at, added] = glyphs_.try_emplace(c, 0);
    if (added) {
        const char32_t one[] = {c};
        const QString text = QString::fromUcs4(one, 1);
        quint32 glyphs[2] = {0, 0};
        int count = 2;
        // Only a single resulting glyph is kept; any other outcome leaves the cached 0, so the
        // lookup is not tried again.
        if (face_.glyphIndexesForChars(text.constData(), static_cast<int>(text.size()), glyphs, &count) && count == 1)
            at->second = glyphs[0];
    }
    return at->second;
}

}  // namespace vx::qt
