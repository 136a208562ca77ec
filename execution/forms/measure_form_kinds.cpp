/*
 * Holds the two form-kind entries and the helpers that build control names from a kind's prefix.
 * measureFormKind returns the entry for a kind from a static array built once, in the order
 * preventive then diagnostic.
 */
#include "execution/forms/measure_form_kinds.h"

#include <array>

namespace vx::execution {

using namespace dct;

namespace {

// The statement block comes before the act. The scheme filter compares idvidanim with BOL:idanim.
const MeasureFormKind kPreventive{
    .kind = MeasureKind::Preventive,
    .fields = {"NOPIS", "DOPIS", "VPDOC", "AKTDOC"},
    .schemeFilter = "idvidanim=BOL:idanim",
    .schemeIdTitle = "iD мероприятия",
    .caption = "Ветеринарно-профилактическое мероприятие",
    .speciesIdPicture = "@P####P",
    .treatmentsGroup = "Головобработок",
    .planPrompt = "План:",
    .donePrompt = "Выполнено:",
    .numberTip = "Инвентарный номер животного",
    .statementAfterAct = false,
    .statementNumberPrompt = "№ ведомости",
    .statementNumberStatus = "№ описи",
    .statementDatePrompt = "Дата ведомости",
    .statementDocPrompt = "Файл ведомости:",
    .actNumberTip = "№ акта выполнения мероприятия",
    .statementCalendar = "Дата ведомости",
    .actCalendar = "Дата акта",
    .statementDialog = "Файл ведомости",
    .cancelCaption = "Отменить",
};

// The statement block comes after the act and the reaction. Its empty statementNumberStatus makes
// help set no status text for the statement number.
const MeasureFormKind kDiagnostic{
    .kind = MeasureKind::Diagnostic,
    .fields = {"NVED", "DVED", "PUTVPDOC", "PUTAKTDOC"},
    .schemeFilter = "idvidanim=TAS:vidanim",
    .schemeIdTitle = "ID мероприятия",
    .caption = "Ветеринарно-диагностическое мероприятие",
    .speciesIdPicture = "@n4b",
    .treatmentsGroup = "Головообработок",
    .planPrompt = "План",
    .donePrompt = "Выполнено",
    .numberTip = "Инвентарный номер",
    .statementAfterAct = true,
    .statementNumberPrompt = "№ описи",
    .statementNumberStatus = "",
    .statementDatePrompt = "Дата",
    .statementDocPrompt = "Файл описи",
    .actNumberTip = "№ акта о выполнении",
    .statementCalendar = "Дата описи",
    .actCalendar = "Дата акта о выполнении",
    .statementDialog = "Файл описи",
    .cancelCaption = "Отмена",
};

}  // namespace

std::string MeasureFormKind::control(const char* field) const {
    // The field name is not checked: any text gives "?" + prefix + ":" + field.
    return std::string("?") + measures::measureKind(kind).measures.prefix + ":" + field;
}

std::string MeasureFormKind::schemeControl(const char* field) const {
    // Scheme controls come from the scheme book of the kind, not from this form's prefix.
    return measures::measureKind(kind).schemes.control(field);
}

const MeasureFormKind& measureFormKind(MeasureKind kind) {
    // byKind picks by kind, so the array keeps the order the kinds use, as exportList does.
    static const std::array kinds{kPreventive, kDiagnostic};
    return measures::byKind(kinds, kind);
}

}  // namespace vx::execution
