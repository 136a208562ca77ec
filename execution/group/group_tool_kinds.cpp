/*
 * Holds the two GroupToolKind entries that the group tool window reads. Each gives the procedure
 * name, the caption, the labels, the column titles, the prompts, the run button control, the done
 * rule and the message caption. groupToolKind returns the entry for a MeasureKind. Besides their
 * texts, the entries differ in the controls for the measure label and the run button, and in the
 * done rule: Act for preventive, ActOrExpertise for diagnostic.
 */
#include "execution/group/group_tool_kinds.h"

#include <array>

namespace vx::execution {

namespace {

// Designated initializers must follow the member order of GroupToolKind, so a new member goes in
// its declared place here and in kDiagnostic.
const GroupToolKind kPreventive{
    .kind = MeasureKind::Preventive,
    .procedure = "Vp_VPO",
    .caption = "Выполнение выделенных профилактических мероприятий",
    .holdingLabel = "Сельское поселение[хозяйство]",
    .farmLabel = "Населенный пункт [ферма]",
    .farmNameTitle = "Наименование фермы",
    .measureLabelControl = "?STRING1:3",
    .measureLabel = "Будет поставлена отметка профилактическому меропрриятию",
    .measureNameTitle = "Наименование заболевания",
    .measureIdTitle = "iD мероприятия",
    .statementNumberPrompt = "№ ведомости",
    .statementDatePrompt = "Дата ведомости",
    .statementDocPrompt = "Файл ведомости",
    .statementDialog = "Выбрать файл ведомости",
    .runButton = "?BUTTON4",
    .done = DoneRule::Act,
    .messageCaption = "Профилактические мероприятия",
};

const GroupToolKind kDiagnostic{
    .kind = MeasureKind::Diagnostic,
    .procedure = "Vp_VDI",
    .caption = "Отметка о выполнении диагностических мероприятий",
    .holdingLabel = "Сельское поселение [хозяйство]",
    .farmLabel = "Населенный пункт [фема]",
    .farmNameTitle = "Наименование фермы, населённого пункта",
    .measureLabelControl = "?STRING1:4",
    .measureLabel = "Ветеринарно-диагностические меропрриятия",
    .measureNameTitle = "Наименование мероприятия",
    .measureIdTitle = "ID мероприятия",
    .statementNumberPrompt = "№ описи",
    .statementDatePrompt = "Дата описи",
    .statementDocPrompt = "Файл описи",
    .statementDialog = "Выбрать файл описи",
    .runButton = "?BUTTON5",
    .done = DoneRule::ActOrExpertise,
    .messageCaption = "Диагностические мероприятия",
};

}  // namespace

const GroupToolKind& groupToolKind(MeasureKind kind) {
    // Built on the first call from copies of the two entries; the references it returns stay valid
    // for the rest of the program, and measures::byKind picks the element for kind.
    static const std::array kinds{kPreventive, kDiagnostic};
    return measures::byKind(kinds, kind);
}

}  // namespace vx::execution
