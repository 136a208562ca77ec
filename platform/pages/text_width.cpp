/*
 * Measures text in millimetres from per-character width tables in font units, picked by family and
 * boldness. nextCharacter decodes UTF-8 itself. fittingBytes adds widths up to a limit and backs
 * up to a character boundary, and fitText and wrapText cut text with it, wrapText at spaces where
 * it can.
 */
#include "platform/pages/text_width.h"

#include "platform/pages/font_widths.h"

namespace vx::pages {

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;

const unsigned short* widthsOf(const Font& f) {
    // Size and underline play no part in picking a table; size scales the result later.
    if (f.family == Family::Serif) return f.bold ? kSerifBoldWidths : kSerifWidths;
    return f.bold ? kSansBoldWidths : kSansWidths;
}

// The tables are packed: the ranges' widths follow one another, so `at` adds up the lengths of the
// earlier ranges. If a first range held 95 characters, the second range's widths would start at
// index 95.
int unitsOf(char32_t c, const unsigned short* widths) {
    int at = 0;
    for (int r = 0; r < kCharRangeCount; ++r) {
        const CharRange& range = kCharRanges[r];
        if (c >= range.first && c <= range.last) return widths[at + static_cast<int>(c - range.first)];
        at += static_cast<int>(range.last - range.first) + 1;
    }
    // A character outside every range counts as one full em.
    return kUnitsPerEm;
}

// Example: 8 points are 8 × 25.4 / 72 ≈ 2.82 mm per em, divided by the units in an em.
double mmPerUnit(const Font& f) { return f.points * kMmPerPoint / kUnitsPerEm; }

// Bytes of the longest start of `s` no wider than `width` mm.
std::size_t fittingBytes(std::string_view s, const Font& f, double width) {
    const unsigned short* widths = widthsOf(f);
    // The width is turned into font units once, so the loop compares whole-unit sums.
    const double limit = width / mmPerUnit(f);
    long units = 0;
    std::size_t at = 0;
    while (at < s.size()) {
        std::size_t after = at;
        units += unitsOf(nextCharacter(s, after), widths);
        // `at` moves only past characters that fit, so a multi-byte character is never split.
        if (units > limit) break;
        at = after;
    }
    return at;
}

}  // namespace

char32_t nextCharacter(std::string_view s, std::size_t& at) {
    // Precondition: at < s.size().
    const auto lead = static_cast<unsigned char>(s[at++]);
    const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // The mask keeps the lead byte's payload bits, 0x1F, 0x0F or 0x07 for one, two or three more
    // bytes. Example: D0 96 gives 0x10, then (0x10 << 6) | 0x16 = U+0416.
    char32_t c = more == 0 ? lead : lead & (0x3F >> more);
    // Only bytes of the form 10xxxxxx still inside s are taken, so a cut-short sequence yields the
    // bits gathered so far.
    for (int i = 0; i < more && at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80; ++i)
        c = (c << 6) | (static_cast<unsigned char>(s[at++]) & 0x3F);
    return c;
}

double advance(char32_t c, const Font& f) { return unitsOf(c, widthsOf(f)) * mmPerUnit(f); }

double textWidth(std::string_view text, const Font& f) {
    const unsigned short* widths = widthsOf(f);
    long units = 0;
    for (std::size_t at = 0; at < text.size();) units += unitsOf(nextCharacter(text, at), widths);
    return static_cast<double>(units) * mmPerUnit(f);
}

std::string fitText(std::string_view text, const Font& f, double width) {
    return std::string(text.substr(0, fittingBytes(text, f, width)));
}

std::vector<std::string> wrapText(std::string_view text, const Font& f, double width) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        std::size_t cut = fittingBytes(text, f, width);
        // When the first character alone is wider than the line, it still goes on a line of its
        // own, or the loop would never end.
        if (cut == 0) {
            std::size_t one = 0;
            nextCharacter(text, one);
            cut = one;  // never a line without a character
        } else if (cut < text.size() && text[cut] != ' ') {
            // rfind looks at or before the cut, and text[cut] is not a space, so the line ends at
            // the last space before the cut. A word with no earlier space is cut between
            // characters.
            const std::size_t blank = text.rfind(' ', cut);
            if (blank != std::string_view::npos && blank > 0) cut = blank;
        }
        std::string_view line = text.substr(0, cut);
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        lines.emplace_back(line);
        text.remove_prefix(cut);
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    }
    return lines;
}

}  // namespace vx::pages
