#pragma once

#include <string>

#include "engine/store/sqlite_db.h"

namespace carom {

// What an opened database holds, as far as the store is concerned.
struct StoreSchemaCheck {
    enum class Kind { Empty, Store, Foreign, Error } kind = Kind::Error;
    std::string reason;  // why it is foreign, or the error
};

// Reads the database's application id and tables; an error reading them is Kind::Error.
StoreSchemaCheck checkStoreSchema(const SqliteDb& db);
// Makes an empty database a store, in one transaction; false on failure, with the reason.
bool createStoreSchema(const SqliteDb& db, std::string& error);

}  // namespace carom
