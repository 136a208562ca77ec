// The page painter's pages read back: a PDF's text through the poppler tools, and the pictures
// beside what Qt's own text drawing makes of the same texts.

#include <QDir>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <cstdio>

#include "platform/pages/page_text.h"
#include "platform/pages/text_width.h"
#include "platform/qt/page_painter.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/tests/qt_fixture.h"
#include "platform/report/report_layout.h"

namespace vx::qt::testing {

namespace {

// Three pages in both families: a bold title, underlined headings, Cyrillic, digits, and an owner's
// name too long for its column, cut where the date's column starts.
std::shared_ptr<const pages::Document> severalPages() {
    const pages::Font title{pages::Family::Sans, 9, true}, heading{pages::Family::Serif, 8, false, true},
        serif{pages::Family::Serif, 8}, sans{pages::Family::Sans, 8};
    report::ReportLayout r;
    int n = 0;
    r.pageHeading.setHeight(12)
        .text(0, 0, "Список животных (произвольный отчёт)", title)
        .text(1, 7, "Инвентарный №", heading)
        .text(30, 7, "Владелец", heading)
        .text(110, 7, "Дата рождения", heading)
        .text(150, 7, "Живая масса, кг", heading);
    r.detail.setHeight(6)
        .field(2, 0.5, [&n] { return "ИН" + std::to_string(100000 + n * 37); }, sans)
        .field(30, 0.5,
               [&n] {
                   return n % 3 ? "Иванов Иван Иванович"
                                : "Общество с ограниченной ответственностью «Агрофирма Заря-Северная» " + std::to_string(n);
               },
               serif)
        .field(110, 0.5, [&n] { return std::to_string(10 + n % 18) + ".0" + std::to_string(1 + n % 9) + ".2023"; }, sans)
        .fieldRight(180, 0.5, [&n] { return std::to_string(n * 13 % 700) + "," + std::to_string(n % 10); }, serif)
        .hrule(0, 5.5, 194);
    r.pageFooter.setHeight(6).text(0, 1, "Дата:", serif).text(10, 1, "10.06.2025", serif).fieldRight(194, 1, r.pageNumber(), sans);
    r.begin("Список животных (произвольный отчёт)", "10.06.2025", "09:00");
    for (n = 1; n <= 100; ++n) r.take();
    r.end();
    return r.sharedDocument();
}

pages::Document onePage(pages::Text text) {
    pages::Document doc;
    doc.pages.emplace_back().texts.push_back(std::move(text));
    return doc;
}

// The text pdftotext reads from the PDF of `doc` in drawing order ("-raw"), one string a page.
std::vector<std::string> pdfPages(const pages::Document& doc, const std::string& pdf) {
    if (!writePdf(doc, pdf).empty()) return {};
    std::string out;
    if (FILE* pipe = popen(("pdftotext -raw '" + pdf + "' -").c_str(), "r")) {
        char buffer[4096];
        for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, got);
        pclose(pipe);
    }
    std::vector<std::string> pages;
    for (std::size_t start = 0, end; (end = out.find('\f', start)) != std::string::npos; start = end + 1)
        pages.push_back(out.substr(start, end - start));
    return pages;
}

std::string asLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

// A text as Qt's own text drawing puts it on a page: its font at the painter's large size, shaped,
// scaled down to `scale` pixels per millimetre.
QImage shapedPicture(const pages::Text& t, QSize size, double scale) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const PageFont font(t.font);
    const QFontMetricsF metrics(font.font());
    const QString text = toQ(t.text);
    painter.translate(t.x * scale, t.y * scale);
    painter.scale(scale / font.pixelsPerMm(), scale / font.pixelsPerMm());
    painter.setFont(font.font());
    painter.drawText(QPointF(t.align == pages::Align::Right ? -metrics.horizontalAdvance(text) : 0, metrics.ascent()), text);
    return image;
}

int darkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

// Pixels whose grey differs by more than a quarter of the scale.
int differentPixels(const QImage& a, const QImage& b) {
    int different = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) different += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64;
    return different;
}

class PagePainterTest : public QtTest {};

TEST_F(PagePainterTest, ThePdfHoldsThePageModelsTextsInDrawingOrder) {
    const auto doc = severalPages();
    ASSERT_EQ(doc->pages.size(), 3u);
    const QString dir = qEnvironmentVariable("VX_TEST_BINARY_DIR", QDir::currentPath()) + "/screens";
    QDir().mkpath(dir);
    const std::vector<std::string> read = pdfPages(*doc, fromQ(dir + "/report_pages.pdf"));
    ASSERT_EQ(read.size(), 3u);
    for (std::size_t n = 0; n < read.size(); ++n)
        EXPECT_EQ(read[n], asLines(pages::textLines(doc->pages[n]))) << "page " << n + 1;
}

TEST_F(PagePainterTest, ACharacterTheFaceLacksComesFromAnotherAndWhatPassesTheRoomIsLeftOut) {
    const pages::Font sans{pages::Family::Sans, 8}, serif{pages::Family::Serif, 8};
    const struct {
        pages::Text text;
        std::string read;
    } cases[] = {
        // The serif face has no Khakas letters.
        {{20, 20, "Ҹаҹаков Ҹ. 1956", serif}, "Ҹаҹаков Ҹ. 1956"},
        // No ligature: the layout measures 'f', 'f' and 'i' apart.
        {{20, 20, "Office fine", sans}, "Office fine"},
        {{20, 20, "ИН1234567", sans, pages::Align::Left, pages::textWidth("ИН123", sans)}, "ИН123"},
        {{150, 20, "ИН1234567", sans, pages::Align::Right, pages::textWidth("4567", sans)}, "4567"},
    };
    const QTemporaryDir dir;
    for (const auto& c : cases) {
        const std::vector<std::string> read = pdfPages(onePage(c.text), fromQ(dir.filePath("one.pdf")));
        ASSERT_EQ(read.size(), 1u) << c.text.text;
        EXPECT_EQ(read[0], c.read + "\n") << c.text.text;
    }
}

// Qt's shaping moves a Latin pair by its kerning; Cyrillic and digits it leaves at the advances the
// painter sets them by.
TEST_F(PagePainterTest, TextsAreDrawnWhereQtsOwnTextDrawingPutsThem) {
    const pages::Font fonts[] = {{pages::Family::Sans, 8}, {pages::Family::Sans, 9, true, true}, {pages::Family::Serif, 7},
                                 {pages::Family::Serif, 8, false, true}};
    const char* texts[] = {"Всего животных в хозяйстве: 1 234", "15.03.2023", "№ 0042-Ё, ул. Садовая"};
    constexpr double kScale = 4;
    for (const pages::Font& f : fonts)
        for (const char* text : texts)
            for (const pages::Align align : {pages::Align::Left, pages::Align::Right}) {
                const pages::Text t{align == pages::Align::Left ? 20.0 : 180.0, 30, text, f, align};
                const QImage drawn = pageImage(onePage(t), 0, kScale);
                const QImage shaped = shapedPicture(t, drawn.size(), kScale);
                EXPECT_GT(darkPixels(shaped), 50) << text;
                EXPECT_LE(differentPixels(drawn, shaped), 3) << text << " " << f.points << (f.underline ? " underlined" : "")
                                                             << (align == pages::Align::Right ? " right" : "");
            }
}

}  // namespace

}  // namespace vx::qt::testing
