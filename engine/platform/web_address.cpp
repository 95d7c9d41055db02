#include "engine/platform/web_address.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/assets/json_text.h"
#include "engine/core/log.h"

namespace carom {
namespace {

bool systemLaunch(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::line("cannot open web address " + quote(url) + ": " + SDL_GetError());
    return false;
}

UrlLauncher& launcher() {
    static UrlLauncher current = systemLaunch;
    return current;
}

bool startsWithScheme(const std::string& url, const std::string& scheme) {
    if (url.size() <= scheme.size()) return false;
    return std::equal(scheme.begin(), scheme.end(), url.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

bool acceptable(const std::string& url) {
    if (!startsWithScheme(url, "http://") && !startsWithScheme(url, "https://")) return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
}

}  // namespace

bool openUrl(const std::string& url) {
    if (!acceptable(url)) {
        Log::line("refused to open web address " + quote(url) + ": only http and https addresses are opened");
        return false;
    }
    return launcher() && launcher()(url);
}

UrlLauncher setUrlLauncher(UrlLauncher next) { return std::exchange(launcher(), std::move(next)); }

}  // namespace carom
