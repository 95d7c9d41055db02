#include "engine/platform/web_address.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include "engine/assets/json_text.h"
#include "engine/core/log.h"

#if defined(__unix__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
#define CAROM_XDG_OPEN 1
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace carom {
namespace {

bool systemLaunch(const std::string& url) {
    std::string why = browserUnreachable();
    if (why.empty() && SDL_OpenURL(url.c_str()) != 0) why = SDL_GetError();
    if (why.empty()) return true;
    Log::error("cannot open web address " + quote(url) + ": " + why);
    return false;
}

UrlLauncher& launcher() {
    static UrlLauncher current = systemLaunch;
    return current;
}

// The scheme's length when `url` starts with it (any letter case), else 0.
std::size_t schemeLength(const std::string& url, std::string_view scheme) {
    if (url.size() < scheme.size()) return 0;
    const bool same = std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
        return a == std::tolower(static_cast<unsigned char>(b));
    });
    return same ? scheme.size() : 0;
}

// The characters an address may hold: letters, digits, "-._~", the delimiters and '%' of an
// escape. Quotes, backslashes, angle brackets, braces, spaces, control and non-ASCII bytes never
// reach the opener.
bool addressCharacter(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80) return false;
    return std::isalnum(u) || std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr;
}

// Why `url` may not be opened, or empty when it may.
std::string refusal(const std::string& url) {
    std::size_t scheme = schemeLength(url, "https://");
    if (scheme == 0) scheme = schemeLength(url, "http://");
    if (scheme == 0) return "only http and https addresses are opened";
    if (scheme == url.size() || url[scheme] == '/') return "no host follows the scheme";
    if (!std::all_of(url.begin(), url.end(), addressCharacter)) return "it holds characters no address holds";
    return {};
}

#ifdef CAROM_XDG_OPEN
bool hasEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

bool executable(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The search execlp makes: each PATH entry in turn, an empty one meaning the current folder.
bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "";
    while (true) {
        const std::size_t colon = dirs.find(':');
        std::string dir(dirs.substr(0, colon));
        if (executable((dir.empty() ? "." : dir) + "/" + program)) return true;
        if (colon == std::string_view::npos) return false;
        dirs.remove_prefix(colon + 1);
    }
}
#endif

}  // namespace

std::string browserUnreachable() {
#ifdef CAROM_XDG_OPEN
    if (!hasEnv("DISPLAY") && !hasEnv("WAYLAND_DISPLAY")) return "no display to show a browser on";
    if (!onPath("xdg-open")) return "xdg-open was not found on PATH";
#endif
    return {};
}

bool openUrl(const std::string& url) {
    if (std::string why = refusal(url); !why.empty()) {
        Log::error("refused to open web address " + quote(url) + ": " + why);
        return false;
    }
    return launcher() && launcher()(url);
}

UrlLauncher setUrlLauncher(UrlLauncher next) { return std::exchange(launcher(), std::move(next)); }

}  // namespace carom
