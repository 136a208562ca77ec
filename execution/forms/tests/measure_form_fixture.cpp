/*
 * Builds the database for the measure form tests. Schemes go into BOLEZN or TASK, and addPlace
 * adds a holding, a farm, species and a passport. open then runs Updatevpo or Updatevdi on the
 * thread, with the listed files open, the passport current, the animal's globals copied and a
 * request set, and it keeps the form's response. records renders each stored record as one
 * comparable line.
 */
#include "execution/forms/tests/measure_form_fixture.h"

#include "context/globals.h"
#include "dictionary/database_folder.h"
#include "dictionary/names.h"
#include "execution/forms/measure_forms.h"
#include "execution/forms/measure_record.h"
#include "platform/classes/insert_priming.h"
#include "platform/core/dates.h"
#include "platform/core/picture.h"
#include "platform/core/text.h"
#include "platform/runtime/thread_state.h"

namespace vx::execution::testing {

using namespace dct;
using vx::testing::append;

namespace {

// These are the files the forms use. They are opened in this order before the body runs and closed
// after it.
const AccessRef kFiles[] = {Access::HOZ,  Access::FERMA, Access::ANIMVID, Access::PASPORT, Access::BOLEZN,
                            Access::TASK, Access::VPO,   Access::VDI,     Access::PVSEGO,  Access::DVSEGO};

void withFiles(const std::function<void()>& body) {
    for (AccessRef f : kFiles) {
        f->open();
        // ASSERT_EQ returns from withFiles when an open fails, so the body never runs.
        ASSERT_EQ(f->useFile(), rt::Level::Benign);
    }
    body();
    for (AccessRef f : kFiles) f->close();
}

}  // namespace

void MeasureFormTest::SetUp() {
    RecordsTest::SetUp();
    // The database lives in the test's own directory, and the folder path needs a trailing slash.
    dct::chooseDatabaseFolder(dir.string() + "/");
}

void MeasureFormTest::addPlanScheme(MeasureKind kind, const char* id, int days, int youngDays, int32_t youngDate,
                                    const std::string& name) {
    // The scheme is for species 1 with 1 head and 1 treatment in the main herd. Without a name it
    // is called "Мероприятие " followed by the id.
    addScheme(kind, id, 1, 1, days, youngDays, youngDate, name.empty() ? std::string("Мероприятие ") + id : name);
}

void MeasureFormTest::addForeignScheme(MeasureKind kind, const char* id, int heads) {
    // The foreign scheme is for species 2, with 30 main-herd days, 20 young-stock days and no
    // fixed young-stock date.
    addScheme(kind, id, 2, heads, 30, 20, 0, std::string("Чужая схема ") + id);
}

void MeasureFormTest::addScheme(MeasureKind kind, const char* id, int species, int heads, int days, int youngDays,
                                int32_t youngDate, const std::string& name) {
    onThread([&] {
        // BOLEZN and TASK share these field names, so one generic lambda fills either record.
        // Young stock is planned 2 heads, with preparation 7 and norm 0.5.
        const auto fill = [&](auto& s) {
            s.NAME = name;
            s.DNEY = days;
            s.GLPLAN = heads;
            s.GOPLAN = heads;
            s.DNEYM = youngDays;
            s.GLPLANM = 2;
            s.IDPREPARAT = 7;
            s.NORMA = Decimal::parse("0.5").value();
        };
        // Preventive schemes are keyed by BOLEZN ID and diagnostic ones by TASK IDTASK. The
        // young-stock treatment and date fields are named differently in the two files.
        if (kind == MeasureKind::Preventive) {
            append(Access::BOLEZN, BOLEZN, [&] {
                BOL->ID = Decimal::parse(id).value();
                BOL->IDANIM = species;
                BOL->GOPLANM = 2;
                BOL->PREDATM = youngDate;
                fill(*BOL);
            });
        } else {
            append(Access::TASK, TASK, [&] {
                TAS->IDTASK = Decimal::parse(id).value();
                TAS->VIDANIM = species;
                TAS->GOLPLANM = 2;
                TAS->PREDATAM = youngDate;
                fill(*TAS);
            });
        }
    });
}

void MeasureFormTest::addPlace(const Animal& a) {
    addHolding(1, "Первое");
    addFarm(1, 2, "Луговая");
    addSpecies(1, "КРС");
    addSpecies(2, "Свиньи");
    // The passport's species is always 1, and its herd group and birth date come from the Animal.
    addPassport(1, 2, a.id, a.number, [&] {
        PAS->VIDANIM = 1;
        PAS->OSNMOL = a.herdGroup;
        PAS->DATAROG = a.born;
    });
}

void MeasureFormTest::open(MeasureKind kind, Byte request, const Animal& a, const std::function<void()>& position) {
    onThread([&, kind, request] {
        withFiles([&] {
            PAS->ID = a.id;
            // Loads the passport by its ID through key PAS_K8. The calling list's globals are then
            // set from it, so the form sees the same animal.
            Fetch(PAS_K8);
            glo::IDVIDANIM = PAS->VIDANIM;
            glo::IDANIM = PAS->IDANIM;
            glo::DATAROG = PAS->DATAROG;
            // Runs after the passport is current and before the request is set. It either offers
            // the insert priming or loads the stored record.
            position();
            *rt::GLOBALREQUEST = request;
            if (kind == MeasureKind::Preventive) Updatevpo();
            else Updatevdi();
            // The response is read after the form procedure has returned.
            response = *rt::GLOBALRESPONSE;
        });
    });
}

void MeasureFormTest::openNew(MeasureKind kind, const Animal& a) {
    open(kind, rt::request::Insert, a, [&] {
        const data::FileManager& file = kind == MeasureKind::Preventive ? *Access::VPO : *Access::VDI;
        classes::InsertPriming priming{&file.def(), {}};
        // Primes holding 1, farm 2 and the animal's id, as the calling list would for a new
        // record.
        priming.fields = {{file.def().fieldIndex("IDHOZ"), Value(1)},
                          {file.def().fieldIndex("IDFERMA"), Value(2)},
                          {file.def().fieldIndex("ID"), Value(a.id)}};
        classes::offerInsertPriming(std::move(priming));
    });
}

void MeasureFormTest::openStored(MeasureKind kind, Byte request, const Animal& a, int position) {
    open(kind, request, a, [&] {
        data::FileManager& file = kind == MeasureKind::Preventive ? *Access::VPO : *Access::VDI;
        store::Position at = 0;
        int n = 0;
        // The callback stops the scan once it reaches the position-th record, counting from 1.
        // With fewer records it ends on the last one, and with none `at` stays 0.
        file.table().scan(store::ScanSpec{}, [&](store::Position p, const void*) {
            at = p;
            return ++n < position;
        });
        ASSERT_EQ(file.reget(at), rt::Level::Benign);
    });
}

Lines MeasureFormTest::records(MeasureKind kind) {
    Lines out;
    const auto show = [](const MeasureFields& r) {
        // A zero planned date formats as empty text, which gives the double space in lines such as
        // "5.0 0/0  0/0 …".
        return trim(format(Value(r.measure.value()), "@n_5.1")) + " " + r.headsPlanned.value().plain() + "/" +
               r.treatmentsPlanned.value().plain() + " " + formatDate(r.planned) + " " + r.headsDone.value().plain() +
               "/" + r.treatmentsDone.value().plain() + " " + r.number.str() + " " + r.holding.value().plain() + " " +
               r.farm.value().plain() + " " + std::to_string(r.animal);
    };
    onThread([&] {
        // Walks every record of the kind's file in record order and renders the buffer through
        // measureFields.
        out = kind == MeasureKind::Preventive
                  ? vx::testing::all(Access::VPO, VPO, [&] { return show(measureFields(*VPO)); })
                  : vx::testing::all(Access::VDI, VDI, [&] { return show(measureFields(*VDI)); });
    });
    return out;
}

}  // namespace vx::execution::testing
