#include "engine/store/store_aside.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace carom {
namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 3> kParts = {"", "-wal", "-shm"};

// Also true for a dangling link, which a rename would still replace.
bool present(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

bool setIsFree(const std::string& base) {
    for (const char* part : kParts)
        if (present(base + part)) return false;
    return true;
}

}  // namespace

MovedAside moveStoreAside(const std::string& path) {
    std::string target;
    for (int n = 1; target.empty(); ++n)
        if (std::string base = path + ".corrupt-" + std::to_string(n); setIsFree(base)) target = base;
    // The main file goes last: if a rename fails part-way, no -wal is left beside a file it does not
    // belong to (SQLite would replay it into that file).
    for (auto it = kParts.rbegin(); it != kParts.rend(); ++it) {
        std::string from = path + *it;
        if (!present(from)) continue;
        std::error_code ec;
        fs::rename(from, target + *it, ec);
        if (ec) return {false, "", "cannot rename " + from + ": " + ec.message()};
    }
    return {true, target, ""};
}

}  // namespace carom
