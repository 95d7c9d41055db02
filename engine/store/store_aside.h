#pragma once

#include <string>

namespace carom {

struct MovedAside {
    bool ok = false;
    std::string to;     // the new path of the main file
    std::string error;  // why not
};

// Moves a store file that cannot be used, with its -wal and -shm files, to the first free
// "<path>.corrupt-<n>" (and "-wal", "-shm" after that, SQLite's own naming, so the set still
// opens for a look). Nothing is deleted.
MovedAside moveStoreAside(const std::string& path);

}  // namespace carom
