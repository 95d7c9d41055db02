/*
 * Ties SQLite's connection and statement handles to C++ objects, so each handle is released with
 * its owner. A move hands the handle over and leaves null behind, which SQLite's close and
 * finalize calls accept as a no-op. A statement is run through a short-lived Use, which resets it
 * when its scope ends.
 */
#include "engine/store/sqlite_db.h"

#include <utility>

namespace carom {

SqliteDb::~SqliteDb() { sqlite3_close_v2(db_); }

SqliteDb& SqliteDb::operator=(SqliteDb&& other) noexcept {
    if (this != &other) {
        sqlite3_close_v2(db_);
        db_ = other.release();
    }
    return *this;
}

sqlite3* SqliteDb::release() { return std::exchange(db_, nullptr); }

// A null handle carries no message; SQLite gives one when it cannot allocate the connection
// itself.
std::string SqliteDb::error() const { return db_ ? sqlite3_errmsg(db_) : "out of memory"; }

bool SqliteDb::exec(const char* sql) const {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteDb::rows(const char* sql, std::vector<std::string>& out) const {
    SqliteStatement statement;
    if (!statement.prepare(db_, sql)) return false;
    SqliteStatement::Use use(statement);
    int rc;
    while ((rc = use.step()) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(use.get(), 0);
        out.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    // Rows are appended as they arrive, so a failure part-way leaves the earlier ones in `out`.
    return rc == SQLITE_DONE;
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

bool SqliteStatement::prepare(sqlite3* db, const char* sql) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) == SQLITE_OK;
}

SqliteStatement::Use::~Use() {
    sqlite3_reset(stmt_);
    // A reset alone keeps the bound values.
    sqlite3_clear_bindings(stmt_);
}

void SqliteStatement::Use::bind(int index, const std::string& text) {
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace carom
