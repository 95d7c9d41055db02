/*
 * Decides which regular file a store path leads to, or why it leads to none, from file types
 * alone. findStoreTarget() checks the path, resolves a link to the real file, then puts the two
 * companion names through the same check. problemWith() words each refusal so that it reads on
 * after "it is" or a file name.
 */
#include "engine/store/store_target.h"

#include <filesystem>
#include <system_error>

namespace carom {
namespace {

namespace fs = std::filesystem;

const char* kindOf(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory:
            return "a folder";
        case fs::file_type::fifo:
            return "a FIFO";
        case fs::file_type::character:
            return "a character device";
        case fs::file_type::block:
            return "a block device";
        case fs::file_type::socket:
            return "a socket";
        default:
            return "a file of an unknown kind";
    }
}

// What keeps `p` from holding a store, as "a FIFO, not a regular file"; empty when nothing does.
std::string problemWith(const fs::path& p) {
    std::error_code ec;
    // The link itself is looked at first, not what it leads to. Type none means the lookup failed,
    // while not_found is fine: the store is yet to be made.
    const fs::file_type own = fs::symlink_status(p, ec).type();
    if (own == fs::file_type::not_found || own == fs::file_type::regular) return "";
    if (own == fs::file_type::none) return "a path that cannot be looked at (" + ec.message() + ")";
    if (own != fs::file_type::symlink) return std::string(kindOf(own)) + ", not a regular file";
    const fs::file_type target = fs::status(p, ec).type();
    if (target == fs::file_type::regular) return "";
    // A separate error code, so that reading the link's text cannot overwrite the status error
    // reported below.
    std::error_code unread;
    const std::string link = "a link to " + fs::read_symlink(p, unread).string();
    if (target == fs::file_type::not_found) return link + ", which leads nowhere";
    if (target == fs::file_type::none) return link + ", which cannot be followed (" + ec.message() + ")";
    return link + ", which is " + kindOf(target) + ", not a regular file";
}

}  // namespace

StoreTarget findStoreTarget(const std::string& path) {
    if (std::string problem = problemWith(path); !problem.empty()) return {false, "", "it is " + problem};
    std::string file = path;
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(path, ec))) file = fs::canonical(path, ec).string();
    // canonical() returns an empty path when it fails, for instance if the link has vanished since
    // the check.
    if (file.empty()) return {false, "", "cannot follow its link: " + ec.message()};
    // Built on the resolved name: for a link a.db to /data/b.db this checks /data/b.db-wal, not
    // a.db-wal.
    for (const char* companion : {"-wal", "-shm"})
        if (std::string problem = problemWith(file + companion); !problem.empty())
            return {false, "", file + companion + " is " + problem};
    return {true, file, ""};
}

}  // namespace carom
