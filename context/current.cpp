/*
 * Copies each context group into the program globals, writing only the fields a caller set and
 * leaving the rest as the last writer left them. The chosen measure's decimal ids go through one
 * table of member pointers, so leaveChosenMeasure writes and chosenMeasure reads the same global
 * for a field; for example, &ChosenMeasure::scheme maps to IDTASK. Sheet paths have the same
 * single-field writer and are read back by sheetPath. Plan values are the exception, since
 * leavePlanValues overwrites all eight every time.
 */
#include "context/current.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "context/globals.h"
#include "platform/core/text.h"

namespace vx::glo {

namespace {

// An unset optional writes nothing, so clearing a global takes an engaged empty or zero value.
template <class Field, class Value>
void leave(Field& global, const std::optional<Value>& value) {
    if (value) global = *value;
}

// The measure globals of ChosenMeasure, for the writer and the reader by field.
const std::array<std::pair<ChosenMeasureField, Dec*>, 3>& measureGlobals() {
    static const std::array<std::pair<ChosenMeasureField, Dec*>, 3> all = {{
        {&ChosenMeasure::preventive, &IDBOL},
        {&ChosenMeasure::scheme, &IDTASK},
        {&ChosenMeasure::card, &IDKARTIP},
    }};
    return all;
}

}  // namespace

void leavePlace(const Place& p) {
    leave(IDHOZ, p.holding);
    leave(IDFERM, p.farm);
    leave(HOZNAME, p.holdingName);
    leave(FERNAME, p.farmName);
}

void leaveAnimal(const Animal& a) {
    leave(IDANIM, a.number);
    leave(UNIK, a.unik);
    leave(IDVIDANIM, a.species);
    leave(IDPOL, a.group);
    leave(DATAROG, a.birthDate);
    leave(IDKORP, a.building);
    leave(IDGRUPPA, a.herdGroup);
    leave(IDNGRUPPA, a.herdGroupName);
}

void leaveChosenMeasure(const ChosenMeasure& m) {
    for (const auto& [field, global] : measureGlobals()) leave(*global, m.*field);
    leave(BOLNAME, m.preventiveName);
    leave(TASNAME, m.schemeName);
    leave(TASKBOL, m.caption);
}

// Only the named field is set, so the call changes just that one global; for example,
// (&ChosenMeasure::preventive, 5) sets IDBOL and leaves IDTASK and the names.
void leaveChosenMeasure(ChosenMeasureField field, const Decimal& id) {
    ChosenMeasure m;
    m.*field = id;
    leaveChosenMeasure(m);
}

// Every field of the type is in the table.
const Dec& chosenMeasure(ChosenMeasureField field) {
    const auto& all = measureGlobals();
    return *std::find_if(all.begin(), all.end(), [field](const auto& g) { return g.first == field; })->second;
}

void leavePlanValues(const HerdPlan& mainHerd, const HerdPlan& youngStock) {
    DNEY = mainHerd.days;
    GLPLAN = mainHerd.heads;
    GOPLAN = mainHerd.treatments;
    PREDATA = mainHerd.fixedDate;
    DNEYM = youngStock.days;
    GLPLANM = youngStock.heads;
    GOPLANM = youngStock.treatments;
    PREDATAM = youngStock.fixedDate;
}

void leaveHandOver(const HandOver& h) {
    leave(GLO_FILTER, h.filter);
    leave(GLO_REPORTQUERYRESULT, h.reportQuery);
}

std::string takeReportQuery() {
    std::string query = clip(GLO_REPORTQUERYRESULT);
    GLO_REPORTQUERYRESULT.clear();
    return query;
}

void leaveSheet(const Sheet& s) {
    leave(NAMEFILE, s.workbook);
    leave(NPDF, s.document);
    leave(ROW1, s.row);
    leave(ROW2, s.lastRow);
    leave(VRASCH, s.variant);
    leave(SHAPKA, s.heading);
}

void leaveSheetPath(SheetPathField field, const std::string& path) {
    Sheet s;
    s.*field = path;
    leaveSheet(s);
}

// Only workbook and document have a global to read, and any other Sheet field throws
// std::logic_error.
const std::string& sheetPath(SheetPathField field) {
    if (field == &Sheet::workbook) return NAMEFILE.str();
    if (field == &Sheet::document) return NPDF.str();
    throw std::logic_error("a sheet's path field without its global");
}

}  // namespace vx::glo
