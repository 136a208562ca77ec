// vpoPasport and vdiPasport: the passport block of the current animal and every
// measure record of it, planned and done.

#include <sstream>
#include <string>
#include <vector>

#include "context/globals.h"
#include "dictionary/files_in_use.h"
#include "platform/core/text.h"
#include "platform/runtime/thread_state.h"
#include "reports/measure_reports.h"
#include "reports/report_parts.h"
#include "reports/report_windows.h"

namespace vx::reports {

namespace {

using namespace dct;

// Card width in mm; kColumns ends with it so column i spans kColumns[i] to kColumns[i + 1], e.g.
// the last column runs from 172 to 194.
constexpr double kWidth = 194;
// Left edges of the card's six columns, and its right edge.
constexpr double kColumns[] = {0, 58, 80, 108, 128, 172, kWidth};

// Draws a box across the card and the five inner rules between its six columns; the title row and
// every detail use it, so their rules line up into one grid.
void ruledRow(Band& b, double top, double height) {
    b.box(0, top, kWidth, height);
    for (int i = 1; i < 6; ++i) b.rule(kColumns[i], top, kColumns[i], top + height);
}

// A column title in lines that fit its column (7 pt: about 1.4 mm a character).
std::vector<std::string> titleLines(const std::string& title, double width) {
    // Characters per line after 1 mm of padding on each side; e.g. the 22 mm third column gives
    // (22 - 2) / 1.4 = 14.28, truncated to 14.
    const std::size_t fits = static_cast<std::size_t>((width - 2) / 1.4);
    // The vector starts with one empty line, so an empty title still gives one line to print.
    std::vector<std::string> lines(1);
    std::string word;
    std::istringstream words(title);
    while (words >> word) {
        // A new line opens only when the current one already holds text and " word" would pass
        // fits; e.g. in the 58 mm first column fits is 40, and 12 + 1 + 11 = 24 keeps both words
        // of its title on one line.
        if (!lines.back().empty() && charCount(lines.back()) + 1 + charCount(word) > fits) lines.emplace_back();
        lines.back() += (lines.back().empty() ? "" : " ") + word;
    }
    return lines;
}

void passportBlock(Band& b, const MeasureReportKind& k) {
    const pages::Font f = sans(8), underlined = sans(8, true, true), label = sans(7);
    const MeasureFields& m = k.fields;
    // The passport block is the animal group's heading, 44 mm tall: passport fields in its upper
    // part, the ruled title row from 34 to 44 mm.
    b.setHeight(44)
        .field(6, 0, [] { return HOZ->NAME.str(); }, underlined)
        .field(61, 0, [] { return FER->NAME.str(); }, underlined);
    // The inventory number as stored: "000123" and "RU-12" print as they are.
    b.text(7, 5, "Инвентарный номер:", label).field(35, 5, m.IDANIM, f);
    b.text(59, 5, "Кличка:", label).field(71, 5, [] { return PAS->KLICH.str(); }, f);
    b.text(93, 5, "Вид животного:", label)
        .field(115, 5, [] { return ANI->NAME.str(); }, f)
        .field(149, 5, [] { return POL->NAME.str(); }, f);
    b.text(7, 10, "Корпус:", label).field(19, 10, pictured([] { return Value(PAS->KORP.value()); }, "@n3b"), f);
    b.text(26, 10, "Группа:", label).field(38, 10, pictured([] { return Value(PAS->GRUPPA.value()); }, "@n3b"), f);
    b.text(46, 10, "Наименование группы:", label).field(78, 10, [] { return PAS->NGRUPPA.str(); }, f);
    b.text(130, 10, "Дата рождения:", label).field(153, 10, pictured([] { return Value(PAS->DATAROG); }, "@d6.b"), f);
    b.text(130, 15, "Возраст [лет, мес, дней]:", label)
        .field(165, 15, pictured([] { return Value(PAS->VOZRASTG.value()); }, "@n2"), f)
        .field(171, 15, pictured([] { return Value(PAS->VOZRASTM.value()); }, "@n2b"), f)
        .field(177, 15, pictured([] { return Value(PAS->VOZRASTD.value()); }, "@n2b"), f);
    b.box(5, 20, 120, 11).text(7, 20.5, "Для частного сектора", label);
    // The owner is cut to its first 20 characters, ahead of the address label at 54 mm.
    b.text(7, 25, "Владелец:", label).field(22, 25, [] { return firstChars(PAS->FIO.str(), 20); }, f);
    b.text(54, 25, "Адрес:", label).field(64, 25, [] { return PAS->ADRES.str(); }, f);
    b.text(130, 25, "№ акта выбытия:", label)
        .field(155, 25, [] { return PAS->AKTNOMER.str(); }, f)
        .field(178, 25, pictured([] { return Value(PAS->AKTDATA); }, "@d6.b"), f);
    ruledRow(b, 34, 10);
    // Titles 3 and 4 come from the kind, so one loop heads both cards.
    const char* titles[] = {"Наименование мероприятия", "Дата мероприятия ", k.docNumberTitle, k.docDateTitle,
                            "№ акта о выполнении мероприятия", "Дата акта"};
    for (int i = 0; i < 6; ++i) {
        const std::vector<std::string> lines = titleLines(titles[i], kColumns[i + 1] - kColumns[i]);
        // Each title line drops 4 mm from 35, starting 1 mm inside its column; two lines, at 35
        // and 39, stay inside the 10 mm row.
        for (std::size_t n = 0; n < lines.size(); ++n) b.text(kColumns[i] + 1, 35 + 4 * static_cast<double>(n), lines[n], label);
    }
}

// Lays out the card: the page heading holds the kind's title and subtitle, one group per animal
// carries the passport block as its heading, and one ruled detail prints per measure record.
void layOut(ReportLayout& r, const MeasureReportKind& k) {
    setUpPage(r, 280);
    r.pageHeading.setHeight(13)
        .text(30, 0, k.cardTitle, sans(9, true))
        .text(30, 4.5, k.cardSubtitle, sans(9, true));
    // Grouping on IDANIM opens the passport block once; the run's range already limits the records
    // to one animal's unique number.
    r.groups = {{[] { return PAS->IDANIM.str(); }, {}, {}}};
    passportBlock(r.groups[0].heading, k);
    const MeasureFields& m = k.fields;
    const pages::Font f = sans(8);
    // Scheme names are cut to the kind's width in characters, 28 for preventive and 30 for
    // diagnostic, within the 58 mm first column.
    const int width = k.schemeNameWidth;
    r.detail.setHeight(5)
        .field(kColumns[0] + 1, 0.8, [m, width] { return firstChars(m.schemeName(), width); }, f)
        .field(kColumns[1] + 1, 0.8, pictured([m] { return Value(m.DATATASK()); }, "@d6.b"), f)
        .field(kColumns[2] + 1, 0.8, m.docNumber, f)
        .field(kColumns[3] + 1, 0.8, pictured([m] { return Value(m.docDate()); }, "@d6.b"), f)
        .field(kColumns[4] + 1, 0.8, m.AKTNOMER, f)
        .field(kColumns[5] + 1, 0.8, pictured([m] { return Value(m.AKTDATA()); }, "@d6.b"), f);
    // Ruling the detail with the same columns as the title row continues the grid down the page.
    ruledRow(r.detail, 0, 5);
    addPageFooter(r, kWidth, "");
}

void printCard(const MeasureReportKind& k) {
    *rt::GLOBALRESPONSE = rt::response::Cancelled;
    const FilesInUse files({k.measures(), k.schemes(), Access::PASPORT, Access::POLVOZ, Access::ANIMVID, Access::FERMA,
                            Access::HOZ});
    if (!files.ready()) return;
    // The highlighted passport is in the caller's buffer: its unique number selects the
    // records, so another animal with the same inventory number never joins the card.
    const Long animal = PAS->ID;
    ReportLayout r;
    layOut(r, k);
    report::ReportDefinition def;
    def.procedure = measures::measureKind(k.kind).cardReport;
    def.title = k.cardTitle;
    def.primary = &*k.measures();
    def.orderKey = k.byAnimalKey;
    // The range is this one value on byAnimalKey, so the run reads only this animal's records;
    // animal is captured by copy, so the range stays fixed while the passport lookup refills the
    // buffer.
    def.range = {[animal] { return Value(animal); }};
    // Within the one animal, preventive records follow holding, farm, species and group, and
    // diagnostic records the measure id.
    def.tieOrder = k.cardTieOrder;
    // true: the card adds the species lookup and takes the farm and holding keys from the
    // passport.
    def.lookups = measureLookups(k, true);
    *rt::GLOBALRESPONSE = report::runReport(def, r);
}

}  // namespace

// Each entry point picks its kind's row and shares printCard.
void vpoPasport() { printCard(measureReportKind(measures::MeasureKind::Preventive)); }
void vdiPasport() { printCard(measureReportKind(measures::MeasureKind::Diagnostic)); }

}  // namespace vx::reports
