/*
 * Describes each measure kind, preventive and diagnostic, as one row of a two-row table, and
 * provides the scheme-book reads built on it. Small adapters read either kind's records by
 * meaning. Some bind the running thread's record buffers, some convert a stored record, and one
 * appends planned records. Each row stores pointers to these adapters next to its file handles,
 * keys and window captions. measureKind picks a row by enum value, and schemeFields,
 * bufferedScheme, schemesById and schemeName go through it, so callers never branch on the kind
 * themselves.
 */
#include "measures/measure_kinds.h"

#include <array>

#include "context/globals.h"
#include "dictionary/book_columns.h"

namespace vx::measures {

using namespace dct;
using ui::ListColumn;

namespace {

// Binds the thread's BOLEZN buffer fields in the member order of SchemeFields (id, mark, name,
// species, main-herd plan, young-stock plan, description), because the braces fill the references
// by position.
SchemeFields preventiveSchemeBuffer() {
    return {BOL->ID,      BOL->CHEK,  BOL->NAME,    BOL->IDANIM,  BOL->DNEY,    BOL->GLPLAN, BOL->GOPLAN,
            BOL->PREDATA, BOL->DNEYM, BOL->GLPLANM, BOL->GOPLANM, BOL->PREDATM, BOL->PRIM};
}

// Same order as the preventive binding; TASK names the species VIDANIM and the young-stock
// treatments and date GOLPLANM and PREDATAM, so only the field names differ.
SchemeFields diagnosticSchemeBuffer() {
    return {TAS->IDTASK,  TAS->CHEK,  TAS->NAME,    TAS->VIDANIM,  TAS->DNEY,     TAS->GLPLAN, TAS->GOPLAN,
            TAS->PREDATA, TAS->DNEYM, TAS->GLPLANM, TAS->GOLPLANM, TAS->PREDATAM, TAS->PRIM};
}

// The caller must pass a stored BOLEZN record. The unsuffixed DNEY/GLPLAN/GOPLAN/PREDATA form the
// main-herd plan, and the M-suffixed fields form the young-stock plan.
Scheme preventiveScheme(const void* stored) {
    const auto& r = *static_cast<const BOLEZNRecord*>(stored);
    return {r.ID,
            r.IDANIM,
            r.NAME.str(),
            {r.DNEY, r.GLPLAN, r.GOPLAN, r.PREDATA},
            {r.DNEYM, r.GLPLANM, r.GOPLANM, r.PREDATM}};
}

// The caller must pass a stored TASK record; its fields are split into the main-herd and
// young-stock plans just as in the preventive conversion.
Scheme diagnosticScheme(const void* stored) {
    const auto& r = *static_cast<const TASKRecord*>(stored);
    return {r.IDTASK,
            r.VIDANIM,
            r.NAME.str(),
            {r.DNEY, r.GLPLAN, r.GOPLAN, r.PREDATA},
            {r.DNEYM, r.GLPLANM, r.GOLPLANM, r.PREDATAM}};
}

// VPO records have no expertise, so the expertise date stays 0 and the act date AKTDATA also
// serves as the closing document; reacted is always false.
MeasureRecordView preventiveView(const void* stored) {
    const auto& r = *static_cast<const VPORecord*>(stored);
    return {r.ID, r.IDTASK, r.DATATASK, r.AKTDATA, 0, r.AKTDATA, r.GLVUP, r.GOVUP, false};
}

// A diagnostic measure closes with its expertise, so DEKSP fills both the expertise and closing
// dates; only a REAKCIA of exactly 1 counts as a positive reaction.
MeasureRecordView diagnosticView(const void* stored) {
    const auto& r = *static_cast<const VDIRecord*>(stored);
    return {r.ID, r.IDTASK, r.DATATASK, r.AKTDATA, r.DEKSP, r.DEKSP, r.GLVUP, r.GOVUP, r.REAKCIA == 1};
}

// These read whatever record the thread's VPO or VDI buffer currently holds, through the same
// conversions used for scanned records.
MeasureRecordView preventiveBuffer() { return preventiveView(&*VPO); }
MeasureRecordView diagnosticBuffer() { return diagnosticView(&*VDI); }

// Written from a record of its own, so the thread's buffer (a list's current row) stays as it is.
// One record serves every call (a plan appends hundreds of thousands): each call sets the
// same fields, and the others are never written, so they stay zero or blank.
template <class Record>
bool appendPlanned(store::Table& records, const PlannedMeasure& m) {
    static Record r;
    r.ID = m.passport;
    r.IDHOZ = m.holding;
    r.IDFERMA = m.farm;
    r.IDANIM = m.animal;
    r.VIDANIM = m.species;
    r.IDPOL = m.group;
    r.IDTASK = m.measure;
    r.GLPLAN = m.heads;
    r.GOPLAN = m.treatments;
    r.DATATASK = m.date;
    r.IDPREPARAT = m.preparation;
    r.NORMA = m.norm;
    // Reports only whether the insert produced a position; a failed insert yields false and the
    // caller must handle it.
    return records.insert(&r).has_value();
}

// The thread's card and card-line buffers of each kind, returned by reference so a row can reach
// them through a plain function pointer.
CardRecord& preventiveCard() { return *PKR; }
CardRecord& diagnosticCard() { return *KAR; }
CardLineRecord& preventiveLine() { return *PSD; }
CardLineRecord& diagnosticLine() { return *SOD; }

// Preventive cards list the species by name then id from ANIMVID; the diagnostic row uses
// speciesDropColumns instead.
const ColumnTable& preventiveSpeciesColumns() {
    static const ColumnTable columns{{"NAME", Access::ANIMVID, ListColumn("Вид животного", "@s20", 20)},
                                     {"IDANIM", Access::ANIMVID, ListColumn("ID вида животного", "@P####P", 4)}};
    return columns;
}

// A card line's measure drop lists: the name, the id and the species of each scheme.
const ColumnTable& preventiveCardMeasures() {
    static const ColumnTable columns{{"NAME", Access::BOLEZN, ListColumn("Наименование мероприятия", "@s36", 36)},
                                     {"ID", Access::BOLEZN, ListColumn("iD мероприятия", "@n_8.1b").right()},
                                     {"IDANIM", Access::BOLEZN, ListColumn("ID вида животного", "@n3b").right()}};
    return columns;
}

// The diagnostic counterpart: the same three columns taken from TASK, with TASK's own id and
// species field names.
const ColumnTable& diagnosticCardMeasures() {
    static const ColumnTable columns{{"NAME", Access::TASK, ListColumn("Наименование мероприятия", "@s36", 36)},
                                     {"IDTASK", Access::TASK, ListColumn("ID мероприятия", "@n_8b").right()},
                                     {"VIDANIM", Access::TASK, ListColumn("Вид животного", "@n2b").right()}};
    return columns;
}

// Designated initializers must follow the declaration order of MeasureKindRow and its nested
// books, so a new field goes in its declared place. The scheme `.fields` list follows
// SchemeFieldNames, ending with PRIM as the description.
const MeasureKindRow kPreventive{
    .kind = MeasureKind::Preventive,
    .expertise = false,
    .measures = {.file = VPO,
                 .access = Access::VPO,
                 .relate = Relate::VPO,
                 .byMeasure = VPO_K1.index,
                 .bySpeciesAndMeasure = VPO_K8.index,
                 .byPlace = VPO_K7.index,
                 .prefix = "VPO",
                 .appendedOrder = "+VPO:idtask,+VPO:datatask",
                 .formProcedure = "Updatevpo",
                 .viewOf = preventiveView,
                 .buffered = preventiveBuffer,
                 .append = appendPlanned<VPORecord>},
    .counts = {.access = Access::PVSEGO, .byPlace = PVS_K2.index},
    .schemes =
        {
            .file = BOLEZN,
            .access = Access::BOLEZN,
            .relate = Relate::BOLEZN,
            .idKey = BOL_K1.index,
            .prefix = "BOL",
            .fields = {"ID", "NAME", "IDANIM", "DNEY", "GLPLAN", "GOPLAN", "PREDATA", "DNEYM", "GLPLANM", "GOPLANM",
                       "PREDATM", "PRIM"},
            .buffered = preventiveSchemeBuffer,
            .schemeOf = preventiveScheme,
            .listProcedure = "BrwtaskVPO",
            .listCaption = "Схемы профилактических мероприятий",
            .listResize = ui::ResizeStrategy::Resize,
            .listTipTitle = "[Схемы профилактических мероприятий]",
            .tabTitle = "iD профилактического мероприятия",
            .insertCaption = "&Добавить",
            .deleteTip = "Delete the Record",
            .speciesIdColumn = true,
            .planColour = 0xFF0000,
            .planTip = "",
            .speciesNameFirst = true,
            .chooseOnFocus = false,
            .formProcedure = "UpdatetaskVPO",
            .formCaption = "Схема профилактического мероприятия (справочник)",
            .formTab = "Мероприятие",
            .speciesComboFirst = true,
            .idPrompt = "ID противоэпизоотического мероприятия",
            .idTip = "iD заболевания",
            .namePrompt = "Наименование ",
            .namePicture = "@s36",
            .nameTip = "Наименование",
            .youngDateFirst = false,
            .youngDaysPrompt = "Провести через N дней",
            .memoTip = "Описание",
            .cancelCaption = "Отменить",
            .cancelTip = "Отменить изменения",
            .cancelStatus = "",
        },
    .chosenMeasure = &glo::ChosenMeasure::preventive,
    .marksByHighlighted = false,
    .cardListProcedure = "BrowseTKvpo",
    .cards = {.cardAccess = Access::PKARTIP,
              .lineAccess = Access::PSODKART,
              .cardRelate = Relate::PKARTIP,
              .lineRelate = Relate::PSODKART,
              .cardIdKey = PKR_K1.index,
              .lineCardKey = PSD_K1.index,
              .cardPrefix = "PKR",
              .linePrefix = "PSD",
              .card = preventiveCard,
              .line = preventiveLine,
              .listCaption = "Типовые карты профилактических мероприятий",
              .cardIdTitle = "ID типовой карты",
              .cardNameTitle = "Наименование типовой карты",
              .speciesIdTitle = "iD вида животного",
              .lineCardIdTitle = "ID типовой карты  мероприятий",
              .planBeforeLines = false,
              .planCaption = "Планирование профилактических мероприятий Типовой картой",
              .planDone = "Карта профилактических мероприятий добавлена! Снимите пометку запис(и/ей)!",
              .speciesColumns = preventiveSpeciesColumns,
              .cancelCaption = "Отменить",
              .cardForm = "UpdatePKARTIP",
              .cardFormCaption = "Типовая карта профилактических мероприятий",
              .cardIdTip = "ID типовой карты профилактических мероприятий",
              .cardNameTip = "Наименование типовой карты",
              .cardMemoTip = "Описание типовой карты",
              .lineForm = "UpdateTKvpo",
              .lineFormCaption = "Содержание  профилактического мероприятия карты",
              .lineViewStatus = "Просмотреть запись",
              .lineCardIdPrompt = "ID типовой карты мероприятий",
              .lineCardIdTip = "ID типовой карты профилактических мероприятий",
              .measureIdPrompt = "ID профилактического мероприятия",
              .measureIdTip = "ID профилактического мероприятия",
              .measureTip = "Наименование заболевания",
              .measureFilter = "BOL:idanim=idvidanim",
              .measureColumns = preventiveCardMeasures},
    .cardReport = "vpoPasport",
    .controlReport = "vpoPrint",
    .planCaption = "Планирование профилактического мероприятия",
    .planDone = "Профилактическое мероприятие добавлено! Снимите пометку запис(и/ей)!",
    .referenceTitle = "профилактических мероприятий",
    .analysisTemplateTitle = "Выбрать файл [Шаблон Анализа профилактических мероприятий.xls]",
};

// The diagnostic row differs in logic, not just captions: expertise is true, the count records are
// DVSEGO, marking uses the picker's highlighted measure, and the plan button of the card list
// comes before the lines.
const MeasureKindRow kDiagnostic{
    .kind = MeasureKind::Diagnostic,
    .expertise = true,
    .measures = {.file = VDI,
                 .access = Access::VDI,
                 .relate = Relate::VDI,
                 .byMeasure = VDI_K1.index,
                 .bySpeciesAndMeasure = VDI_K8.index,
                 .byPlace = VDI_K7.index,
                 .prefix = "VDI",
                 .appendedOrder = "+VDI:idtask,+VDI:datatask",
                 .formProcedure = "Updatevdi",
                 .viewOf = diagnosticView,
                 .buffered = diagnosticBuffer,
                 .append = appendPlanned<VDIRecord>},
    .counts = {.access = Access::DVSEGO, .byPlace = DSE_K2.index},
    .schemes =
        {
            .file = TASK,
            .access = Access::TASK,
            .relate = Relate::TASK,
            .idKey = TAS_K1.index,
            .prefix = "TAS",
            .fields = {"IDTASK", "NAME", "VIDANIM", "DNEY", "GLPLAN", "GOPLAN", "PREDATA", "DNEYM", "GLPLANM",
                       "GOLPLANM", "PREDATAM", "PRIM"},
            .buffered = diagnosticSchemeBuffer,
            .schemeOf = diagnosticScheme,
            .listProcedure = "BrwtaskVDI",
            .listCaption = "Схемы диагностических мероприятий",
            .listResize = ui::ResizeStrategy::Surface,
            .listTipTitle = "[Схемы диагностических мероприятий]",
            .tabTitle = "ID диагностического мероприятия",
            .insertCaption = "Добавить",
            .deleteTip = "",
            .speciesIdColumn = false,
            .planColour = 0xFF8080,
            .planTip = "[Запланировать мероприятие\nили ометить выполнение]",
            .speciesNameFirst = false,
            .chooseOnFocus = true,
            .formProcedure = "UpdatetaskVDI",
            .formCaption = "Схема диагностического исследования (справочник)",
            .formTab = "Диагностическое исследование",
            .speciesComboFirst = false,
            .idPrompt = "ID диагностического мероприятия",
            .idTip = "ID мероприятия",
            .namePrompt = "Наименование  мероприятия",
            .namePicture = "@s30",
            .nameTip = "Наименование мероприятия",
            .youngDateFirst = true,
            .youngDaysPrompt = "Провести через N дней ",
            .memoTip = "Примечание",
            .cancelCaption = "Отмена",
            .cancelTip = "Оменить изменения",
            .cancelStatus = "Отменить изменения",
        },
    .chosenMeasure = &glo::ChosenMeasure::scheme,
    .marksByHighlighted = true,
    .cardListProcedure = "BrowseTKvdi",
    .cards = {.cardAccess = Access::KARTIP,
              .lineAccess = Access::SODKART,
              .cardRelate = Relate::KARTIP,
              .lineRelate = Relate::SODKART,
              .cardIdKey = KAR_K1.index,
              .lineCardKey = SOD_K1.index,
              .cardPrefix = "KAR",
              .linePrefix = "SOD",
              .card = diagnosticCard,
              .line = diagnosticLine,
              .listCaption = "Типовые карты диагностических мероприятий",
              .cardIdTitle = "ID  типовой карты мероприятий",
              .cardNameTitle = "Наименование типовой карты диагностических мероприятий",
              .speciesIdTitle = "Id вида животного",
              .lineCardIdTitle = "ID  типовой карты мероприятий",
              .planBeforeLines = true,
              .planCaption = "Планирование диагностических мероприятий Типовой картой",
              .planDone = "Диагностическая Типовая карта мероприятий добавлена! Снимите пометку запис(и/ей)!",
              .speciesColumns = speciesDropColumns,
              .cancelCaption = "Отмена",
              .cardForm = "Updatekartip",
              .cardFormCaption = "Типовая карта диагностических мероприятий",
              .cardIdTip = "Индентификатор типовой карты мероприятий",
              .cardNameTip = "Наименование карты типовых мероприятий",
              .cardMemoTip = "Примечание",
              .lineForm = "UpdateTKvdi",
              .lineFormCaption = "Наименование диагностического мероприятия",
              .lineViewStatus = "View Record",
              .lineCardIdPrompt = "ID карты типовых мероприятий",
              .lineCardIdTip = "ID карты типовых мероприятий",
              .measureIdPrompt = "Наименование мероприятия",
              .measureIdTip = "ID мероприятия",
              .measureTip = "Наименование мероприятия",
              .measureFilter = "tas:vidanim=idvidanim",
              .measureColumns = diagnosticCardMeasures},
    .cardReport = "vdiPasport",
    .controlReport = "vdiPrint",
    .planCaption = "Планирование диагностического мероприятия",
    .planDone = "Диагностическое мероприятие добавлено! Снимите пометку запис(и/ей)!",
    .referenceTitle = "диагностических мероприятий",
    .analysisTemplateTitle = "Выбрать файл [Шаблон Анализа диагностических мероприятий.xls]",
};

}  // namespace

// The rows are copied into a static array once, on the first call, in enum order; byKind rejects a
// kind or row that stands out of that order with std::logic_error.
const MeasureKindRow& measureKind(MeasureKind kind) {
    static const std::array rows{kPreventive, kDiagnostic};
    return byKind(rows, kind);
}

SchemeFields schemeFields(MeasureKind kind) { return measureKind(kind).schemes.buffered(); }

// Copies the buffer's values into a standalone Scheme, so later changes to the buffer leave it as
// it is; the mark and description fields are not carried over.
Scheme bufferedScheme(MeasureKind kind) {
    const SchemeFields f = schemeFields(kind);
    return {f.id,
            f.species,
            f.name.str(),
            {f.days, f.heads, f.treatments, f.fixedDate},
            {f.youngDays, f.youngHeads, f.youngTreatments, f.youngFixedDate}};
}

// The scan sets only the id key and no bounds, so it visits every stored scheme in key order;
// returning true keeps it going to the end.
std::vector<Scheme> schemesById(MeasureKind kind) {
    const SchemeBook& book = measureKind(kind).schemes;
    store::ScanSpec byId;
    byId.keyIndex = book.idKey;
    std::vector<Scheme> out;
    book.access->table().scan(byId, [&](store::Position, const void* stored) {
        out.push_back(book.schemeOf(stored));
        return true;
    });
    return out;
}

// Matches the key exactly on measureId and returns false from the callback to stop after the first
// record. The name stays empty when nothing matches.
std::string schemeName(MeasureKind kind, const Decimal& measureId) {
    const SchemeBook& book = measureKind(kind).schemes;
    store::ScanSpec byId;
    byId.keyIndex = book.idKey;
    byId.equal = {Value(measureId)};
    byId.limit = 1;
    std::string name;
    book.access->table().scan(byId, [&](store::Position, const void* stored) {
        name = book.schemeOf(stored).name;
        return false;
    });
    return name;
}

}  // namespace vx::measures
