#pragma once

#include <functional>
#include <string>

namespace carom {

// Hands an accepted web address to the system (the browser); false when it cannot.
using UrlLauncher = std::function<bool(const std::string& url)>;

// Opens an http or https address in the browser. Anything else (other schemes, no host, spaces,
// control characters or any character an address cannot hold) is refused with a log line naming
// it. True when the address was handed over; false, with a log line saying why, when it was not.
bool openUrl(const std::string& url);

// Replaces the launcher (the system's opener by default); tests use it to open nothing, or to
// fail. Returns the old one.
UrlLauncher setUrlLauncher(UrlLauncher launcher);

// Why the system's opener cannot show a page from here, or empty when nothing seems to stand in
// the way. On desktop Unix, SDL hands the address to xdg-open in a detached process and reports
// success whatever happens there, so the default launcher asks this first: no display to show a
// browser on, or no xdg-open on PATH. Elsewhere the system's opener reports for itself.
std::string browserUnreachable();

}  // namespace carom
