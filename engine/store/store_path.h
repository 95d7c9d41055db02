#pragma once

#include <string>

namespace carom {

// Where the game keeps its store by default: $XDG_DATA_HOME/carom/carom.db, or
// ~/.local/share/carom/carom.db when XDG_DATA_HOME is unset or relative.
std::string defaultStorePath();
// Where the game keeps the log of its last run, beside its other state: $XDG_STATE_HOME/carom/carom.log,
// or ~/.local/state/carom/carom.log when XDG_STATE_HOME is unset or relative.
std::string defaultLogPath();
// Where the game keeps what it can make again (its sounds): $XDG_CACHE_HOME/carom, or
// ~/.cache/carom when XDG_CACHE_HOME is unset or relative.
std::string defaultCacheFolder();

}  // namespace carom
