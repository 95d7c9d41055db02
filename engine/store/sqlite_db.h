#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

namespace carom {

// Owns one SQLite connection and closes it when it goes. Private to the store.
class SqliteDb {
public:
    SqliteDb() = default;
    explicit SqliteDb(sqlite3* db) : db_(db) {}
    ~SqliteDb();
    SqliteDb(SqliteDb&& other) noexcept : db_(other.release()) {}
    SqliteDb& operator=(SqliteDb&& other) noexcept;
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    sqlite3* get() const { return db_; }
    explicit operator bool() const { return db_ != nullptr; }
    sqlite3* release();
    // The connection's last error message.
    std::string error() const;
    // Runs SQL whose rows, if any, are not needed; false on failure (see error()).
    bool exec(const char* sql) const;
    // The first column of every row of one statement, as text; false on failure (see error()).
    bool rows(const char* sql, std::vector<std::string>& out) const;

private:
    sqlite3* db_ = nullptr;
};

// A statement prepared once and kept for the life of its connection (finalize before closing).
class SqliteStatement {
public:
    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept : stmt_(other.stmt_) { other.stmt_ = nullptr; }
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // False on failure (see the connection's error()).
    bool prepare(sqlite3* db, const char* sql);
    sqlite3_stmt* get() const { return stmt_; }

    // One execution: binds, steps, and resets the statement with its bindings when it ends,
    // so the next use starts clean and no read stays open between calls.
    class Use {
      public:
        explicit Use(const SqliteStatement& statement) : stmt_(statement.stmt_) {}
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
        void bind(int index, const std::string& text);
        int step() { return sqlite3_step(stmt_); }
        sqlite3_stmt* get() const { return stmt_; }

      private:
        sqlite3_stmt* stmt_;
    };

private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace carom
