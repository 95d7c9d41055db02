#include "engine/store/store_open.h"

#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/store/store_aside.h"
#include "engine/store/store_file.h"

namespace carom {
namespace {

SqliteDb inMemoryInstead(const std::string& path, const std::string& reason) {
    Log::line("store: cannot open " + path + " (" + reason + "); keeping the progress in memory only");
    return {};
}

}  // namespace

SqliteDb openUsableStoreFile(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) return inMemoryInstead(path, "cannot make the folder " + folder.string() + ": " + ec.message());

    StoreFileOpen first = openStoreFile(path);
    if (first.outcome == StoreFileOpen::Outcome::Ready) return std::move(first.db);
    if (first.outcome == StoreFileOpen::Outcome::Unusable) return inMemoryInstead(path, first.reason);

    MovedAside moved = moveStoreAside(path);
    if (!moved.ok) {
        Log::line("store: " + path + " is not a valid store (" + first.reason +
                  ") and cannot be moved aside (" + moved.error + "); keeping the progress in memory only");
        return {};
    }
    Log::line("store: " + path + " is not a valid store (" + first.reason + "); moved it aside to " +
              moved.to + " and started a fresh store");
    StoreFileOpen fresh = openStoreFile(path);
    if (fresh.outcome == StoreFileOpen::Outcome::Ready) return std::move(fresh.db);
    return inMemoryInstead(path, fresh.reason);
}

}  // namespace carom
