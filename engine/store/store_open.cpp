/*
 * Turns a path into a ready store connection, opening the file at most twice. The folder is made
 * first, then the path is resolved to a target file, and only a file judged NotAStore is moved
 * aside and followed by a second open. Each failing route logs its reason and returns an empty
 * SqliteDb, on which Store::open() switches to memory.
 */
#include "engine/store/store_open.h"

#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/store/store_aside.h"
#include "engine/store/store_file.h"
#include "engine/store/store_target.h"

namespace carom {
namespace {

SqliteDb inMemoryInstead(const std::string& path, const std::string& reason) {
    Log::error("store: cannot open " + path + " (" + reason + "); keeping the progress in memory only");
    return {};
}

}  // namespace

SqliteDb openUsableStoreFile(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    // A bare file name such as "carom.db" has no parent path, and there is then no folder to make.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) return inMemoryInstead(path, "cannot make the folder " + folder.string() + ": " + ec.message());

    StoreTarget target = findStoreTarget(path);
    if (!target.ok) return inMemoryInstead(path, target.reason);
    StoreFileOpen first = openStoreFile(target.file);
    if (first.outcome == StoreFileOpen::Outcome::Ready) return std::move(first.db);
    // This outcome says nothing against the file's contents, so it must stay in place.
    if (first.outcome == StoreFileOpen::Outcome::Unusable) return inMemoryInstead(path, first.reason);

    // A linked store is moved aside where it lies; the link then leads to the fresh one.
    MovedAside moved = moveStoreAside(target.file);
    if (!moved.ok) {
        Log::error("store: " + path + " is not a valid store (" + first.reason +
                   ") and cannot be moved aside (" + moved.error + "); keeping the progress in memory only");
        return {};
    }
    Log::error("store: " + path + " is not a valid store (" + first.reason + "); moved it aside to " +
               moved.to + " and started a fresh store");
    // The name is free now, so this creates a new file. There is no third attempt.
    StoreFileOpen fresh = openStoreFile(target.file);
    if (fresh.outcome == StoreFileOpen::Outcome::Ready) return std::move(fresh.db);
    return inMemoryInstead(path, fresh.reason);
}

}  // namespace carom
