/*
 * Tells whether an open database is empty, a store or something foreign, and turns an empty one
 * into a store. The application id and table that createSql() writes are what checkStoreSchema()
 * compares against, so a change to one needs the same change in the other.
 */
#include "engine/store/store_schema.h"

#include <vector>

namespace carom {
namespace {

// "Carm": marks a database as a Carom store, so a file of another program is never taken for one.
constexpr long long kApplicationId = 0x4361726D;

// One row per key; the value column keeps the kind it was written with (integer, real or text).
std::string createSql() {
    // The id and the table are committed together, so a crash cannot leave one without the other.
    return "BEGIN IMMEDIATE;"
           "PRAGMA application_id = " +
           std::to_string(kApplicationId) +
           ";"
           "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID;"
           "COMMIT;";
}

std::string joined(const std::vector<std::string>& names) {
    if (names.empty()) return "none";
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

StoreSchemaCheck foreign(std::string reason) { return {StoreSchemaCheck::Kind::Foreign, std::move(reason)}; }

}  // namespace

StoreSchemaCheck checkStoreSchema(const SqliteDb& db) {
    auto failed = [&db] { return StoreSchemaCheck{StoreSchemaCheck::Kind::Error, db.error()}; };
    std::vector<std::string> id, tables, columns;
    if (!db.rows("PRAGMA application_id", id) || id.size() != 1) return failed();
    if (!db.rows("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name", tables))
        return failed();
    // Comes before the id comparison because a new database has application id 0 and would
    // otherwise count as foreign. An id of 0 with tables present is still foreign.
    if (id[0] == "0" && tables.empty()) return {StoreSchemaCheck::Kind::Empty, ""};
    if (id[0] != std::to_string(kApplicationId))
        return foreign("it belongs to another program: application id " + id[0] + ", tables " +
                       joined(tables));
    if (tables != std::vector<std::string>{"prefs"}) return foreign("unexpected tables " + joined(tables));
    // Gives one string per column, ending in its place in the primary key: 1 for key, 0 for value,
    // which is not part of it.
    if (!db.rows("SELECT name || ' ' || type || ' ' || pk FROM pragma_table_info('prefs')", columns))
        return failed();
    if (columns != std::vector<std::string>{"key TEXT 1", "value ANY 0"})
        return foreign("unexpected columns " + joined(columns));
    return {StoreSchemaCheck::Kind::Store, ""};
}

bool createStoreSchema(const SqliteDb& db, std::string& error) {
    if (db.exec(createSql().c_str())) return true;
    error = db.error();
    // Execution stops at the first failing statement, which can leave the transaction open;
    // autocommit is off only then. The message is taken first, as the rollback would replace it.
    if (!sqlite3_get_autocommit(db.get())) db.exec("ROLLBACK");
    return false;
}

}  // namespace carom
