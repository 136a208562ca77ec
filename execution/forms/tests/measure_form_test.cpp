/*
 * Parameterised over both measure kinds, these tests drive the forms through the harness h. They
 * cover planning of new records by herd group, act dates that mark records done, replanning,
 * schemes replaced by the species' first scheme, inventory numbers shown, cancel, delete, counts
 * referenced from another file, the file dialog, view mode and the range checks of each field.
 * Each case compares the records() lines with an expected string.
 */
#include <gtest/gtest.h>

#include <functional>

#include "context/globals.h"
#include "dictionary/names.h"
#include "execution/forms/measure_record.h"
#include "execution/forms/tests/measure_form_fixture.h"
#include "platform/core/dates.h"
#include "platform/core/text.h"
#include "platform/runtime/thread_state.h"
#include "tests/refused_entry.h"

namespace vx::execution::testing {
namespace {

using namespace dct;
namespace rq = rt::request;
using vx::testing::append;

// Gives the form procedure's name, which expectClosed waits for.
const char* formOf(MeasureKind kind) { return kind == MeasureKind::Preventive ? "Updatevpo" : "Updatevdi"; }
std::string control(MeasureKind kind, const char* field) {
    // A form control is named by "?VPO:" or "?VDI:" followed by the field name.
    return std::string(kind == MeasureKind::Preventive ? "?VPO:" : "?VDI:") + field;
}

class FormTest : public MeasureFormTest, public ::testing::WithParamInterface<MeasureKind> {
protected:
    void SetUp() override {
        MeasureFormTest::SetUp();
        // makeDate takes month, day and year, so today is 10.06.2025. The planned-date and range
        // examples rely on this.
        fixToday(makeDate(6, 10, 2025));
    }
    MeasureKind kind() const { return GetParam(); }
    void save() {
        // Pressing OK must close the form. A refused value that keeps the form open fails here.
        PLAY(h->press("?OK"));
        PLAY(h->expectClosed(formOf(kind())));
    }
};

// A new record saved without touching the lists: the animal's species, the
// first scheme of it, and the plan of the herd group.
struct NewCase {
    Byte herdGroup;
    int32_t born;
    int32_t youngDate;
    // The expected line in the records() format.
    const char* stored;
};

class NewRecordTest : public FormTest {
protected:
    void plan(const NewCase& c) {
        const Animal a{1, "RU-7", c.herdGroup, c.born};
        addPlace(a);
        // Scheme 6.0 is added before 5.0, yet every expected line takes 5.0, so the first scheme
        // is not the first one added.
        addPlanScheme(kind(), "6.0", 10, 10);
        addPlanScheme(kind(), "5.0", 30, 20, c.youngDate);
        openNew(kind(), a);
        // Part 2 of the status bar shows the request.
        PLAY(h->expectStatus(2, "Добавить запись"));
        PLAY(h->expectValue(control(kind(), "IDANIM"), "RU-7"));
        PLAY(h->expectValue("?HOZ:NAME", "Первое"));
        PLAY(h->expectValue("?FER:NAME", "Луговая"));
        save();
        EXPECT_EQ(response, rt::response::Completed);
        EXPECT_EQ(records(kind()), (Lines{c.stored}));
    }
};

TEST_P(NewRecordTest, PlannedByHerdGroup) {
    const int32_t born = makeDate(3, 15, 2020);
    // With a birthday of 15.03.2020, the birthday in 2025 is 15.03.2025. The main herd adds 30
    // days, giving 14.04.2025 and counts 1/1. Young stock adds 20 days, giving 04.04.2025 and
    // counts 2/2, or it takes the fixed 01.09.2025. Group 0 plans nothing.
    const NewCase cases[] = {
        {2, born, 0, "5.0 1/1 14.04.2025 0/0 RU-7 1 2 1"},
        {1, born, 0, "5.0 2/2 04.04.2025 0/0 RU-7 1 2 1"},
        {1, born, makeDate(9, 1, 2025), "5.0 2/2 01.09.2025 0/0 RU-7 1 2 1"},
        {0, born, 0, "5.0 0/0  0/0 RU-7 1 2 1"},
        {2, 0, 0, "5.0 1/1  0/0 RU-7 1 2 1"},  // no birth date: the user fills the date
    };
    for (const NewCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.herdGroup) + " " + std::to_string(c.born) + " " + std::to_string(c.youngDate));
        // Each case rebuilds the database, so records() shows only that case's record.
        TearDown();
        SetUp();
        plan(c);
    }
}

INSTANTIATE_TEST_SUITE_P(BothForms, NewRecordTest, ::testing::Values(MeasureKind::Preventive, MeasureKind::Diagnostic));

// A stored record (heads and treatments planned 4/4, planned 01.05.2025) of a main-herd animal.
class StoredRecordTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        addPlace(animal);
        // The expected lines treat 5.0 as a one-stage measure, 5.2 as a second stage and 6.1 as a
        // first stage, matching the names.
        addPlanScheme(kind(), "5.0", 30, 20, 0, "Один этап");
        addPlanScheme(kind(), "5.2", 30, 20, 0, "Второй этап");
        addPlanScheme(kind(), "6.1", 30, 20, 0, "Первый этап");
    }
    // Adds a record for holding 1, farm 2 and animal 1, planned 4/4 on 01.05.2025. Its treatments
    // done stay 0.
    void addRecord(const char* measure, int headsDone, int32_t act = 0, int species = 1) {
        const auto fill = [&](const MeasureFields& r) {
            r.number = animal.number;
            r.species = species;
            r.measure = Decimal::parse(measure).value();
            r.headsPlanned = 4;
            r.treatmentsPlanned = 4;
            r.planned = makeDate(5, 1, 2025);
            r.headsDone = headsDone;
            r.actDate = act;
        };
        if (kind() == MeasureKind::Preventive) addPreventive(1, 2, 1, [&] { fill(measureFields(*VPO)); });
        else addDiagnostic(1, 2, 1, [&] { fill(measureFields(*VDI)); });
    }
    // Runs `body` on a thread of its own with the kind's measure file open, before its first record.
    void withRecords(const std::function<void(const FileRefBase& buffer)>& body) {
        onThread([&] {
            const AccessRef file = kind() == MeasureKind::Preventive ? Access::VPO : Access::VDI;
            const FileRefBase buffer = kind() == MeasureKind::Preventive ? FileRefBase(VPO) : FileRefBase(VDI);
            file->open();
            file->useFile();
            Set(buffer);
            body(buffer);
            file->close();
        });
    }
    // A main-herd animal, born 15.03.2020.
    const Animal animal{1, "RU-7", 2, makeDate(3, 15, 2020)};
};

struct DoneCase {
    const char* measure;
    int headsDone;
    bool byCalendar;
    const char* stored;
};

TEST_P(StoredRecordTest, TheActDateMarksTheRecordDone) {
    const DoneCase cases[] = {
        {"5.0", 0, false, "5.0 4/4 01.05.2025 1/1 RU-7 1 2 1"}, {"6.1", 0, false, "6.1 4/4 01.05.2025 1/1 RU-7 1 2 1"},
        {"5.2", 0, false, "5.2 4/4 01.05.2025 1/0 RU-7 1 2 1"}, {"5.0", 3, false, "5.0 4/4 01.05.2025 3/0 RU-7 1 2 1"},
        {"5.0", 0, true, "5.0 4/4 01.05.2025 1/1 RU-7 1 2 1"},
    };
    for (const DoneCase& c : cases) {
        SCOPED_TRACE(std::string(c.measure) + " " + std::to_string(c.headsDone) + (c.byCalendar ? " calendar" : ""));
        TearDown();
        SetUp();
        addRecord(c.measure, c.headsDone);
        openStored(kind(), rq::Change, animal);
        PLAY(h->expectStatus(2, "Изменить запись"));
        if (c.byCalendar) {
            PLAY(h->date("02.05.2025"));
            PLAY(h->press("?CALENDAR:2"));
            PLAY(h->expectValue(control(kind(), "AKTDATA"), "02.05.2025"));
            // The calendar only fills the date. The done counts are set on OK, through save.
            PLAY(h->expectValue(control(kind(), "GLVUP"), ""));  // not before OK
        } else {
            PLAY(h->type(control(kind(), "AKTDATA"), "02.05.2025"));
        }
        save();
        EXPECT_EQ(records(kind()), (Lines{c.stored}));
    }
}

TEST_P(StoredRecordTest, AnotherMeasureReplansOnlyARecordNotDone) {
    const char* name = "Первый этап";
    // The first record is done, with act date 02.05.2025, and the second is not.
    addRecord("5.0", 1, makeDate(5, 2, 2025));
    addRecord("5.0", 0);
    openStored(kind(), rq::Change, animal, 1);
    PLAY(h->choose(std::string(kind() == MeasureKind::Preventive ? "?BOL" : "?TAS") + ":NAME", name));
    // Choosing a scheme copies its days, its id and the inventory number into the globals before
    // OK.
    EXPECT_EQ(glo::DNEY.value(), Decimal(30));
    EXPECT_EQ(glo::IDTASK.value(), Decimal::parse("6.1").value());
    EXPECT_EQ(clip(glo::IDANIM.str()), "RU-7");
    save();
    openStored(kind(), rq::Change, animal, 2);
    PLAY(h->choose(std::string(kind() == MeasureKind::Preventive ? "?BOL" : "?TAS") + ":NAME", "Второй этап"));
    save();
    // The planned date stays; a second stage plans heads only.
    EXPECT_EQ(records(kind()), (Lines{"6.1 4/4 01.05.2025 1/0 RU-7 1 2 1", "5.2 1/4 01.05.2025 0/0 RU-7 1 2 1"}));
    onThread([&] {
        Access::VPO->open();
        Access::VPO->useFile();
        if (kind() == MeasureKind::Preventive) {
            Set(VPO);
            Next(VPO);
            // The first VPO record takes the chosen scheme's preparation 7 and norm 0.5.
            EXPECT_EQ(VPO->IDPREPARAT.value(), Decimal(7));
            EXPECT_EQ(VPO->NORMA.value(), Decimal::parse("0.5").value());
        }
        Access::VPO->close();
    });
}

// A record of a scheme of the animal's species keeps its measure and takes that scheme's
// current preparation and norm. A record planned before the animal's species changed (a
// scheme of species 2), or of a scheme that is gone, shows the first scheme of the species
// before OK and takes it, the species too, and its plan counts follow that scheme, not the
// foreign one (9 heads); a viewed one stays as stored, no scheme highlighted.
TEST_P(StoredRecordTest, AMeasureNotAmongTheSpeciesSchemesGivesWayToTheFirstOfThem) {
    const struct {
        const char* measure;
        int species;
        Byte request;
        const char* shown;
        const char* stored;  // with its species, preparation and norm
    } cases[] = {
        {"6.1", 1, rq::Change, "Первый этап", "6.1 1/1 01.05.2025 0/0 RU-7 1 2 1 | 1 7 0.5"},
        {"9.0", 2, rq::Change, "Один этап", "5.0 1/1 01.05.2025 0/0 RU-7 1 2 1 | 1 7 0.5"},
        {"8.0", 1, rq::Change, "Один этап", "5.0 1/1 01.05.2025 0/0 RU-7 1 2 1 | 1 7 0.5"},
        {"9.0", 2, rq::View, "", "9.0 4/4 01.05.2025 0/0 RU-7 1 2 1 | 2 0 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.measure) + (c.request == rq::View ? " viewed" : ""));
        TearDown();
        SetUp();
        // A foreign scheme with the same id as the stored 9.0 record, planning 9 heads.
        addForeignScheme(kind(), "9.0", 9);
        addRecord(c.measure, 0, 0, c.species);
        openStored(kind(), c.request, animal);
        PLAY(h->expectValue(std::string(kind() == MeasureKind::Preventive ? "?BOL" : "?TAS") + ":NAME", c.shown));
        PLAY(h->press("?OK"));
        PLAY(h->expectClosed(formOf(kind())));
        Lines stored = records(kind());
        withRecords([&](const FileRefBase& buffer) {
            Next(buffer);
            const MeasureFields r = measureFields(kind());
            // Appends the first record's species, preparation and norm to its rendered line.
            stored.back() += " | " + r.species.value().plain() + " " + r.preparation.value().plain() + " " +
                             r.norm.value().plain();
        });
        EXPECT_EQ(stored, Lines{c.stored});
    }
}

TEST_P(StoredRecordTest, AnEmptyInventoryNumberShowsTheCurrentAnimalsAndAFilledOneStays) {
    addRecord("5.0", 0);
    addRecord("5.0", 0);
    withRecords([&](const FileRefBase& buffer) {
        Next(buffer);
        // Blanks the first record's inventory number and gives the second one "X-1", each written
        // back with Put.
        measureFields(kind()).number = "";
        Put(buffer);
        Next(buffer);
        measureFields(kind()).number = "X-1";
        Put(buffer);
    });
    openStored(kind(), rq::View, animal, 1);
    // The empty number shows the current animal's number instead.
    PLAY(h->expectValue(control(kind(), "IDANIM"), "RU-7"));
    PLAY(h->press("?OK"));
    openStored(kind(), rq::View, animal, 2);
    PLAY(h->expectValue(control(kind(), "IDANIM"), "X-1"));
}

TEST_P(StoredRecordTest, CancelAfterAnEditAsksAndDeleteAsksWithoutTheForm) {
    addRecord("5.0", 0);
    openStored(kind(), rq::Change, animal);
    PLAY(h->type(control(kind(), "GLPLAN"), "9"));
    // The queued answer is for the message that the cancel brings up.
    PLAY(h->answer("Yes"));
    PLAY(h->press("?CANCEL"));
    PLAY(h->expectMessage("Было редактирование!", "Выйти без сохранения?"));
    PLAY(h->expectClosed(formOf(kind())));
    // After confirming, the form closes without saving and reports Cancelled.
    EXPECT_EQ(response, rt::response::Cancelled);

    // This queued answer confirms the deletion, which runs without opening the form.
    PLAY(h->answer("Yes"));
    openStored(kind(), rq::Delete, animal);
    PLAY(h->expectMessage("Confirm Delete", "Удалить запись?"));
    EXPECT_EQ(response, rt::response::Completed);
    EXPECT_TRUE(records(kind()).empty());
}

TEST_P(StoredRecordTest, AMeasureIdACountRecordUsesCannotChange) {
    addRecord("5.0", 0);
    onThread([&] {
        const bool preventive = kind() == MeasureKind::Preventive;
        append(preventive ? Access::PVSEGO : Access::DVSEGO, preventive ? FileRefBase(PVSEGO) : FileRefBase(DVSEGO),
               [&] {
                   // A count record with IDTASK 5 refers to measure 5.0.
                   if (preventive) PVSEGO->IDTASK = 5;
                   else DVSEGO->IDTASK = 5;
               });
    });
    openStored(kind(), rq::Change, animal);
    PLAY(h->choose(std::string(kind() == MeasureKind::Preventive ? "?BOL" : "?TAS") + ":NAME", "Первый этап"));
    PLAY(h->press("?OK"));
    PLAY(h->expectMessage("Referential Integrity Update Error",
                          std::string("This record is referenced from the file ") +
                              (kind() == MeasureKind::Preventive ? "pvsego" : "dvsego") +
                              ". Linking field(s) have been restricted from change and have been reset to original "
                              "values."));
    // Changing to 6.1 is refused, and the stored line stays exactly as it was added.
    EXPECT_EQ(records(kind()), (Lines{"5.0 4/4 01.05.2025 0/0 RU-7 1 2 1"}));
}

TEST_P(StoredRecordTest, ACancelledFileDialogKeepsThePath) {
    addRecord("5.0", 0);
    openStored(kind(), rq::Change, animal);
    // The act document control is AKTDOC in VPO and PUTAKTDOC in VDI.
    const std::string actDoc = control(kind(), kind() == MeasureKind::Preventive ? "AKTDOC" : "PUTAKTDOC");
    PLAY(h->file("/docs/act.odt"));
    PLAY(h->press("?LOOKUPFILE:2"));
    PLAY(h->expectValue(actDoc, "/docs/act.odt"));
    // An empty dialog result stands for a cancelled dialog, and the path typed before stays.
    PLAY(h->file(""));
    PLAY(h->press("?LOOKUPFILE:2"));
    PLAY(h->expectValue(actDoc, "/docs/act.odt"));
}

TEST_P(StoredRecordTest, AViewedRecordOnlyShows) {
    addRecord("5.0", 0);
    openStored(kind(), rq::View, animal);
    PLAY(h->expectStatus(2, "View Record"));
    for (const char* field : {"IDHOZ", "GLPLAN", "DATATASK", "AKTDATA"})
        EXPECT_TRUE(h->find(control(kind(), field))->readOnly()) << field;
    // In view mode the lookup and calendar buttons are hidden or unusable.
    for (const char* c : {"?ANI:NAME", "?CALENDAR", "?CALENDAR:2", "?LOOKUPFILE"}) EXPECT_FALSE(shownAndUsable(c)) << c;
    PLAY(h->press("?OK"));
    // OK on a viewed record reports Cancelled, since nothing is stored.
    EXPECT_EQ(response, rt::response::Cancelled);
}

INSTANTIATE_TEST_SUITE_P(BothForms, StoredRecordTest,
                         ::testing::Values(MeasureKind::Preventive, MeasureKind::Diagnostic));

// Counts refuse a negative value, dates of what has happened one after today (10.06.2025),
// the planned date one after 31.12.2099; the stored record stays as it was.
struct MeasureRangeCase {
    MeasureKind kind;
    const char* field;
    const char* typed;
    const char* allowed;
};

// This fixture is not a FormTest, so the kind comes from each case.
class MeasureRangeTest : public MeasureFormTest, public ::testing::WithParamInterface<MeasureRangeCase> {};

TEST_P(MeasureRangeTest, RefusesTheValueAndStoresNothing) {
    const MeasureRangeCase& c = GetParam();
    // Sets today itself, because MeasureRangeTest does not inherit FormTest::SetUp.
    fixToday(makeDate(6, 10, 2025));
    const Animal animal{1, "RU-7", 2, makeDate(3, 15, 2020)};
    addPlace(animal);
    addPlanScheme(c.kind, "5.0", 30, 20);
    const auto fill = [](const MeasureFields& r) {
        r.number = "RU-7";
        r.species = 1;
        r.measure = Decimal(5);
        r.headsPlanned = 4;
    };
    if (c.kind == MeasureKind::Preventive) addPreventive(1, 2, 1, [&] { fill(measureFields(*VPO)); });
    else addDiagnostic(1, 2, 1, [&] { fill(measureFields(*VDI)); });
    // Keeps the lines before editing, so the test can check that the refusal leaves the record
    // unchanged.
    const Lines stored = records(c.kind);
    openStored(c.kind, rq::Change, animal);
    EXPECT_TRUE(vx::testing::typedAndRefused(*h, control(c.kind, c.field), c.typed, c.allowed));
    EXPECT_EQ(records(c.kind), stored);
}

// Gives 7 cases per kind: the four counts typed as -5, the planned date one day past 31.12.2099,
// and the act and statement dates one day after today. A last case covers the diagnostic expertise
// date. That makes 15 cases in all.
std::vector<MeasureRangeCase> measureRangeCases() {
    const char* count = "Допустимо число не меньше 0.";
    const char* happened = "Допустима дата не позже сегодняшней.";
    std::vector<MeasureRangeCase> cases;
    for (MeasureKind kind : {MeasureKind::Preventive, MeasureKind::Diagnostic}) {
        for (const char* field : {"GLPLAN", "GLVUP", "GOPLAN", "GOVUP"}) cases.push_back({kind, field, "-5", count});
        cases.push_back({kind, "DATATASK", "01.01.2100", "Допустима дата не позже 31.12.2099."});
        cases.push_back({kind, "AKTDATA", "11.06.2025", happened});
        // The statement date is DOPIS in VPO and DVED in VDI.
        cases.push_back({kind, kind == MeasureKind::Preventive ? "DOPIS" : "DVED", "11.06.2025", happened});
    }
    // DEKSP exists only in VDI.
    cases.push_back({MeasureKind::Diagnostic, "DEKSP", "31.12.9999", happened});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryField, MeasureRangeTest, ::testing::ValuesIn(measureRangeCases()));

TEST_P(StoredRecordTest, TheLastAllowedDatesAreStoredAndAStoredNegativeCountSavesAgainUnchanged) {
    // A stored headsDone of -5 is nonzero, so the act date leaves the done counts at -5/0. The
    // boundary dates 31.12.2099 and 10.06.2025 are both stored.
    addRecord("5.0", -5);
    openStored(kind(), rq::Change, animal);
    PLAY(h->type(control(kind(), "DATATASK"), "31.12.2099"));
    PLAY(h->type(control(kind(), "AKTDATA"), "10.06.2025"));
    save();
    EXPECT_EQ(records(kind()), (Lines{"5.0 4/4 31.12.2099 -5/0 RU-7 1 2 1"}));
}

}  // namespace
}  // namespace vx::execution::testing
