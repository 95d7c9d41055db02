#pragma once

namespace carom {

// Opens the web address kept under `key` in the "links" of the game's settings (the privacy
// policy, the store page, more games) in the browser. False, with a log line saying why, when the
// settings have no such address or it cannot be opened.
bool openWebLink(const char* key);

}  // namespace carom
