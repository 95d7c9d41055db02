#include "engine/store/store_path.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace carom {
namespace {

std::filesystem::path homeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
    return ".";
}

// An XDG base directory: the variable, or its default under the home directory.
std::filesystem::path baseDirectory(const char* variable, const std::filesystem::path& underHome) {
    // The XDG rules say a relative value is invalid and must be ignored.
    if (const char* xdg = std::getenv(variable); xdg && *xdg == '/') return xdg;
    return homeDirectory() / underHome;
}

}  // namespace

std::string defaultStorePath() {
    const std::filesystem::path data =
        baseDirectory("XDG_DATA_HOME", std::filesystem::path(".local") / "share");
    return (data / "carom" / "carom.db").string();
}

std::string defaultLogPath() {
    const std::filesystem::path state =
        baseDirectory("XDG_STATE_HOME", std::filesystem::path(".local") / "state");
    return (state / "carom" / "carom.log").string();
}

std::string defaultCacheFolder() { return (baseDirectory("XDG_CACHE_HOME", ".cache") / "carom").string(); }

}  // namespace carom
