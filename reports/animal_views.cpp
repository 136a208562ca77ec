/*
 * Builds the parts the two animal lists share: a boxed row of column titles, a detail band that
 * prints one passport on two lines and closes it with a rule, and the run that opens the passport,
 * sex-age group, farm, holding and species files and hands a report definition to
 * report::runReport. runAnimalList calls the caller's layOut first and then asks for the query,
 * and it does both only after the files are ready. So a list whose files fail to open returns
 * Cancelled without building a layout or taking its query.
 */
#include "reports/animal_views.h"

#include "context/globals.h"
#include "dictionary/files_in_use.h"
#include "dictionary/names.h"
#include "platform/runtime/thread_state.h"
#include "reports/report_parts.h"

namespace vx::reports {

using namespace dct;

void animalColumnTitles(report::Band& b, double top, double width) {
    const pages::Font f = sans(7);
    // The titles sit 1.5 mm below the top of the 6 mm box, inside it; each x is the title's left
    // edge in mm from the band's left.
    b.box(0, top, width, 6);
    const std::pair<double, const char*> titles[] = {{1, "Инвентарный №"}, {25, "Поло-возрастная группа"},
                                                      {59, "Дата рожден"},  {79, "Лет-мес"},
                                                      {90, "Акт выбытия"},  {112, "Дата"},
                                                      {130, "Дополнительно (для частного сектора)"}};
    for (const auto& [x, title] : titles) b.text(x, top + 1.5, title, f);
}

void animalDetail(report::Band& b, const AnimalColumns& c, const pages::Font& f, report::TextSource number,
                  double width) {
    // The running number is printed only when the caller passes one; PrintQBE passes an empty
    // TextSource, so its details start with the inventory number.
    if (number) b.fieldRight(c.number, 0.5, std::move(number), f);
    // The lambdas are not called here: the report run calls them for each record, so they read
    // whatever passport and sex-age group the buffers hold at that moment.
    b.field(c.inventory, 0.5, [] { return PAS->IDANIM.str(); }, f)
        .field(c.group, 0.5, [] { return POL->NAME.str(); }, f)
        .field(c.born, 0.5, pictured([] { return Value(PAS->DATAROG); }, "@d6.b"), f)
        .field(c.years, 0.5, pictured([] { return Value(PAS->VOZRASTG.value()); }, "@n2"), f)
        .text(c.dash, 0.5, "-", f)
        .field(c.months, 0.5, pictured([] { return Value(PAS->VOZRASTM.value()); }, "@n2b"), f)
        .field(c.act, 0.5, [] { return PAS->AKTNOMER.str(); }, f)
        .field(c.actDate, 0.5, pictured([] { return Value(PAS->AKTDATA); }, "@d6.b"), f)
        .field(c.owner, 0.5, [] { return PAS->FIO.str(); }, f)
        .field(c.act, c.secondLine, [] { return PAS->PRICH.str(); }, f)
        .field(c.owner, c.secondLine, [] { return PAS->ADRES.str(); }, f)
        .hrule(number ? c.number - 5 : 0, b.height() - 0.5, width);
}

Byte runAnimalList(const char* procedure, const char* title, const char* order,
                   void (*layOut)(report::ReportLayout&), const std::function<std::string()>& query) {
    // FilesInUse opens all five files for the run's scope; if any fails, the list answers
    // Cancelled before its layout is built or its query taken.
    const FilesInUse files({Access::PASPORT, Access::POLVOZ, Access::FERMA, Access::HOZ, Access::ANIMVID});
    if (!files.ready()) return rt::response::Cancelled;
    expr::Bindings names;
    // The bound names read the globals each time the filter evaluates them, not once here.
    names.bind("idhoz", [] { return Value(glo::IDHOZ.value()); });
    names.bind("idferm", [] { return Value(glo::IDFERM.value()); });
    report::ReportLayout r;
    layOut(r);
    report::ReportDefinition def;
    def.procedure = procedure;
    def.title = title;
    // Passports drive the run; each lookup gives a file, the index of one of its keys, and the
    // passport fields that fill that key, e.g. the farm by IDHOZ and IDFERMA.
    def.primary = &*Access::PASPORT;
    def.orderText = order;
    def.lookups = {{&*Access::POLVOZ, POL_K1.index, {"IDPOL"}},
                   {&*Access::FERMA, FER_K3.index, {"IDHOZ", "IDFERMA"}},
                   {&*Access::HOZ, HOZ_K1.index, {"IDHOZ"}},
                   {&*Access::ANIMVID, ANI_K1.index, {"VIDANIM"}}};
    def.names = &names;
    // The query is asked for only here, after the files opened; for PrintQBE it is
    // glo::takeReportQuery, so a failed open leaves the handed-over query untaken.
    def.filter = query();
    return report::runReport(def, r);
}

}  // namespace vx::reports
