// PrintQBE1: the household list by holding, farm and address, on a thread of its own.

#include <algorithm>
#include <string>
#include <vector>

#include "context/current.h"
#include "context/globals.h"
#include "dictionary/names.h"
#include "platform/core/text.h"
#include "platform/pages/text_width.h"
#include "platform/runtime/thread_state.h"
#include "reports/animal_views.h"
#include "reports/report_parts.h"
#include "reports/report_windows.h"

namespace vx::reports {

namespace {

using namespace dct;

constexpr double kWidth = 194;
// The filter text starts 12 mm in, right of its label.
constexpr double kFilterX = 12;
// A longer filter ends in "..." so the column titles keep most of the page's height.
constexpr std::size_t kFilterLines = 6;

// The filter as it stands when the report starts, in lines within the page's width.
std::vector<std::string> filterLines(const pages::Font& f) {
    // Wrap width is the page less the label column: 194 - 12 = 182 mm.
    const double width = kWidth - kFilterX;
    std::vector<std::string> lines = pages::wrapText(clip(glo::GLO_FILTER), f, width);
    // Past six lines the list is cut to six, and the sixth is refitted to leave room for "...", so
    // the line with its ellipsis still ends within width.
    if (lines.size() > kFilterLines) {
        lines.resize(kFilterLines);
        lines.back() = pages::fitText(lines.back(), f, width - pages::textWidth("...", f)) + "...";
    }
    return lines;
}

void layOut(ReportLayout& r) {
    setUpPage(r, 280);
    const pages::Font titles = sans(7), filter = serif(7);
    const std::vector<std::string> lines = filterLines(filter);
    // One line height for each wrapped line beyond the first; an empty filter gives no lines, and
    // max() holds the count at 1 so the unsigned subtraction gives 0 rather than wrapping.
    const double below = pages::lineHeight(filter) * static_cast<double>(std::max<std::size_t>(lines.size(), 1) - 1);
    // The body moves down by the extra height and shrinks by it, so details start below the taller
    // heading and the page still ends where it did.
    r.page.bodyTop += below;
    r.page.bodyHeight -= below;
    r.pageHeading.setHeight(15 + below)
        .text(0, 0, "Список ЛПХ  (произвольный отчёт)", sans(9, true))
        .text(0, 4.5, "Фильтр:", titles);
    for (std::size_t n = 0; n < lines.size(); ++n)
        r.pageHeading.text(kFilterX, 4.5 + pages::lineHeight(filter) * static_cast<double>(n), lines[n], filter);
    // The column titles follow the last filter line: at 8.5 mm for a one-line filter, and one line
    // height lower for each extra line.
    animalColumnTitles(r.pageHeading, 8.5 + below, kWidth);

    r.groups = {{[] { return std::to_string(PAS->IDHOZ.mantissa()); }, {}, {}},
                {[] { return std::to_string(PAS->IDFERMA.mantissa()); }, {}, {}},
                {[] { return PAS->ADRES.str(); }, {}, {}}};
    const report::Counter& holding = r.count(0);
    const report::Counter& farm = r.count(1);
    const report::Counter& all = r.count();
    // The running number restarts for each address, numbering a household's animals from 1.
    const report::Counter& running = r.count(2);
    // tally(2, n) counts the group-2 breaks within group n, that is, the households per farm and
    // per holding.
    const report::Counter& farmHouseholds = r.tally(2, 1);
    const report::Counter& holdingHouseholds = r.tally(2, 0);

    const pages::Font heading = sans(7, true, true), bold = sans(7, true);
    r.groups[0].heading.setHeight(5).field(0, 1, [] { return HOZ->NAME.str(); }, heading);
    r.groups[1].heading.setHeight(5).field(0, 1, [] { return FER->NAME.str(); }, heading);
    r.groups[2].heading.setHeight(5)
        .text(4, 1, "ЛПХ по адресу:", bold)
        .field(29, 1, [] { return PAS->ADRES.str() + " " + PAS->FIO.str(); }, bold);

    r.detail.setHeight(7.5);
    // The columns shift right of PrintQBE's to make room for the running number, whose right edge
    // is at 19 mm, and the font drops to 7 pt.
    animalDetail(r.detail, {19, 21, 43, 71, 85.5, 89.5, 93, 98, 117, 135, 3.8}, sans(7), report::number(running, "@n5b"),
                 kWidth);

    r.groups[1].footer.setHeight(6)
        .text(4, 1, "Всего животных на ферме (населенном пункте):", bold)
        .field(80, 1, [] { return FER->NAME.str(); }, bold)
        .fieldRight(150, 1, report::number(farm, "@n7b"), bold)
        .text(158, 1, "Всего ЛПХ:", bold)
        .fieldRight(188, 1, report::number(farmHouseholds, "@n6b"), bold);
    r.groups[0].footer.setHeight(10)
        .text(0, 1, "Всего животных в хозяйстве (поселении):", bold)
        .field(80, 1, [] { return HOZ->NAME.str(); }, bold)
        .fieldRight(150, 1, report::number(holding, "@n6b"), bold)
        .text(158, 1, "Всего ЛПХ:", bold)
        .fieldRight(188, 1, report::number(holdingHouseholds, "@n6b"), bold)
        .text(0, 5, "Всего животных с начала отчёта:", bold)
        .fieldRight(150, 5, report::number(all, "@n6b"), bold);
    addPageFooter(r, kWidth, "");
}

}  // namespace

void PrintQBE1() {
    // Started on a thread of its own: the query is taken at once, before another window can change it.
    const std::string query = glo::takeReportQuery();
    *rt::GLOBALRESPONSE = runAnimalList("PrintQBE1", "Список ЛПХ  (произвольный отчёт)",
                                        "+PAS:idhoz,+PAS:idferma,+PAS:adres,+PAS:fio", layOut,
                                        [&query] { return query; });
}

}  // namespace vx::reports
