#pragma once

#include <functional>
#include <string>

namespace carom {

// Hands an accepted web address to the system (the browser); false when it cannot.
using UrlLauncher = std::function<bool(const std::string& url)>;

// Opens an http or https address in the browser. Anything else (other schemes, spaces, control
// characters) is refused with a log line naming it. True when the address was handed over.
bool openUrl(const std::string& url);

// Replaces the launcher (SDL_OpenURL by default); tests use it to open nothing. Returns the old one.
UrlLauncher setUrlLauncher(UrlLauncher launcher);

}  // namespace carom
