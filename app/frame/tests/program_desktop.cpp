/*
 * Fixture for tests of the real frame on a managed desktop. The suite starts the desktop once and
 * keeps the reason if none is available. Each SetUp starts Main on a program thread, waits for the
 * frame, chooses a per-process database folder and fills it from a program thread, then points the
 * globals at those records. Helpers start program threads and pump the Qt loop until a condition
 * holds. TearDown closes the desktop, waits for every window and thread to end, and then removes
 * the folder.
 */
#include "app/frame/tests/program_desktop.h"

#include <QDir>

#include <unistd.h>

#include "app/frame/main_frame.h"
#include "app/program_windows.h"
#include "context/globals.h"
#include "dictionary/database_folder.h"
#include "dictionary/names.h"
#include "platform/core/dates.h"
#include "platform/qt/tests/managed_desktop.h"
#include "platform/runtime/threads.h"
#include "platform/ui/desktop.h"
#include "platform/ui/window.h"

namespace vx::frame::testing {

namespace {

using qt::testing::ManagedDesktop;

// Opens the file, makes it current, lets fill set the record buffer and appends the buffer as a
// new record. The file is left open.
template <class Fill>
void add(dct::AccessRef file, dct::FileRefBase buffer, Fill fill) {
    file->open();
    file->useFile();
    fill();
    dct::Add(buffer);
}

// Three marked cows of holding 1, farm 1; a scheme and a card of two lines of each kind; a
// marked record of each kind for the group tools.
void addRecords() {
    using namespace dct;
    // today is read once, so every date is offset from the same day: births 800 days back, measure
    // records 5 days back.
    const int32_t today = clock::today();
    add(Access::ANIMVID, ANIMVID, [] {
        ANI->IDANIM = 1;
        ANI->NAME = "КРС";
    });
    add(Access::HOZ, HOZ, [] {
        HOZ->IDHOZ = 1;
        HOZ->NAME = "Заречное";
    });
    add(Access::FERMA, FERMA, [] {
        FER->IDHOZ = 1;
        FER->IDFERM = 1;
        FER->NAME = "Луговая";
    });
    for (int n = 1; n <= 3; ++n)
        add(Access::PASPORT, PASPORT, [&] {
            PAS->ID = n;
            PAS->IDHOZ = 1;
            PAS->IDFERMA = 1;
            PAS->IDANIM = "A" + std::to_string(n);
            PAS->VIDANIM = 1;
            PAS->DATAROG = today - 800;
            PAS->OSNMOL = 2;
            PAS->CHEK = 1;
        });
    add(Access::BOLEZN, BOLEZN, [] {
        // This id, and the task id below, reappear in the card lines, the VPO and VDI records, and
        // glo::IDBOL / glo::IDTASK in SetUp, which links all of them.
        BOL->ID = Decimal::fromMantissa(50, 1);
        BOL->IDANIM = 1;
        BOL->NAME = "Вакцинация";
        BOL->DNEY = 30;
        BOL->GLPLAN = 1;
        BOL->GOPLAN = 1;
    });
    add(Access::TASK, TASK, [] {
        TAS->IDTASK = Decimal::fromMantissa(60, 1);
        TAS->VIDANIM = 1;
        TAS->NAME = "Исследование";
        TAS->DNEY = 10;
        TAS->GLPLAN = 1;
        TAS->GOPLAN = 1;
    });
    // Groups one kind's card and line buffers, access and file refs, and the measure id its lines
    // use, so the loop fills both kinds with the same code.
    struct CardFiles {
        CardRecord& card;
        CardLineRecord& line;
        AccessRef cardAccess, lineAccess;
        FileRefBase cards, lines;
        int measure;
    };
    // KARTIP lines point at measure 60 (the TASK record) and PKARTIP lines at 50 (the BOLEZN
    // record).
    for (const CardFiles& k : {CardFiles{*KAR, *SOD, Access::KARTIP, Access::SODKART, KARTIP, SODKART, 60},
                               CardFiles{*PKR, *PSD, Access::PKARTIP, Access::PSODKART, PKARTIP, PSODKART, 50}}) {
        add(k.cardAccess, k.cards, [&] {
            k.card.IDKARTIP = 1;
            k.card.VIDANIM = 1;
            k.card.NAME = "Осенние";
        });
        // Two lines per card, with DNEY 20 and 21.
        for (int m = 0; m < 2; ++m)
            add(k.lineAccess, k.lines, [&] {
                k.line.IDKARTIP = 1;
                k.line.IDTASK = Decimal::fromMantissa(k.measure, 1);
                k.line.VIDANIM = 1;
                k.line.DNEY = 20 + m;
                k.line.GLPLAN = 1;
                k.line.GOPLAN = 1;
            });
    }
    add(Access::VPO, VPO, [&] {
        VPO->ID = 1;
        VPO->IDHOZ = 1;
        VPO->IDFERMA = 1;
        VPO->IDANIM = "A1";
        VPO->IDTASK = Decimal::fromMantissa(50, 1);
        VPO->DATATASK = today - 5;
        VPO->CHEK = 1;
    });
    add(Access::VDI, VDI, [&] {
        VDI->ID = 1;
        VDI->IDHOZ = 1;
        VDI->IDFERMA = 1;
        VDI->IDANIM = "A1";
        VDI->IDTASK = Decimal::fromMantissa(60, 1);
        VDI->DATATASK = today - 5;
        VDI->CHEK = 1;
    });
}

// Walks the file from Set through Next and counts the records. When useFile is not Benign it
// returns 0. Unlike add, it closes the file afterwards.
template <class Buffer>
int countRecords(dct::AccessRef file, Buffer buffer) {
    file->open();
    int n = 0;
    if (file->useFile() == rt::Level::Benign) {
        dct::Set(buffer);
        while (dct::Next(buffer)) ++n;
    }
    file->close();
    return n;
}

}  // namespace

void ProgramDesktopTest::SetUpTestSuite() { unavailable_ = ManagedDesktop::start(); }

void ProgramDesktopTest::SetUp() {
    // GTEST_SKIP returns before folder_ is set, so TearDown sees an empty folder_ and returns
    // without touching the desktop.
    if (unavailable_) GTEST_SKIP() << "no virtual screen with a window manager: " << *unavailable_;
    glo::initialise();
    folder_ = ::testing::TempDir() + "vx-program-" + std::to_string(::getpid());
    QDir().mkpath(QString::fromStdString(folder_));
    QDir::setCurrent(QString::fromStdString(folder_));
    qputenv("VETRIX_CONFIG_DIR", folder_.c_str());
    // requestStep wakes the loop so pumpUntil can process the frame's creation, which happens on
    // the program thread.
    rt::startThread([] { Main(app::programWindows()); }, 0);
    frontEnd_.loop().requestStep();
    ASSERT_TRUE(pumpUntil([] { return ui::desktop().frame() != nullptr; }));
    frame()->setGeometry(40, 40, 1400, 880);
    // Records are written from a program thread, the same way records() reads them later.
    dct::chooseDatabaseFolder(folder_ + "/");
    onThread(addRecords);
    // Selects holding 1, farm 1, and the disease and task ids written above.
    glo::IDHOZ = 1;
    glo::IDFERM = 1;
    glo::IDBOL = Decimal::fromMantissa(50, 1);
    glo::IDTASK = Decimal::fromMantissa(60, 1);
    wait(300);
}

void ProgramDesktopTest::TearDown() {
    if (folder_.empty()) return;
    // pumpUntil's result is ignored, so the folder is removed even if windows or threads outlive
    // the wait.
    ui::desktop().closeDown();
    frontEnd_.loop().requestStep();
    pumpUntil([] { return ui::desktop().windows().empty() && rt::threadCount() == 0; });
    QDir(QString::fromStdString(folder_)).removeRecursively();
}

// Waits by pumping the event loop rather than by joining, so body can use windows that the loop
// serves. done lives on this stack and is set by the program thread.
void ProgramDesktopTest::onThread(const std::function<void()>& body) {
    bool done = false;
    rt::startThread(
        [&] {
            body();
            done = true;
        },
        0);
    frontEnd_.loop().requestStep();
    ASSERT_TRUE(pumpUntil([&] { return done; }));
}

// Maps the desktop frame's id to its Qt top-level widget. A frame must exist when this is called.
QWidget* ProgramDesktopTest::frame() const {
    return frontEnd_.renderer().topWidget(ui::desktop().frame()->id());
}

// Starts every row whose name matches. An unknown name starts nothing, and the wait then fails
// with the name in the message.
void ProgramDesktopTest::open(const std::string& procedure) {
    for (const windows::Window& row : app::programWindows().rows())
        if (row.name == procedure) rt::startThread(row.procedure, 0);
    frontEnd_.loop().requestStep();
    ASSERT_TRUE(pumpUntil([&] { return top(procedure) && top(procedure)->isVisible(); })) << procedure;
    wait(300);
}

// Names other than the three listed return 0.
int ProgramDesktopTest::records(const std::string& file) {
    int n = 0;
    onThread([&] {
        if (file == "VPO") n = countRecords(dct::Access::VPO, dct::VPO);
        if (file == "VDI") n = countRecords(dct::Access::VDI, dct::VDI);
        if (file == "PASPORT") n = countRecords(dct::Access::PASPORT, dct::PASPORT);
    });
    return n;
}

}  // namespace vx::frame::testing
