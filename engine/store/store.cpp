/*
 * Keeps typed values in the SQLite table prefs through statements prepared once per store. open()
 * tries the file and falls back to openInMemory(), and from then on both kinds of store run the
 * same code. The typed getters and setters hand a small lambda to Impl::read or Impl::write, which
 * bind the key, step the statement and log errors. A failed read or write is logged, not thrown,
 * and a failed read gives the caller's default.
 */
#include "engine/store/store.h"

#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/sqlite_db.h"
#include "engine/store/store_open.h"
#include "engine/store/store_schema.h"

namespace carom {

struct Store::Impl {
    SqliteDb db;
    // Finalized before the connection closes (members go in reverse order).
    SqliteStatement readValue, writeValue, findKey;
    std::string path;
    bool persistent = false;

    // Prepares the statements the store keeps; null on failure, with the reason.
    static std::unique_ptr<Impl> create(SqliteDb db, std::string path, bool persistent, std::string& error);

    // Runs `take` on the value of `key` when it has the SQLite type `type`; otherwise `def`.
    template <class T, class Take>
    T read(const std::string& key, int type, T def, Take take) const;
    // Binds the value as parameter 2 with `bind` and writes it under `key` (one transaction).
    template <class Bind>
    void write(const std::string& key, Bind bind);
};

std::unique_ptr<Store::Impl> Store::Impl::create(SqliteDb db, std::string path, bool persistent,
                                                 std::string& error) {
    auto impl = std::make_unique<Impl>();
    impl->db = std::move(db);
    impl->path = std::move(path);
    impl->persistent = persistent;
    sqlite3* raw = impl->db.get();
    if (!impl->readValue.prepare(raw, "SELECT value FROM prefs WHERE key = ?1") ||
        !impl->writeValue.prepare(raw,
                                  "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                                  "ON CONFLICT (key) DO UPDATE SET value = excluded.value") ||
        !impl->findKey.prepare(raw, "SELECT 1 FROM prefs WHERE key = ?1")) {
        // Copied before returning, since destroying impl closes the connection that holds the
        // message.
        error = impl->db.error();
        return nullptr;
    }
    return impl;
}

template <class T, class Take>
T Store::Impl::read(const std::string& key, int type, T def, Take take) const {
    SqliteStatement::Use use(readValue);
    use.bind(1, key);
    int rc = use.step();
    // The stored type must match exactly, with no conversion: a key holding the integer 3 gives
    // `def` when read as SQLITE_FLOAT. `take` has to copy what it needs, because the column's
    // memory is valid only until `use` resets the statement.
    if (rc == SQLITE_ROW) return sqlite3_column_type(use.get(), 0) == type ? take(use.get()) : def;
    if (rc != SQLITE_DONE)
        Log::error("store: cannot read \"" + key + "\" from " + path + " (" + db.error() + ")");
    return def;
}

template <class Bind>
void Store::Impl::write(const std::string& key, Bind bind) {
    SqliteStatement::Use use(writeValue);
    use.bind(1, key);
    // Must fill parameter 2: left unbound it would be NULL, which the table's NOT NULL column
    // refuses.
    bind(use.get());
    if (use.step() != SQLITE_DONE)
        Log::error("store: cannot write \"" + key + "\" to " + path + " (" + db.error() + ")");
}

Store::Store(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Store::~Store() = default;

std::unique_ptr<Store> Store::open(const std::string& path) {
    SqliteDb db = openUsableStoreFile(path);
    // The reason has been logged by then, so the fallback adds no second line.
    if (!db) return openInMemory();
    std::string error;
    auto impl = Impl::create(std::move(db), path, true, error);
    if (impl) return std::unique_ptr<Store>(new Store(std::move(impl)));
    Log::error("store: cannot open " + path + " (" + error + "); keeping the progress in memory only");
    return openInMemory();
}

std::unique_ptr<Store> Store::openInMemory() {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Wrapped before `rc` is looked at: a failed open usually still yields a handle, which holds
    // the error message and has to be closed.
    SqliteDb db(raw);
    std::string error;
    if (rc != SQLITE_OK)
        error = db.error();
    else if (createStoreSchema(db, error))
        if (auto impl = Impl::create(std::move(db), "(memory)", false, error))
            return std::unique_ptr<Store>(new Store(std::move(impl)));
    // Only running out of memory gets here; there is nothing to fall back to.
    throw std::runtime_error("store: cannot make an in-memory store (" + error + ")");
}

int Store::getInt(const std::string& key, int def) const {
    return impl_->read(key, SQLITE_INTEGER, def, [def](sqlite3_stmt* s) {
        sqlite3_int64 v = sqlite3_column_int64(s, 0);
        // SQLite integers have 64 bits, so a stored 3000000000 is out of range for a 32-bit int
        // and gives `def` instead of a truncated number.
        bool fits = v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
        return fits ? static_cast<int>(v) : def;
    });
}

void Store::setInt(const std::string& key, int value) {
    impl_->write(key, [value](sqlite3_stmt* s) { sqlite3_bind_int64(s, 2, value); });
}

float Store::getFloat(const std::string& key, float def) const {
    return impl_->read(key, SQLITE_FLOAT, def,
                       [](sqlite3_stmt* s) { return static_cast<float>(sqlite3_column_double(s, 0)); });
}

void Store::setFloat(const std::string& key, float value) {
    // Widening a finite float to double is exact, so getFloat() narrows it back to the same value.
    impl_->write(key, [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 2, static_cast<double>(value)); });
}

std::string Store::getString(const std::string& key, const std::string& def) const {
    return impl_->read(key, SQLITE_TEXT, def, [](sqlite3_stmt* s) {
        const unsigned char* text = sqlite3_column_text(s, 0);
        // The byte count comes from SQLite, so text with a zero byte inside comes back whole. It
        // is asked for after sqlite3_column_text, which settles the encoding being counted.
        return std::string(reinterpret_cast<const char*>(text),
                           static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
    });
}

void Store::setString(const std::string& key, const std::string& value) {
    impl_->write(key, [&value](sqlite3_stmt* s) {
        sqlite3_bind_text(s, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

// An absent key, or one of another kind, falls back to `def` through getInt(). A stored 2 is false
// even when `def` is true.
bool Store::getBool(const std::string& key, bool def) const { return getInt(key, def ? 1 : 0) == 1; }

void Store::setBool(const std::string& key, bool value) { setInt(key, value ? 1 : 0); }

bool Store::hasKey(const std::string& key) const {
    SqliteStatement::Use use(impl_->findKey);
    use.bind(1, key);
    int rc = use.step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        Log::error("store: cannot read \"" + key + "\" from " + impl_->path + " (" + impl_->db.error() + ")");
    // A row of any kind counts, so a key can exist while a getter of another kind still gives its
    // default. An error is logged and answers false.
    return rc == SQLITE_ROW;
}

bool Store::persistent() const { return impl_->persistent; }

const std::string& Store::path() const { return impl_->path; }

bool Store::checkIntegrity() const {
    std::vector<std::string> rows;
    // A sound database answers with the single row "ok"; otherwise the rows describe problems. The
    // result is also false when the check itself cannot run.
    return impl_->db.rows("PRAGMA integrity_check", rows) && rows == std::vector<std::string>{"ok"};
}

}  // namespace carom
