// The preview of a two-page report on screen: its page widget, page turning,
// and a picture of it kept in screens/.

#include <QDir>
#include <QImage>
#include <QSet>

#include "platform/pages/text_width.h"
#include "platform/qt/page_painter.h"
#include "platform/qt/tests/qt_fixture.h"
#include "platform/report/preview.h"
#include "platform/report/report_layout.h"
#include "platform/runtime/threads.h"
#include "platform/ui/desktop.h"
#include "platform/ui/page_controls.h"

namespace vx::qt::testing {

namespace {

// Forty 8 mm detail rows under a 12 mm heading and a 6 mm footer; the test expects them to fill
// exactly two pages.
std::shared_ptr<const pages::Document> twoPages() {
    report::ReportLayout r;
    int n = 0;
    r.pageHeading.setHeight(12).text(0, 0, "Список животных (произвольный отчёт)", {pages::Family::Sans, 9, true, false});
    r.pageHeading.box(0, 6, 194, 6).text(1, 7.5, "Инвентарный №", {pages::Family::Sans, 7}).text(25, 7.5, "Поло-возрастная группа", {pages::Family::Sans, 7});
    // The field lambdas capture `n` by reference, so each take() reads the current row number.
    r.detail.setHeight(8)
        .field(2, 0.5, [&n] { return "ИН" + std::to_string(100000 + n); })
        .text(25, 0.5, "Телки")
        .text(127, 0.5, "Иванов Иван Иванович")
        .text(127, 4, "ул. Садовая, 12")
        .hrule(0, 7.5, 194);
    // The page number is right-aligned at 194, the right edge of the rule and the box.
    r.pageFooter.setHeight(6).text(0, 1, "Дата:").text(10, 1, "10.06.2025").fieldRight(194, 1, r.pageNumber());
    r.begin("Список животных (произвольный отчёт)", "10.06.2025", "09:00");
    // `n` must be set before each take(), since the field lambdas read it while the row is laid
    // out.
    for (n = 1; n <= 40; ++n) r.take();
    r.end();
    return r.sharedDocument();
}

class PreviewTest : public QtTest {};

TEST_F(PreviewTest, APreviewShowsItsPagesAndTurnsThem) {
    const auto doc = twoPages();
    ASSERT_EQ(doc->pages.size(), 2u);
    // The preview runs on a thread of its own; requestStep makes the front end's loop pick up what
    // that thread asks for.
    rt::startThread([doc] { report::showPreview("PrintQBE", doc); }, 60000);
    frontEnd_.loop().requestStep();
    ASSERT_TRUE(pumpUntil([&] { return widget("PrintQBE", "?Pages") != nullptr; }));
    // A fixed size before the grab makes the saved picture the same from run to run.
    top("PrintQBE")->resize(900, 1000);
    settle();
    QWidget* pagesWidget = widget("PrintQBE", "?Pages");
    EXPECT_TRUE(pagesWidget->isVisible());
    const QImage picture = top("PrintQBE")->grab().toImage();
    const QString dir = qEnvironmentVariable("VX_TEST_BINARY_DIR", QDir::currentPath()) + "/screens";
    QDir().mkpath(dir);
    ASSERT_TRUE(picture.save(dir + "/report_preview.png"));
    QSet<QRgb> colours;
    // Samples every third pixel; more than 20 distinct colours shows that pages were drawn, not an
    // empty frame.
    for (int y = 0; y < picture.height(); y += 3)
        for (int x = 0; x < picture.width(); x += 3) colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 20);

    auto* pages = dynamic_cast<ui::PagesControl*>(window("PrintQBE")->control("?Pages"));
    ASSERT_NE(pages, nullptr);
    // Invoked by name through the meta-object, like a user's press of the button.
    QMetaObject::invokeMethod(widget("PrintQBE", "?Next"), "click");
    // Starting from the first page, one turn leaves page() at 1.
    ASSERT_TRUE(pumpUntil([&] { return pages->page() == 1; }));
    // The close is posted to the window's own thread, and the test waits until the window is gone,
    // so nothing outlives it.
    window("PrintQBE")->post(ui::Event{ui::EventKind::CloseWindow, 0});
    frontEnd_.loop().requestStep();
    ASSERT_TRUE(pumpUntil([&] { return window("PrintQBE") == nullptr; }));
}

// The layout cuts a field by the widths of its table, and the painter sets the glyphs by them: the
// faces' own advances must agree, or the glyphs would crowd or drift apart.
TEST(PageWidths, TheWidthTableAgreesWithTheFaces) {
    const pages::Font fonts[] = {{pages::Family::Sans, 7}, {pages::Family::Sans, 8, true, true}, {pages::Family::Serif, 7},
                                 {pages::Family::Serif, 9, true}};
    const char* texts[] = {"Коровы основного стада", "20.12.2026", "№ акта выбытия: А-17", "ЩЖШЮ щжшю WMQ wmq",
                           "(UPPER(PAS:idhoz) = 1) AND «Ёлкино»"};
    for (const pages::Font& f : fonts)
        for (const char* text : texts) {
            const double drawn = faceWidth(text, f);
            // The tolerance is 1% of the face's width: a 40 mm text may differ by 0.4 mm.
            EXPECT_NEAR(pages::textWidth(text, f), drawn, drawn * 0.01) << text << " " << f.points;
        }
}

}  // namespace

}  // namespace vx::qt::testing
