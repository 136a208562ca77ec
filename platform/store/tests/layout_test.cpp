// The files as the plain sqlite3 tool sees them, and what opening does with a file
// whose keys were damaged or that holds something else.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "platform/store/tests/store_fixture.h"

namespace vx::store::testing {
namespace {

// Runs SQL with plain SQLite; the first column of every row, joined by '|'.
std::string sql(const std::string& path, const std::string& text) {
    sqlite3* db = nullptr;
    std::string out;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_exec(
        db, text.c_str(),
        [](void* o, int, char** values, char**) {
            auto& s = *static_cast<std::string*>(o);
            s += (s.empty() ? "" : "|") + std::string(values[0] ? values[0] : "NULL");
            return 0;
        },
        &out, nullptr);
    sqlite3_close(db);
    return out;
}

TEST_F(StoreTest, FilesAreReadableWithPlainSQLite) {
    const std::string file = path("items.tps");
    {
        Item r;
        FileHandle h(itemDef(), &r);
        ASSERT_TRUE(h.open(file, true));
        add(h, r, 7, "Ёлка", 2, 0);
        r.SUM = Decimal::fromMantissa(-1250, 3);  // -1.25
        ASSERT_TRUE(h.put());
    }
    EXPECT_EQ(sql(file, "SELECT value FROM meta ORDER BY name"), "ITEM|1");
    EXPECT_EQ(sql(file, "SELECT ID || ',' || NAME || ',' || NAME__key || ',' || SUM || ',' || KIND FROM records"),
              "7,Ёлка,ЁЛКА,-125,2");
    EXPECT_EQ(sql(file, "SELECT name FROM sqlite_master WHERE name LIKE 'key%' ORDER BY name"), "key_K1|key_K2|key_K3");
    EXPECT_EQ(sql(file, "PRAGMA journal_mode"), "delete");
}

TEST_F(StoreTest, OpeningRebuildsDamagedKeysAndRefusesOtherFiles) {
    const std::string file = path("items.tps");
    {
        Item r;
        FileHandle h(itemDef(), &r);
        ASSERT_TRUE(h.open(file, true));
        add(h, r, 1, "Ель");
    }
    sql(file, "DROP INDEX key_K1; DROP INDEX key_K2; CREATE INDEX key_K2 ON records(NAME)");
    {
        Item r;
        FileHandle h(itemDef(), &r);
        ASSERT_TRUE(h.open(file, false)) << h.errorText();
        clearRecord(itemDef(), &r);
        r.ID = 1;
        EXPECT_FALSE(h.add());  // the unique key is back
        EXPECT_EQ(h.error(), Error::Duplicate);
    }
    EXPECT_EQ(sql(file, "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name LIKE 'key_%'"), "3");

    struct Case {
        const char* name;
        std::string setUp;
        std::string said;
    };
    const Case others[] = {
        {"other.tps", "CREATE TABLE t(x)", "это не файл записей: в нём нет таблицы meta"},
        {"label.tps", "", "в файле записи ITEM, а не OTHER"},
    };
    for (const Case& c : others) {
        const std::string p = path(c.name);
        if (!c.setUp.empty()) sql(p, c.setUp);
        else std::filesystem::copy_file(file, p);
        FileDef otherLabel = itemDef();
        otherLabel.label = "OTHER";
        Item r;
        FileHandle h(c.setUp.empty() ? otherLabel : itemDef(), &r);
        EXPECT_FALSE(h.open(p, false)) << c.name;
        EXPECT_EQ(h.errorText(), c.said);
    }
    std::ofstream(path("text.tps")) << "not a database, just text that is long enough to be looked at";
    Item r;
    FileHandle h(itemDef(), &r);
    EXPECT_FALSE(h.open(path("text.tps"), false));
    EXPECT_FALSE(h.open(path("missing.tps"), false));
    EXPECT_EQ(h.error(), Error::FileNotFound);
    EXPECT_FALSE(h.open(path("no folder/x.tps"), true));
    EXPECT_EQ(h.error(), Error::PathNotFound);
    EXPECT_FALSE(h.open("  ", true));
    EXPECT_EQ(h.error(), Error::BadName);
}

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A file from elsewhere may carry code or damage: it is refused, named by what is
// wrong, before anything in it is written.
TEST_F(StoreTest, AFileHoldingWhatTheProgramDoesNotMakeIsRefusedUntouched) {
    const std::string original = fileWith("original.tps", {"Ель", "Пихта"});
    const std::string foreign = "в файле есть то, чего программа не создаёт: ";
    const std::string remadeMeta = "DROP TABLE meta; CREATE TABLE meta(name TEXT PRIMARY KEY, value TEXT);";
    const struct {
        const char* what;
        std::string planted;
        std::string said;
    } cases[] = {
        {"a trigger", "CREATE TRIGGER wipe AFTER INSERT ON records BEGIN DELETE FROM records WHERE pos <> NEW.pos; END",
         foreign + "триггер «wipe»"},
        {"a view", "CREATE VIEW everything AS SELECT * FROM records", foreign + "представление «everything»"},
        {"a table and an index", "CREATE TABLE notes(x); CREATE INDEX by_prim ON records(PRIM)",
         foreign + "таблица «notes», индекс «by_prim»"},
        {"a NULL label", remadeMeta + "INSERT INTO meta VALUES('label', NULL), ('layout', '1')",
         "в таблице meta значение «label» — NULL"},
        {"no label", "DELETE FROM meta WHERE name = 'label'", "в таблице meta нет строки «label»"},
        {"a label that is no text", "UPDATE meta SET value = x'4954454d' WHERE name = 'label'",
         "в таблице meta значение «label» — не текст"},
        {"no layout", remadeMeta + "INSERT INTO meta VALUES('label', 'ITEM')", "в таблице meta нет строки «layout»"},
        {"meta without its value",
         "DROP TABLE meta; CREATE TABLE meta(name TEXT PRIMARY KEY, v TEXT); INSERT INTO meta VALUES('label', 'ITEM')",
         "таблица meta устроена не так, как её делает программа"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = path("planted.tps");
        std::filesystem::copy_file(original, file, std::filesystem::copy_options::overwrite_existing);
        sql(file, c.planted);
        const std::string before = bytesOf(file);
        Item r;
        FileHandle h(itemDef(), &r);
        EXPECT_FALSE(h.open(file, true));
        EXPECT_EQ(h.errorText(), c.said);
        EXPECT_EQ(bytesOf(file), before);
        EXPECT_FALSE(std::filesystem::exists(file + "-journal"));
    }
}

// What gets into a file after it was opened does not run: triggers and views are off.
TEST_F(StoreTest, CodePlantedInAnOpenFileDoesNotRun) {
    const std::string file = fileWith("items.tps", {"Ель", "Пихта"});
    Item r;
    FileHandle h(itemDef(), &r);
    ASSERT_TRUE(h.open(file, false));
    sql(file, "CREATE TRIGGER wipe AFTER INSERT ON records BEGIN DELETE FROM records WHERE pos <> NEW.pos; END");
    add(h, r, 3, "Сосна");
    Transaction work({h.sharedDatabase()});
    ASSERT_TRUE(work.begun());
    Item added;
    clearRecord(itemDef(), &added);
    added.ID = 4;
    ASSERT_TRUE(work.table(*h.database()).insert(&added));
    ASSERT_TRUE(work.commit());
    EXPECT_EQ(h.records(), 4);
}

// A file copied while SQLite kept it in WAL mode opens with what its -wal holds, and
// leaves the mode: a transaction over several files is atomic only with a rollback journal.
TEST_F(StoreTest, AFileInWalModeWithItsWalBesideItOpens) {
    const std::string file = fileWith("items.tps", {"Ель"});
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                           "UPDATE records SET NAME = 'Пихта', NAME__key = 'ПИХТА' WHERE ID = 1",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const std::string copy = path("copy.tps");
    std::filesystem::copy_file(file, copy);
    std::filesystem::copy_file(file + "-wal", copy + "-wal");
    sqlite3_close(other);

    Item r;
    FileHandle h(itemDef(), &r);
    ASSERT_TRUE(h.open(copy, false)) << h.errorText();
    ASSERT_TRUE(h.get(Position(1)));
    EXPECT_EQ(r.NAME.str(), "Пихта");
    h.close();
    EXPECT_EQ(sql(copy, "PRAGMA journal_mode"), "delete");
    EXPECT_FALSE(std::filesystem::exists(copy + "-wal"));
}

}  // namespace
}  // namespace vx::store::testing
