/*
 * Defines the settings of the two measure kinds as constant CountKind values. Each one holds its
 * count file and record buffer, its scheme key and fetch, its list, query and button names, its
 * texts for headings, tips, form prompts and columns, and flags such as reactions and the
 * planned-column icon. countKind hands out one of them by kind, and callers keep references, so
 * the values must live for the whole program.
 */
#include "calculator/count_kinds.h"

#include <array>

namespace vx::calculator {

using namespace dct;

namespace {

// Diagnostic counts live in DVSEGO, read through the DSE buffer, with schemes in TASK looked up by
// IDTASK. They carry reaction columns, show the planned icon, and start their form on the species.
const CountKind kDiagnostic{
    .kind = MeasureKind::Diagnostic,
    .relate = Relate::DVSEGO,
    .record = []() -> CountRecord& { return *DSE; },
    .prefix = "DSE",
    .schemeBySpecies = TAS_K2.index,
    .fetchScheme =
        [](const Decimal& id) {
            // Fetching on key 1 loads the TASK record with that id into the TAS buffer.
            TAS->IDTASK = id;
            Fetch(TAS_K1);
        },
    .list = "?LIST:2",
    .updateNumber = 3,
    .buttonSuffix = ":2",
    .heading = "...Выполнение диагностических мероприятий [Количественный учет]...",
    .tipTitle = "[Диагностическое мероприятие] ",
    .tipIdFromScheme = true,
    .statementTipText = "Файл Описи... ",
    .query = "?QUERY",
    .queryItems =
        {
            {"IDHOZ", "ID хозяйства (поселения) [число]", "@n3b"},
            {"IDFERMA", "ID фермы (населенного пункта) [число]", "@n3b"},
            {"IDTASK", "ID мероприятия [число]", "@n_8.1b"},
            {"IDTASK", "ID мероприятия [число]", "@n_8.1b"},
            {"DATATASK", "Дата мероприятия, плановая [дата]", "@d6.b"},
            {"DATATASK", "Дата мероприятия, плановая [дата]", "@d6.b"},
            {"DATAVUP", "Дата мероприятия, вып. [дата]", "@d6.b"},
            {"DATAVUP", "Дата мероприятия, вып.[дата]", "@d6.b"},
            {"GLPVUP", "Голов [головообработок], план [число]", "@n7b"},
            {"GLVUP", "Голов [головообработок], вып. [число]", "@n7b"},
            {"PUTVPDOC", "Файл описи", "@s128"},
            {"PUTAKTDOC", "Файл акта", "@s128"},
            {"PUTEXPDOC", "Файл экспертизы", "@s128"},
            {"NVED", "№ описи", "@s30"},
            {"AKTNOMER", "№ акта", "@s30"},
            {"NEKSP", "№ экспертизы", "@s30"},
        },
    .statementColumn = "Расположение файл ведомости",
    .plannedColumnIcon = true,
    .form = "UpdateDiag",
    .formCaption = "Планирование и отметка о выполнении диагностического мероприятия",
    .holdingPrompt = "Хозяйство [поселение]",
    .measurePrompt = "Диагностическое мероприятие",
    .measureIdTitle = "ID мероприятия",
    .measureTip = "",
    .doneCalendar = "?CALENDAR:5",
    .statusFirst = false,
    .reactions = true,
    .statementDatePrompt = "Дата описи",
    .statementDateTitle = "Дата описи",
    .statementFilePrompt = "Файл описи [или плана]",
    .statementFileTitle = "Файл описи",
    .statementNumberPrompt = "№ описи",
    .boardTag = "[Диагностика] ",
    .farmBoardHeading = "",
};

// Preventive counts live in PVSEGO through PVS, with schemes in BOLEZN looked up by ID. They have
// no reaction columns and no planned icon, start their form on the status box, and supply a farm
// board heading.
const CountKind kPreventive{
    .kind = MeasureKind::Preventive,
    .relate = Relate::PVSEGO,
    .record = []() -> CountRecord& { return *PVS; },
    .prefix = "PVS",
    .schemeBySpecies = BOL_K4.index,
    .fetchScheme =
        [](const Decimal& id) {
            // Fetching on key 1 loads the BOLEZN record with that ID into the BOL buffer.
            BOL->ID = id;
            Fetch(BOL_K1);
        },
    .list = "?LIST:3",
    .updateNumber = 4,
    .buttonSuffix = ":4",
    .heading = "...Выполнение профилактических мероприятий [Количественный учет]...",
    .tipTitle = "[Профилактическое мероприятие] ",
    .tipIdFromScheme = false,
    .statementTipText = "Файл Ведомости... ",
    .query = "?QUERY:2",
    .queryItems =
        {
            {"IDHOZ", "ID хозяйства (поселения) [число]", "@n3b"},
            {"IDFERMA", "ID фермы (населенный пункт), [число]", "@n3b"},
            {"IDTASK", "ID мероприятия [число]", "@n_8.1"},
            {"IDTASK", "ID мероприятия [число]", "@n_8.1"},
            {"DATATASK", "Дата мероприятия, план  [дата]", "@d6.b"},
            {"DATATASK", "Дата мероприятия, план  [дата]", "@d6.b"},
            {"DATAVUP", "Дата мероприятия, вып [дата]", "@d6.b"},
            {"DATAVUP", "Дата мероприятия, вып [дата]", "@d6.b"},
            {"GLPVUP", "Голов (голообработок), по плану [число]", "@n7b"},
            {"GLVUP", "Голов (голообработок), вып. [число]", "@n7b"},
            {"PUTVPDOC", "Файл ведомости", "@s128"},
            {"PUTAKTDOC", "Файл акта", "@s128"},
            {"NVED", "№ ведомости", "@s30"},
            {"AKTNOMER", "№ акта", "@s30"},
        },
    .statementColumn = "Расположение файла описи",
    .plannedColumnIcon = false,
    .form = "UpdateProfil",
    .formCaption = "Выполнение профилактического мероприятия",
    .holdingPrompt = "Хозяйств [поселение]",
    .measurePrompt = "Профилактическое мероприятие",
    .measureIdTitle = "iD мероприятия",
    .measureTip = "Наименование заболевания",
    .doneCalendar = "?CALENDAR:4",
    .statusFirst = true,
    .reactions = false,
    .statementDatePrompt = "Дата ведомости",
    .statementDateTitle = "Дата ведомости",
    .statementFilePrompt = "Файл ведомости [или плана]",
    .statementFileTitle = "Файл ведомости",
    .statementNumberPrompt = "№ ведомости",
    .boardTag = "[Профилактика] ",
    .farmBoardHeading = "[Калькулятрор] [Профилактика] ",
};

}  // namespace

const CountKind& countKind(MeasureKind kind) {
    // A function-local static built on first call holds copies of both kinds, so the returned
    // references stay valid for the program's life.
    static const std::array kinds{kPreventive, kDiagnostic};
    return measures::byKind(kinds, kind);
}

}  // namespace vx::calculator
