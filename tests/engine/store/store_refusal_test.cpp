// Store paths the store will not use: it leaves them exactly as they are and keeps the progress
// in memory for the run, with one line.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/log.h"
#include "engine/store/store.h"
#include "engine/store/store_target.h"
#include "tests/engine/store/full_disk.h"
#include "tests/engine/store/temp_dir.h"

namespace carom {
namespace {

namespace fs = std::filesystem;

std::string inMemoryLine(const std::string& path, const std::string& reason) {
    return "store: cannot open " + path + " (" + reason + "); keeping the progress in memory only";
}

// The store of one run, in memory: it keeps what it is given, and nothing lands on the disk.
void expectRunInMemory(Store& store) {
    EXPECT_FALSE(store.persistent());
    store.setInt("CURRENT_LEVEL", 3);
    EXPECT_EQ(store.getInt("CURRENT_LEVEL", 1), 3);
}

class StoreRefusal : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.file("carom.db");
    LogCapture log;

    // Nothing beside the store was made, moved or renamed.
    void expectNothingBeside() const {
        for (const char* part : {"-wal", "-shm", "-journal", ".corrupt-1"})
            EXPECT_FALSE(fs::exists(fs::symlink_status(path + part))) << part;
    }
};

void makeSocket(const std::string& path) {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(fd);
}

struct NotAFile {
    const char* name;
    std::function<void(const std::string& path, const std::string& dir)> make;
    std::function<std::string(const std::string& path, const std::string& dir)> reason;
};

// Each is refused before anything opens it: a FIFO would block the start, and a device or a
// folder renamed as a damaged store would wreck the machine or the player's files.
TEST_F(StoreRefusal, WhatIsNotARegularFileIsLeftInPlace) {
    const NotAFile cases[] = {
        {"folder", [](auto& p, auto&) { fs::create_directory(p); },
         [](auto&, auto&) { return "it is a folder, not a regular file"; }},
        {"FIFO", [](auto& p, auto&) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
         [](auto&, auto&) { return "it is a FIFO, not a regular file"; }},
        {"socket", [](auto& p, auto&) { makeSocket(p); },
         [](auto&, auto&) { return "it is a socket, not a regular file"; }},
        {"link to a device", [](auto& p, auto&) { fs::create_symlink("/dev/null", p); },
         [](auto&, auto&) {
             return "it is a link to /dev/null, which is a character device, not a regular file";
         }},
        {"link to nothing", [](auto& p, auto& d) { fs::create_symlink(d + "/gone.db", p); },
         [](auto&, auto& d) { return "it is a link to " + d + "/gone.db, which leads nowhere"; }},
        {"link to itself", [](auto& p, auto&) { fs::create_symlink(p, p); },
         [](auto& p, auto&) {
             return "it is a link to " + p + ", which cannot be followed (Too many levels of symbolic links)";
         }},
        {"FIFO as the -wal", [](auto& p, auto&) { ASSERT_EQ(mkfifo((p + "-wal").c_str(), 0644), 0); },
         [](auto& p, auto&) { return p + "-wal is a FIFO, not a regular file"; }},
    };
    for (const NotAFile& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir here;
        const std::string at = here.file("carom.db");
        c.make(at, here.path().string());
        const fs::file_type before = fs::symlink_status(at).type();
        log.clear();
        auto store = Store::open(at);
        EXPECT_EQ(log.lines(),
                  std::vector<std::string>{inMemoryLine(at, c.reason(at, here.path().string()))});
        expectRunInMemory(*store);
        EXPECT_EQ(fs::symlink_status(at).type(), before) << "left as it was";
        EXPECT_FALSE(fs::exists(here.file("gone.db")));
        EXPECT_FALSE(fs::exists(at + ".corrupt-1"));
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST(StoreTarget, LooksWithoutTouching) {
    EXPECT_EQ(findStoreTarget("/dev/null").reason, "it is a character device, not a regular file");
    TempDir dir;
    EXPECT_EQ(findStoreTarget(dir.file("new.db")).file, dir.file("new.db")) << "nothing there yet";
    EXPECT_FALSE(fs::exists(dir.file("new.db")));
}

// A link to a regular file is the store in that file; a damaged one is moved aside where it
// lies, with its -wal, and the link then leads to the fresh store.
TEST_F(StoreRefusal, ALinkToARegularFileIsFollowed) {
    fs::create_directory(dir.file("real"));
    const std::string real = dir.file("real/carom.db");
    Store::open(real)->setInt("CURRENT_LEVEL", 6);
    fs::create_symlink(real, path);
    EXPECT_EQ(Store::open(path)->getInt("CURRENT_LEVEL", 1), 6);
    Store::open(path)->setInt("CURRENT_LEVEL", 8);
    EXPECT_EQ(Store::open(real)->getInt("CURRENT_LEVEL", 1), 8);
    EXPECT_TRUE(log.lines().empty());

    std::ofstream(real, std::ios::binary | std::ios::trunc) << "damaged";
    std::ofstream(real + "-wal", std::ios::binary) << "stale";
    auto store = Store::open(path);
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"store: " + path +
                                       " is not a valid store (file is not a database); moved it "
                                       "aside to " +
                                       real + ".corrupt-1 and started a fresh store"});
    EXPECT_TRUE(store->persistent());
    EXPECT_EQ(readFile(real + ".corrupt-1"), "damaged");
    EXPECT_EQ(readFile(real + ".corrupt-1-wal"), "stale");
    EXPECT_TRUE(fs::is_symlink(path));
    store->setInt("CURRENT_LEVEL", 2);
    store.reset();
    EXPECT_EQ(Store::open(real)->getInt("CURRENT_LEVEL", 1), 2);
}

constexpr uid_t kNobody = 65534;
constexpr int kCannotBecomeNobody = 77;

// Runs `look` as an ordinary user: here, or, since root writes through any permission, in a child
// that becomes "nobody" in a folder it may write to. False when no ordinary user can be had.
bool asOrdinaryUser(const TempDir& dir, const std::function<void()>& look) {
    if (geteuid() != 0) {
        look();
        return true;
    }
    pid_t child = fork();
    if (child == 0) {
        fs::permissions(dir.path(), fs::perms::all);
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(kCannotBecomeNobody);
        look();
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotBecomeNobody) return false;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's failures are above";
    return true;
}

// SQLite would quietly open it for reading only, and every save would fail on its own line.
TEST_F(StoreRefusal, AReadOnlyFileIsFoundAtOpenAndLeftUntouched) {
    Store::open(path)->setInt("CURRENT_LEVEL", 9);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = readFile(path);
    bool looked = asOrdinaryUser(dir, [&] {
        auto store = Store::open(path);
        EXPECT_EQ(log.lines(), std::vector<std::string>{inMemoryLine(path, "the file is read-only")});
        EXPECT_EQ(store->getInt("CURRENT_LEVEL", 1), 1) << "a run in memory starts fresh";
        expectRunInMemory(*store);
    });
    if (!looked)
        GTEST_SKIP() << "running as root and cannot become an ordinary user, for whom the file is read-only";
    EXPECT_EQ(readFile(path), before);
    expectNothingBeside();
}

TEST_F(StoreRefusal, AStoreThatTakesNoWritesIsFoundAtOpen) {
    Store::open(path)->setInt("CURRENT_LEVEL", 9);
    {
        test::FullDisk full;
        auto store = Store::open(path);
        EXPECT_EQ(log.lines(), std::vector<std::string>{
                                   inMemoryLine(path, "cannot write to it: database or disk is full")});
        expectRunInMemory(*store);
    }
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
    EXPECT_EQ(Store::open(path)->getInt("CURRENT_LEVEL", 1), 9);
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace carom
