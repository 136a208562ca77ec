#include "platform/qt/page_painter.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "platform/pages/text_width.h"
#include "platform/qt/qt_convert.h"
#include "platform/runtime/program_name.h"

namespace vx::qt {

namespace {

// Sums of advances in millimetres may stray this far from the layout's sum of whole units.
constexpr double kWidthTolerance = 1e-6;

void ensureApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static std::string name(rt::programName());
    static char* argv[] = {name.data(), nullptr};
    static QGuiApplication app(argc, argv);
}

// How far below the baseline Qt's own text drawing puts an underline: the face's underline position
// rounded up to a whole pixel and half a pixel on, kept within the descent. The painter draws the
// underline itself: a glyph run's own lands elsewhere on a device that takes its glyphs already
// transformed (the screen).
double underlineDrop(const QRawFont& face) {
    const double drop = std::ceil(face.underlinePosition()) + 0.5;
    return face.underlinePosition() <= face.descent() ? std::min(drop, face.descent() - 0.5) : drop;
}

// The texts of a page in drawing order, consecutive texts of one font gathered into one glyph run
// drawn under one transform: a device (a PDF above all) then gets the font, the pen and the matrix
// once per run instead of once per text. A blank is left out of the run: a PDF writes every glyph
// with its own position, and a reader finds the word gap by itself.
class GlyphRuns {
public:
    GlyphRuns(QPainter& painter, double scale) : painter_(painter), device_(painter.transform()), scale_(scale) {}
    void add(const pages::Text& t, PageFont& font);
    void flush();

private:
    struct Character {
        quint32 glyph;
        double advance;  // mm
        std::size_t end;  // the byte after it
        bool blank;  // draws nothing: its advance alone moves the next glyph
    };
    void scaleTo(const PageFont& font);
    // A text with a character the face lacks, shaped by Qt, which takes it from another font.
    void drawShaped(const pages::Text& t, PageFont& font, const QString& text);

    QPainter& painter_;
    const QTransform device_;
    const double scale_;
    double pixelsPerMm_ = 0;  // of the transform set
    PageFont* font_ = nullptr;
    std::vector<Character> characters_;
    QList<quint32> glyphs_;
    QList<QPointF> positions_;
    QList<QLineF> underlines_;
};

void GlyphRuns::add(const pages::Text& t, PageFont& font) {
    if (&font != font_) flush();
    font_ = &font;
    characters_.clear();
    double width = 0;
    bool lacking = false;
    for (std::size_t at = 0; at < t.text.size();) {
        const char32_t c = pages::nextCharacter(t.text, at);
        characters_.push_back({font.glyph(c), pages::advance(c, t.font), at, c == U' '});
        width += characters_.back().advance;
        lacking = lacking || characters_.back().glyph == 0;
    }
    // What passes the text's room is left out in whole characters, as the layout cuts: the end of
    // a left-aligned text, the start of a right-aligned one.
    const bool right = t.align == pages::Align::Right;
    std::size_t first = 0, last = characters_.size();
    while (t.clip > 0 && width > t.clip + kWidthTolerance && first < last)
        width -= characters_[right ? first++ : --last].advance;
    if (first == last) return;
    if (lacking) {
        const std::size_t from = first == 0 ? 0 : characters_[first - 1].end;
        drawShaped(t, font, toQ(std::string_view(t.text).substr(from, characters_[last - 1].end - from)));
        return;
    }
    const double px = font.pixelsPerMm(), baseline = t.y * px + font.face().ascent();
    double x = (t.x - (right ? width : 0)) * px;
    if (t.font.underline) {
        const double y = baseline + underlineDrop(font.face());
        underlines_.push_back(QLineF(std::floor(x), y, std::floor(x + width * px), y));
    }
    for (std::size_t n = first; n < last; ++n) {
        if (!characters_[n].blank) {
            glyphs_.push_back(characters_[n].glyph);
            positions_.push_back(QPointF(x, baseline));
        }
        x += characters_[n].advance * px;
    }
}

void GlyphRuns::flush() {
    if (glyphs_.empty()) return;
    scaleTo(*font_);
    {
        QGlyphRun run;
        run.setRawFont(font_->face());
        run.setGlyphIndexes(glyphs_);
        run.setPositions(positions_);
        painter_.drawGlyphRun(QPointF(0, 0), run);
    }
    glyphs_.clear();
    positions_.clear();
    if (underlines_.empty()) return;
    const QPen kept = painter_.pen();
    QPen pen = kept;
    pen.setWidthF(font_->face().lineThickness());
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
    painter_.drawLines(underlines_);
    painter_.setPen(kept);
    underlines_.clear();
}

void GlyphRuns::scaleTo(const PageFont& font) {
    if (font.pixelsPerMm() == pixelsPerMm_) return;
    pixelsPerMm_ = font.pixelsPerMm();
    painter_.setTransform(QTransform::fromScale(scale_ / pixelsPerMm_, scale_ / pixelsPerMm_) * device_);
}

void GlyphRuns::drawShaped(const pages::Text& t, PageFont& font, const QString& text) {
    flush();
    scaleTo(font);
    const double px = font.pixelsPerMm();
    const double shift = t.align == pages::Align::Right ? QFontMetricsF(font.font()).horizontalAdvance(text) : 0;
    painter_.setFont(font.font());
    painter_.drawText(QPointF(t.x * px - shift, t.y * px + font.face().ascent()), text);
}

}  // namespace

void PagePainter::paint(QPainter& painter, const pages::Page& page, double scale) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QPen pen(Qt::black);
    pen.setWidthF(std::max(1.0, 0.2 * scale));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const pages::Box& b : page.boxes)
        painter.drawRect(QRectF(b.x * scale, b.y * scale, b.width * scale, b.height * scale));
    for (const pages::Rule& r : page.rules) painter.drawLine(QPointF(r.x1 * scale, r.y1 * scale), QPointF(r.x2 * scale, r.y2 * scale));
    GlyphRuns runs(painter, scale);
    for (const pages::Text& t : page.texts) runs.add(t, fontOf(t.font));
    runs.flush();
    painter.restore();
}

PageFont& PagePainter::fontOf(const pages::Font& f) {
    for (auto& [font, built] : fonts_)
        if (font == f) return *built;
    return *fonts_.emplace_back(f, std::make_unique<PageFont>(f)).second;
}

void printPages(const pages::Document& doc, QPagedPaintDevice& device) {
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter painter(&device);
    const double scale = device.logicalDpiX() / 25.4;
    PagePainter pages;
    for (std::size_t n = 0; n < doc.pages.size(); ++n) {
        if (n > 0) device.newPage();
        pages.paint(painter, doc.pages[n], scale);
    }
}

std::string writePdf(const pages::Document& doc, const std::string& path) {
    ensureApplication();
    // A scratch file beside the target, renamed over it once whole: a full disk leaves neither
    // a torn PDF nor the old one spoilt.
    QSaveFile file(toQ(path));
    file.setDirectWriteFallback(false);
    const auto failed = [&] { return "Файл " + path + " не удаётся записать: " + fromQ(file.errorString()); };
    if (!file.open(QIODevice::WriteOnly)) return failed();
    {
        QPdfWriter writer(&file);
        writer.setResolution(300);
        writer.setTitle(toQ(doc.title));
        writer.setCreator(toQ(std::string(rt::programName())));
        printPages(doc, writer);
    }
    if (!file.commit()) return failed();
    return "";
}

double faceWidth(const std::string& text, const pages::Font& f) {
    ensureApplication();
    const PageFont font(f);
    double pixels = 0;
    for (const QPointF& a : font.face().advancesForGlyphIndexes(font.face().glyphIndexesForString(toQ(text)), QRawFont::UseDesignMetrics))
        pixels += a.x();
    return pixels / font.pixelsPerMm();
}

QImage pageImage(const pages::Document& doc, int page, double scale) {
    ensureApplication();
    QImage image(static_cast<int>(doc.width * scale), static_cast<int>(doc.height * scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PagePainter().paint(painter, doc.pages.at(static_cast<std::size_t>(page)), scale);
    return image;
}

}  // namespace vx::qt
