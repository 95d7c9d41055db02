/*
 * Registers a copy of SQLite's default VFS as the new default, with its own open call. That call
 * passes on to the real VFS, kept in pAppData, then swaps the opened file's method table for one
 * that refuses writes.
 */
#include "tests/engine/store/full_disk.h"

#include <map>

namespace carom::test {
namespace {

int refuseWrite(sqlite3_file*, const void*, int, sqlite3_int64) { return SQLITE_FULL; }

// The real file's methods with writing taken out; the file itself stays the real VFS's.
const sqlite3_io_methods* withoutWrites(const sqlite3_io_methods* real) {
    // An open file keeps a pointer to its table, so the copies are static, and a map never moves
    // its entries.
    static std::map<const sqlite3_io_methods*, sqlite3_io_methods> copies;
    sqlite3_io_methods& copy = copies.try_emplace(real, *real).first->second;
    copy.xWrite = refuseWrite;
    return &copy;
}

int openWithoutWrites(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* real = static_cast<sqlite3_vfs*>(vfs->pAppData);
    int rc = real->xOpen(real, name, file, flags, outFlags);
    if (rc == SQLITE_OK && file->pMethods) file->pMethods = withoutWrites(file->pMethods);
    return rc;
}

}  // namespace

FullDisk::FullDisk() : real_(sqlite3_vfs_find(nullptr)), vfs_(*real_) {
    vfs_.pNext = nullptr;
    vfs_.zName = "carom-full-disk";
    vfs_.pAppData = real_;
    vfs_.xOpen = openWithoutWrites;
    sqlite3_vfs_register(&vfs_, 1);
}

FullDisk::~FullDisk() {
    // The real VFS becomes the default again before this one goes.
    sqlite3_vfs_register(real_, 1);
    sqlite3_vfs_unregister(&vfs_);
}

}  // namespace carom::test
