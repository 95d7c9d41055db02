#pragma once

#include <string>

#include "engine/store/sqlite_db.h"

namespace carom {

// One attempt at opening a store file.
struct StoreFileOpen {
    enum class Outcome {
        Ready,      // checked, in WAL mode, with the store's table
        NotAStore,  // garbage, a database of another program, or a failed integrity check
        Unusable,   // cannot be opened or written now (read-only, disk full, locked, I/O error): leave it
    } outcome = Outcome::Unusable;
    SqliteDb db;  // only when Ready
    std::string reason;
};

// Opens `path` (creating an absent file), runs a quick integrity check, checks the schema,
// makes a new, empty file a store, and commits one write that changes nothing, so a store that
// cannot be written is found here. A file that is not Ready is closed again. `path` must be a
// regular file or absent (see findStoreTarget).
StoreFileOpen openStoreFile(const std::string& path);

}  // namespace carom
