#pragma once

#include <sqlite3.h>

namespace carom::test {

// While it lives, the files SQLite opens take no writes, as on a full disk: every write fails
// with SQLITE_FULL, reads work. It stands in as SQLite's default, so the store uses it unawares.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    sqlite3_vfs* real_;
    sqlite3_vfs vfs_;
};

}  // namespace carom::test
