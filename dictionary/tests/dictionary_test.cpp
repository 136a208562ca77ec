/*
 * Tests of the dictionary layer on the DatabaseTest fixture. They cover per-thread record buffers
 * and file managers, which database folder each file opens in, and how failures to open, create or
 * trust a file are reported. They also check defaults of new records and the direct statements.
 * The tests drive the fixture's helpers (useDatabase, databaseFolder, openAll, resetThread,
 * captions, texts, fatalEnds_) and pin their outcomes down. Case loops call resetThread and clear
 * the error recorder before each case, because the assertions compare the whole list of captions
 * and texts against one expected message.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "context/globals.h"
#include "dictionary/tests/database_fixture.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/threads.h"

namespace vx::dct::testing {
namespace {

namespace fs = std::filesystem;

// An empty subclass that gives these tests their own suite name on DatabaseTest's setup.
class DictionaryTest : public DatabaseTest {};

// Thread 1 gets its managers from the program's main sequence; every other thread from
// its Dictionary. Buffers are the thread's own.
TEST_F(DictionaryTest, EveryThreadHasItsOwnBuffersAndManagers) {
    // What one worker thread observed: managers before DCTINIT, managers after it with no users of
    // the passport access, and the ID read back after yielding.
    struct Seen {
        bool managersAtStart;
        bool managersAfterInit;
        Long id;
    };
    std::map<rt::ThreadId, Seen> seen;
    std::vector<rt::ThreadId> threads;
    // Two threads write different IDs, so a buffer shared between them would show up as both
    // reading the same value.
    for (Long id : {5, 7}) {
        threads.push_back(rt::startThread(
            [&seen, id] {
                // Sampled before DCTINIT; the assertions expect false on thread 1 and true on any
                // other thread.
                Seen s{dictionary().hasManagers(), false, 0};
                DCTINIT();
                s.managersAfterInit = dictionary().hasManagers() && Access::PASPORT->users() == 0;
                PAS->ID = id;
                rt::suspend();  // the other thread writes its own buffer meanwhile
                // Read after the other thread has written its own ID, so this equals the thread's
                // own id only when the buffer is not shared.
                s.id = PASPORT->ID;
                seen[rt::currentThread()] = s;
            },
            0));
    }
    // The first run takes both threads up to rt::suspend; waking both and running again lets each
    // finish and record what it saw.
    rt::runReady();
    for (rt::ThreadId t : threads) rt::wake(t);
    rt::runReady();

    ASSERT_EQ(seen.size(), 2u);
    std::set<Long> ids;
    for (const auto& [thread, s] : seen) {
        // Streaming the thread id names the failing thread when the expectation does not hold.
        EXPECT_EQ(s.managersAtStart, thread != 1) << thread;
        EXPECT_TRUE(s.managersAfterInit);
        ids.insert(s.id);
    }
    EXPECT_EQ(ids, (std::set<Long>{5, 7}));
    // When an earlier test already used thread id 1, neither worker is thread 1 and the
    // managersAtStart check proves nothing; this message names that cause.
    EXPECT_TRUE(seen.contains(1)) << "another test started a thread first";
    // The test's own buffer keeps its ID of 0, untouched by the 5 and 7 written on the workers.
    EXPECT_EQ(PAS->ID, 0);
}

TEST_F(DictionaryTest, DatabaseFilesOpenUnderTheCurrentNames) {
    Relate::PASPORT->setOpenRelated();
    Relate::PASPORT->open();
    // With glo::PUT5 emptied, useFile must fail fatally with one caption and create nothing on
    // disk.
    glo::PUT5.clear();
    // Every entry under dir_ is counted, so the failed attempt can be shown to have made no file
    // or folder.
    const auto before = std::distance(fs::recursive_directory_iterator(dir_), fs::recursive_directory_iterator());
    EXPECT_EQ(Access::PASPORT->useFile(), data::Level::Fatal);
    ASSERT_EQ(captions().size(), 1u);
    EXPECT_EQ(captions()[0], "База данных не выбрана");
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(dir_), fs::recursive_directory_iterator()), before);

    useDatabase("b");
    EXPECT_EQ(Access::PASPORT->useFile(), data::Level::Benign);
    EXPECT_TRUE(fs::exists(databaseFolder("b") / "pasport.tps"));
    useDatabase("a");  // an open file stays where it was opened; others open in the new database
    EXPECT_EQ(Access::VPO->useFile(), data::Level::Benign);
    EXPECT_TRUE(fs::exists(databaseFolder("a") / "vpo.tps"));
    // pasport.tps was already open when database a was chosen, so it is not made again there.
    EXPECT_FALSE(fs::exists(databaseFolder("a") / "pasport.tps"));
    EXPECT_EQ(Access::ANIMVID->useFile(), data::Level::Benign);
    // ANIMVID opens in dir_ itself under an upper-case name, not inside a database folder.
    EXPECT_TRUE(fs::exists(dir_ / "ANIMVID.TPS"));
    // None of these steps may end the program.
    EXPECT_EQ(fatalEnds_, 0);
}

// The user is told which file cannot be opened or made by its own name; the driver's text
// says what is wrong with it or with its folder. A per-database file does not end the program.
TEST_F(DictionaryTest, AFileThatCannotBeOpenedIsToldByItsName) {
    // Returns a spoiler that overwrites the named file in database a with plain text, so the
    // SQLite driver reports it as not a database.
    const auto broken = [this](const char* name) {
        return [this, name] { std::ofstream(databaseFolder("a") / name, std::ios::binary) << "not a record file"; };
    };
    // The first two cases damage an existing file. The last two take away a usable folder, so
    // creating the file fails instead.
    const struct {
        FileRefBase file;
        std::function<void()> spoil;
        std::string caption, text;
    } cases[] = {
        {HOZ, broken("hoz.tps"), "File Access Error", "File hoz could not be opened.  Error: file is not a database."},
        {PASPORT, broken("pasport.tps"), "File Access Error",
         "File pasport could not be opened.  Error: file is not a database."},
        {VPO, [this] { useDatabase("gone"); }, "Ошибка создания файла",
         "Error: (нет папки " + databaseFolder("gone").string() + ") creating vpo."},
        {HOZ,
         [this] {
             // A plain file stands where the folder of database afile would be, so creating hoz
             // there gets the folder-is-a-file message.
             std::ofstream(databaseFolder("afile")) << "a file where the database folder should be";
             useDatabase("afile");
         },
         "Ошибка создания файла", "Error: (" + databaseFolder("afile").string() + " — файл, а не папка) creating hoz."},
    };
    for (const auto& c : cases) {
        resetThread();
        // Each case starts from database a with an empty recorder, so captions() and texts() hold
        // only this case's one message.
        useDatabase("a");
        rt::GLOBALERRORS.recorder().clear();
        c.spoil();
        // The manager is reached by the file's id through indexOf, so one loop serves every
        // FileRefBase in the cases.
        data::FileManager& file = dictionary().managers().access(indexOf(c.file.id));
        file.open();
        EXPECT_EQ(file.useFile(), data::Level::Fatal) << c.text;
        EXPECT_EQ(captions(), std::vector<std::string>{c.caption});
        EXPECT_EQ(texts(), std::vector<std::string>{c.text});
        file.close();
    }
    // Every failure above is per-database, so none of them ends the program.
    EXPECT_EQ(fatalEnds_, 0);
}

// Runs SQL on a file as another program would, SQLite's triggers on.
void elsewhere(const fs::path& file, const std::string& sql) {
    // Opened through the sqlite3 API directly, so none of the program's own checks on opening run
    // for this write.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // A failing statement is reported with SQLite's message but does not stop the test.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The file as raw bytes, used to show that a refused open wrote nothing.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A passport file carrying a trigger that would empty it on the next insert, or a view,
// is not opened: its window is told why and the file keeps its six passports, byte for byte.
TEST_F(DictionaryTest, APassportFileCarryingCodeIsRefusedUntouched) {
    const fs::path file = databaseFolder("a") / "pasport.tps";
    const std::string foreign = "File pasport could not be opened.  Error: в файле есть то, чего программа не создаёт: ";
    const struct {
        const char* what;
        std::string planted, said;
    } cases[] = {
        {"a trigger", "CREATE TRIGGER wipe AFTER INSERT ON records BEGIN DELETE FROM records WHERE pos <> NEW.pos; END",
         foreign + "триггер «wipe»."},
        {"a view", "CREATE VIEW herd AS SELECT * FROM records", foreign + "представление «herd»."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetThread();
        // The file is removed and remade by openAll, then six passports are inserted through the
        // program, so the plant lands in a file the program built itself.
        fs::remove(file);
        openAll();
        for (Long id = 1; id <= 6; ++id) {
            ASSERT_EQ(Access::PASPORT->primeRecord(), data::Level::Benign);
            ASSERT_EQ(Access::PASPORT->insert(), data::Level::Benign);
        }
        // The program's thread state is reset before the outside write, and a fresh openAll
        // reopens the file afterwards.
        resetThread();
        elsewhere(file, c.planted);
        // Taken after planting, so equality shows the refused open left the planted file exactly
        // as it was.
        const std::string before = bytesOf(file);
        rt::GLOBALERRORS.recorder().clear();
        openAll();
        // primeRecord is the first use of PASPORT after opening; it fails fatally and names the
        // foreign object.
        EXPECT_EQ(Access::PASPORT->primeRecord(), data::Level::Fatal);
        EXPECT_EQ(texts(), std::vector<std::string>{c.said});
        EXPECT_EQ(bytesOf(file), before);
    }
    EXPECT_EQ(fatalEnds_, 0);
}

// A meta table without its label names its file: a per-database file's opening alone
// fails, a reference file (a book, the database list) ends the program.
TEST_F(DictionaryTest, AFileWithoutItsLabelIsToldByItsName) {
    // Rebuilds meta so a NULL label can be stored while layout stays '1'.
    const std::string nullLabel =
        "DROP TABLE meta; CREATE TABLE meta(name TEXT PRIMARY KEY, value TEXT);"
        "INSERT INTO meta VALUES('label', NULL), ('layout', '1')";
    // Leaves meta in place but removes its label row.
    const std::string noLabel = "DELETE FROM meta WHERE name = 'label'";
    const std::string isNull = "в таблице meta значение «label» — NULL.", isMissing = "в таблице meta нет строки «label».";
    const std::string ends = "  Press OK to end this application";
    const struct {
        FileRefBase file;
        fs::path disk;
        std::string damage, said;
        // How many program ends are expected: 1 for the reference files ANIMVID and CONFIG, 0 for
        // the per-database passport file.
        int ends;
    } cases[] = {
        {ANIMVID, "ANIMVID.TPS", nullLabel, "File animvid could not be opened.  Error: " + isNull + ends, 1},
        {ANIMVID, "ANIMVID.TPS", noLabel, "File animvid could not be opened.  Error: " + isMissing + ends, 1},
        {CONFIG, "CONFIG.TPS", nullLabel, "File config could not be opened.  Error: " + isNull + ends, 1},
        {CONFIG, "CONFIG.TPS", noLabel, "File config could not be opened.  Error: " + isMissing + ends, 1},
        {PASPORT, databaseFolder("a") / "pasport.tps", nullLabel, "File pasport could not be opened.  Error: " + isNull, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        resetThread();
        data::FileManager& file = dictionary().managers().access(indexOf(c.file.id));
        file.open();
        // This first open makes sure the file exists with its meta table before the outside damage
        // acts on it.
        ASSERT_EQ(file.useFile(), data::Level::Benign);
        resetThread();
        elsewhere(c.disk, c.damage);
        rt::GLOBALERRORS.recorder().clear();
        // Reset per case, since each reference-file case must add exactly one end.
        fatalEnds_ = 0;
        data::FileManager& again = dictionary().managers().access(indexOf(c.file.id));
        again.open();
        EXPECT_EQ(again.useFile(), data::Level::Fatal);
        EXPECT_EQ(captions(), std::vector<std::string>{"File Access Error"});
        EXPECT_EQ(texts(), std::vector<std::string>{c.said});
        EXPECT_EQ(fatalEnds_, c.ends);
        // Removed so the next case's first open makes a fresh file rather than meeting this
        // damage.
        fs::remove(c.disk);
    }
}

TEST_F(DictionaryTest, NewRecordsGetTheirDefaultsAndNumbers) {
    openAll();
    // FIO is set first to show that priming blanks a leftover field. Priming also gives OSNMOL its
    // default 2 and ID the next number, 1 in an empty file.
    PAS->FIO = "Иванов";
    ASSERT_EQ(Access::PASPORT->primeRecord(), data::Level::Benign);
    EXPECT_EQ(PAS->OSNMOL, 2);
    EXPECT_EQ(PAS->ID, 1);
    EXPECT_TRUE(PAS->FIO.blank());
    ASSERT_EQ(Access::PVSEGO->primeRecord(), data::Level::Benign);
    EXPECT_EQ(PVS->CHVUP, 1);
    ASSERT_EQ(Access::DVSEGO->primeRecord(), data::Level::Benign);
    EXPECT_EQ(DSE->CHVUP, 1);
    // Set to 3 before priming to show the default of 0 overwrites it.
    VDI->REAKCIA = 3;
    ASSERT_EQ(Access::VDI->primeRecord(), data::Level::Benign);
    EXPECT_EQ(VDI->REAKCIA, 0);
    ASSERT_EQ(Access::RIDGEN->primeRecord(), data::Level::Benign);
    EXPECT_EQ(RID->KOD.toInt(), 1);
    // After priming, RIDGEN already holds one record, with KOD 1.
    EXPECT_EQ(Records(RIDGEN), 1);
}

TEST_F(DictionaryTest, DirectStatementsWorkOnTheThreadsBuffers) {
    openAll();
    ASSERT_EQ(Access::ANIMVID->useFile(), data::Level::Benign);
    // Each name is written to the thread's ANI buffer and then added.
    for (auto [id, name] : {std::pair{1, "овцы"}, {2, "Коровы"}, {3, "козы"}}) {
        ANI->IDANIM = id;
        ANI->NAME = name;
        ASSERT_TRUE(Add(ANIMVID));
    }
    EXPECT_EQ(Records(ANIMVID), 3);
    std::vector<std::string> names;
    // Walking by ANI_K2 gives козы, Коровы, овцы. A case-sensitive order would put Коровы first,
    // so the key ignores case.
    Set(ANI_K2);
    while (Next(ANIMVID)) names.push_back(ANI->NAME.str());
    EXPECT_TRUE(Eof(ANIMVID));
    EXPECT_EQ(names, (std::vector<std::string>{"козы", "Коровы", "овцы"}));

    // Walks the whole file and deletes the record with IDANIM 2 as it is met.
    Set(ANIMVID);
    while (Next(ANIMVID))
        if (ANI->IDANIM.toInt() == 2) Delete(ANIMVID);
    ANI->IDANIM = 3;
    ASSERT_TRUE(Get(ANI_K1));
    ANI->NAME = "Козы";
    ASSERT_TRUE(Put(ANIMVID));
    ANI->IDANIM = 2;
    // Fetching the deleted id gives Notify rather than Fatal: a missing key is an ordinary
    // outcome.
    EXPECT_EQ(Fetch(ANI_K1), data::Level::Notify);
    ANI->IDANIM = 3;
    ASSERT_EQ(Fetch(ANI_K1), data::Level::Benign);
    // The count of 2 shows Put rewrote record 3 rather than adding one.
    EXPECT_EQ(ANI->NAME.str(), "Козы");
    EXPECT_EQ(Records(ANIMVID), 2);
}

}  // namespace
}  // namespace vx::dct::testing
