// On-disk format of a record file: one SQLite database (rollback journal) per file.
//
//   CREATE TABLE meta(name TEXT PRIMARY KEY, value TEXT NOT NULL)
//       rows ('label', <file label, e.g. PASPORT>) and ('layout', '1')
//
//   CREATE TABLE records(
//       pos INTEGER PRIMARY KEY AUTOINCREMENT,    record order = order of creation;
//                                                 a position is never given out twice
//       "<FIELD>" INTEGER NOT NULL DEFAULT 0,     BYTE, LONG, and DECIMAL(d,p) as value * 10^p
//       "<FIELD>" TEXT NOT NULL DEFAULT '',       STRING(n) and memo: UTF-8, no trailing spaces
//       ...                                       every field, in layout order
//       "<FIELD>__key" TEXT NOT NULL DEFAULT '',  for each STRING that is a key component: its
//       ...)                                      text upper-cased (Latin, Cyrillic, Ё), in field order
//
//   CREATE [UNIQUE] INDEX "key_<KEY>" ON records(<components in key order,
//           the __key column for texts>) [WHERE NOT (<c1> = 0 AND <c2> = '' ...)]
//       one per key; UNIQUE for unique keys; the WHERE clause for keys whose blank
//       entries are left out, so such records have no entry.
//
// Nothing else: a file whose schema holds any other table, index, view or trigger was
// made or changed elsewhere and is refused, as is one whose meta lacks a value.
//
// Keys are case-insensitive under the plain BINARY collation through the __key
// columns, and ties inside a key follow pos (the rowid ends every index entry), so
// the sqlite3 tool reads, orders and checks these files as the program does.

#include "platform/store/layout.h"

#include <algorithm>
#include <optional>

namespace vx::store::detail {

namespace {

std::string quoted(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

std::string indexName(const KeyDef& key) { return "key_" + key.name; }

std::string tableSql(const FileLayout& l) {
    std::string sql = "CREATE TABLE records(pos INTEGER PRIMARY KEY AUTOINCREMENT";
    for (std::size_t f = 0; f < l.def.fields.size(); ++f)
        sql += ", " + l.column(static_cast<int>(f)) +
               (l.isText(static_cast<int>(f)) ? " TEXT NOT NULL DEFAULT ''" : " INTEGER NOT NULL DEFAULT 0");
    for (std::size_t f = 0; f < l.def.fields.size(); ++f)
        if (l.keyColumn[f]) sql += ", " + l.foldedColumn(static_cast<int>(f)) + " TEXT NOT NULL DEFAULT ''";
    return sql + ")";
}

std::string indexSql(const FileLayout& l, const KeyDef& key) {
    std::string sql =
        std::string(key.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") + quoted(indexName(key)) + " ON records(";
    for (std::size_t i = 0; i < key.fields.size(); ++i) sql += (i ? ", " : "") + l.keyComponent(key.fields[i]);
    sql += ")";
    const std::string condition = l.entryCondition(key);
    if (!condition.empty()) sql += " WHERE " + condition;
    return sql;
}

constexpr const char* kMetaSql = "CREATE TABLE meta(name TEXT PRIMARY KEY, value TEXT NOT NULL)";

// A text column; nullopt for NULL or any other type.
std::optional<std::string> textColumn(sqlite3_stmt* s, int column) {
    if (sqlite3_column_type(s, column) != SQLITE_TEXT) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, column)),
                       static_cast<std::size_t>(sqlite3_column_bytes(s, column)));
}

struct Existing {
    std::string meta;                                          // sql of meta, "" when missing
    std::string table;                                         // sql of records, "" when missing
    std::vector<std::pair<std::string, std::string>> indexes;  // key_* name and sql
    std::vector<std::string> foreign;                          // what the program does not make, in words
    bool hasMeta = false;
    bool damaged = false;  // an entry of the schema without its type or name
    bool empty = true;     // nothing at all
};

std::string foreignObject(const std::string& type, const std::string& name) {
    const std::string what = type == "table"     ? "таблица"
                             : type == "index"   ? "индекс"
                             : type == "view"    ? "представление"
                             : type == "trigger" ? "триггер"
                                                 : type;
    return what + " «" + name + "»";
}

// Sorts every entry of the schema: the program's own (the meta and records tables,
// AUTOINCREMENT's counter, meta's key and the records' key_* indexes) and the rest.
bool readExisting(Connection& c, Existing& out) {
    Statement s = c.prepare("SELECT type, name, tbl_name, sql FROM sqlite_master");
    if (!s) return false;
    int rc;
    while ((rc = s.step()) == SQLITE_ROW) {
        out.empty = false;
        const std::optional<std::string> type = textColumn(s.get(), 0), name = textColumn(s.get(), 1);
        if (!type || !name) {
            out.damaged = true;
            continue;
        }
        const std::string owner = textColumn(s.get(), 2).value_or("");
        const std::string sql = textColumn(s.get(), 3).value_or("");
        if (*type == "table" && *name == "records") out.table = sql;
        else if (*type == "table" && *name == "meta") {
            out.hasMeta = true;
            out.meta = sql;
        } else if (*type == "table" && *name == "sqlite_sequence") continue;
        else if (*type == "index" && *name == "sqlite_autoindex_meta_1" && owner == "meta") continue;
        else if (*type == "index" && name->rfind("key_", 0) == 0 && owner == "records" && !sql.empty())
            out.indexes.emplace_back(*name, sql);
        else out.foreign.push_back(foreignObject(*type, *name));
    }
    if (rc != SQLITE_DONE) {
        c.fail(rc);
        return false;
    }
    return true;
}

// The text of meta's row `name`; nullopt, with `problem` saying what is wrong, when the
// row is missing or its value is NULL or not a text.
std::optional<std::string> metaText(Connection& c, const char* name, std::string* problem) {
    Statement s = c.prepare("SELECT value FROM meta WHERE name = ?");
    if (!s) {
        *problem = "таблица meta устроена не так, как её делает программа";
        return std::nullopt;
    }
    s.bind(1, std::string_view(name));
    const int rc = s.step();
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE) c.fail(rc);
        *problem = rc == SQLITE_DONE ? std::string("в таблице meta нет строки «") + name + "»" : c.errorText();
        return std::nullopt;
    }
    if (sqlite3_column_type(s.get(), 0) == SQLITE_NULL)
        *problem = std::string("в таблице meta значение «") + name + "» — NULL";
    else if (std::optional<std::string> text = textColumn(s.get(), 0)) return text;
    else *problem = std::string("в таблице meta значение «") + name + "» — не текст";
    return std::nullopt;
}

std::string literal(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        if (c == '\'') out += '\'';
        out += c;
    }
    return out + '\'';
}

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : ", ") + part;
    return out;
}

// The statements that bring the file to the layout; "" when it is there already.
// Every refusal comes before anything is written.
bool plan(Connection& c, const FileLayout& l, std::string& work, std::string* problem) {
    Existing e;
    if (!readExisting(c, e)) {
        *problem = c.errorText();
        return false;
    }
    work.clear();
    if (e.empty) {
        work = std::string(kMetaSql) + ";INSERT INTO meta VALUES('label', " + literal(l.def.label) + "), ('layout', '" +
               std::to_string(kLayoutVersion) + "');" + tableSql(l) + ";";
        for (const KeyDef& key : l.def.keys) work += indexSql(l, key) + ";";
        return true;
    }
    if (e.damaged) {
        *problem = "схема файла повреждена";
        return false;
    }
    if (!e.hasMeta) {
        *problem = "это не файл записей: в нём нет таблицы meta";
        return false;
    }
    const std::optional<std::string> label = metaText(c, "label", problem);
    if (!label) return false;
    if (*label != l.def.label) {
        *problem = "в файле записи " + *label + ", а не " + l.def.label;
        return false;
    }
    if (!e.foreign.empty()) {
        *problem = "в файле есть то, чего программа не создаёт: " + joined(e.foreign);
        return false;
    }
    const std::optional<std::string> layout = metaText(c, "layout", problem);
    if (!layout) return false;
    if (*layout != std::to_string(kLayoutVersion) || e.meta != kMetaSql || e.table != tableSql(l)) {
        *problem = "структура файла " + l.def.label + " не та, что у программы";
        return false;
    }
    for (const auto& [name, sql] : e.indexes) {
        auto wanted =
            std::find_if(l.def.keys.begin(), l.def.keys.end(), [&](const KeyDef& k) { return indexName(k) == name; });
        if (wanted == l.def.keys.end() || indexSql(l, *wanted) != sql) work += "DROP INDEX " + quoted(name) + ";";
    }
    for (const KeyDef& key : l.def.keys) {
        const std::string sql = indexSql(l, key);
        const bool present = std::any_of(e.indexes.begin(), e.indexes.end(),
                                         [&](const auto& i) { return i.first == indexName(key) && i.second == sql; });
        if (!present) work += sql + ";";
    }
    return true;
}

}  // namespace

FileLayout::FileLayout(const FileDef& d, const std::string& schema)
    : def(d), records(quoted(schema) + ".records"), keyColumn(d.fields.size(), false) {
    for (const KeyDef& key : d.keys)
        for (int f : key.fields)
            if (d.fields[f].type == FieldType::String) keyColumn[f] = true;
    selectList = "pos";
    std::string names, params;
    for (std::size_t f = 0; f < d.fields.size(); ++f) {
        everyField.push_back(static_cast<int>(f));
        selectList += ", " + column(static_cast<int>(f));
        names += (f ? ", " : "") + column(static_cast<int>(f));
        params += f ? ", ?" : "?";
    }
    for (std::size_t f = 0; f < d.fields.size(); ++f) {
        if (!keyColumn[f]) continue;
        names += ", " + foldedColumn(static_cast<int>(f));
        params += ", ?";
    }
    readSql = "SELECT " + selectList + " FROM " + records + " WHERE pos = ?";
    insertSql = "INSERT INTO " + records + "(" + names + ") VALUES(" + params + ")";
    deleteSql = "DELETE FROM " + records + " WHERE pos = ?";
}

std::string FileLayout::column(int field) const { return quoted(def.fields[field].name); }

std::string FileLayout::foldedColumn(int field) const { return quoted(def.fields[field].name + "__key"); }

std::string FileLayout::keyComponent(int field) const { return keyColumn[field] ? foldedColumn(field) : column(field); }

std::string FileLayout::entryCondition(const KeyDef& key) const {
    if (key.blanksKept) return {};
    std::string sql = "NOT (";
    for (std::size_t i = 0; i < key.fields.size(); ++i)
        sql += (i ? " AND " : "") + keyComponent(key.fields[i]) + (isText(key.fields[i]) ? " = ''" : " = 0");
    return sql + ")";
}

std::string FileLayout::updateSql(const std::vector<int>& fields) const {
    std::string sets;
    for (int f : fields) {
        sets += (sets.empty() ? "" : ", ") + column(f) + " = ?";
        if (keyColumn[f]) sets += ", " + foldedColumn(f) + " = ?";
    }
    return "UPDATE " + records + " SET " + sets + " WHERE pos = ?";
}

bool prepareLayout(Connection& c, const FileLayout& layout, std::string* problem) {
    std::string work;
    if (!plan(c, layout, work, problem)) return false;
    if (work.empty()) return true;
    if (c.readOnly()) {
        // An existing file is used as it is (only a rebuilt key's speed is missed); a new one cannot be.
        if (work.rfind("CREATE TABLE meta", 0) != 0) return true;
        *problem = "файл недоступен для записи";
        return false;
    }
    // Planned again under the write lock: another process may be creating the same file.
    if (!c.exec("BEGIN IMMEDIATE")) {
        *problem = c.errorText();
        return false;
    }
    if (!plan(c, layout, work, problem) || !c.exec(work) || !c.exec("COMMIT")) {
        if (problem->empty()) *problem = c.errorText();
        c.exec("ROLLBACK");
        return false;
    }
    return true;
}

}  // namespace vx::store::detail
