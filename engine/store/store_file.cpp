#include "engine/store/store_file.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/store/store_schema.h"

namespace carom {
namespace {

// Another copy of the game writing at the same moment holds the lock for a few milliseconds.
constexpr int kBusyTimeoutMs = 2000;

StoreFileOpen failure(StoreFileOpen::Outcome outcome, std::string reason) {
    return {outcome, SqliteDb{}, std::move(reason)};
}

// A damaged or foreign file is not a store; anything else going wrong says nothing about the file.
StoreFileOpen sqliteFailure(const SqliteDb& db) {
    int code = sqlite3_errcode(db.get());
    bool damaged = code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
    return failure(damaged ? StoreFileOpen::Outcome::NotAStore : StoreFileOpen::Outcome::Unusable,
                   db.error());
}

// An absent or empty file, or one that starts as every SQLite database does. Anything else is
// refused before SQLite sees it, since SQLite would reset the -wal and -shm files beside it.
bool mayBeDatabase(const std::string& path) {
    static constexpr char kMagic[] = "SQLite format 3";  // with its terminating zero: 16 bytes
    std::ifstream file(path, std::ios::binary);
    char head[sizeof kMagic] = {};
    file.read(head, sizeof head);
    return file.gcount() == 0 || std::memcmp(head, kMagic, sizeof kMagic) == 0;
}

// The first problem an integrity check found, on one line (SQLite heads it with the schema name).
std::string firstProblem(const std::vector<std::string>& check) {
    if (check.empty()) return "no answer";
    std::string line;
    std::size_t start = 0;
    const std::string& text = check[0];
    while (start <= text.size()) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        std::string part = text.substr(start, end - start);
        if (!part.empty() && part.rfind("***", 0) != 0) line += (line.empty() ? "" : "; ") + part;
        start = end + 1;
    }
    return line.empty() ? text : line;
}

// Writes the header's user version back unchanged: a real commit, so a file that opens but
// takes no writes (a full disk, a failing device) is found now rather than at every save.
bool canWrite(const SqliteDb& db, std::string& error) {
    std::vector<std::string> version;
    if (db.rows("PRAGMA user_version", version) && version.size() == 1 &&
        db.exec(("PRAGMA user_version = " + version[0]).c_str()))
        return true;
    error = db.error();
    return false;
}

}  // namespace

StoreFileOpen openStoreFile(const std::string& path) {
    if (!mayBeDatabase(path)) return failure(StoreFileOpen::Outcome::NotAStore, "file is not a database");
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteDb db(raw);
    if (rc != SQLITE_OK) return failure(StoreFileOpen::Outcome::Unusable, db.error());
    // SQLite falls back to reading a write-protected file; checked before the first read, which
    // would leave -wal and -shm files beside it.
    if (sqlite3_db_readonly(raw, "main") == 1)
        return failure(StoreFileOpen::Outcome::Unusable, "the file is read-only");
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);

    std::vector<std::string> check;
    if (!db.rows("PRAGMA quick_check", check)) return sqliteFailure(db);
    if (check != std::vector<std::string>{"ok"})
        return failure(StoreFileOpen::Outcome::NotAStore, "integrity check failed: " + firstProblem(check));

    StoreSchemaCheck schema = checkStoreSchema(db);
    if (schema.kind == StoreSchemaCheck::Kind::Error) return sqliteFailure(db);
    if (schema.kind == StoreSchemaCheck::Kind::Foreign)
        return failure(StoreFileOpen::Outcome::NotAStore, schema.reason);

    std::vector<std::string> mode;
    if (!db.rows("PRAGMA journal_mode = WAL", mode)) return sqliteFailure(db);
    if (mode != std::vector<std::string>{"wal"})
        return failure(StoreFileOpen::Outcome::Unusable,
                       "no write-ahead journal (journal mode " +
                           (mode.empty() ? std::string("unknown") : mode[0]) + ")");
    // With WAL, NORMAL makes each commit survive a crash of the game (not a power cut) without a sync.
    if (!db.exec("PRAGMA synchronous = NORMAL")) return sqliteFailure(db);

    std::string error;
    if (schema.kind == StoreSchemaCheck::Kind::Empty && !createStoreSchema(db, error))
        return failure(StoreFileOpen::Outcome::Unusable, error);
    if (!canWrite(db, error))
        return failure(StoreFileOpen::Outcome::Unusable, "cannot write to it: " + error);
    return {StoreFileOpen::Outcome::Ready, std::move(db), ""};
}

}  // namespace carom
