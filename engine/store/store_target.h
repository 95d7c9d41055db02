#pragma once

#include <string>

namespace carom {

// The file a store path stands for.
struct StoreTarget {
    bool ok = false;
    std::string file;    // the file to open and, if damaged, to move aside
    std::string reason;  // why the path cannot hold a store
};

// Nothing there yet, or a regular file: the path itself. A symbolic link is followed to the
// regular file it leads to, since SQLite keeps the -wal and -shm files beside that file. Anything
// else (a folder, a FIFO, a device, a socket, a link to one of those or to nothing) is refused,
// so the store never blocks on it, writes into it or renames it; the same goes for the -wal and
// -shm files beside the store. Looks only: nothing is opened or changed.
StoreTarget findStoreTarget(const std::string& path);

}  // namespace carom
