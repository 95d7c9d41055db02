#pragma once

#include <string>

#include "engine/store/sqlite_db.h"

namespace carom {

// Opens the store file at `path`, making its folder, moving a file that is not a store aside
// and starting a fresh one. Only a regular file, or a link to one, is opened or moved. Logs one
// line for each thing that went wrong; returns no connection when no file can be used, and the
// caller keeps the values in memory.
SqliteDb openUsableStoreFile(const std::string& path);

}  // namespace carom
