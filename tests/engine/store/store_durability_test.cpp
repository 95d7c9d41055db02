// A game killed in the middle of saving loses at most the write in progress.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/store/store.h"
#include "tests/engine/store/temp_dir.h"

namespace carom {
namespace {

constexpr int kBurst = 1000000;  // far more than get written before the kill
constexpr int kKillAfter = 300;

// The child: writes "k<i>" = i and "last" = i, and reports i once both calls have returned.
[[noreturn]] void writeBurst(const std::string& path, int report) {
    Log::setEcho(Log::Echo::Nothing);
    auto store = Store::open(path);
    for (int i = 0; i < kBurst; ++i) {
        store->setInt("k" + std::to_string(i), i);
        store->setInt("last", i);
        if (write(report, &i, sizeof i) != sizeof i) _exit(2);
    }
    _exit(0);
}

TEST(StoreDurability, EveryWriteReportedBeforeAKillIsThere) {
    TempDir dir;
    std::string path = dir.file("carom.db");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        writeBurst(path, fds[1]);
    }
    close(fds[1]);

    std::vector<int> reported;
    int i;
    while (read(fds[0], &i, sizeof i) == sizeof i) {
        reported.push_back(i);
        if (reported.size() == kKillAfter) kill(child, SIGKILL);
    }
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer ended by itself: " << status;
    ASSERT_GE(reported.size(), static_cast<std::size_t>(kKillAfter));

    LogCapture log;
    auto store = Store::open(path);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(store->checkIntegrity());
    for (std::size_t n = 0; n < reported.size(); ++n) {
        ASSERT_EQ(reported[n], static_cast<int>(n));
        ASSERT_EQ(store->getInt("k" + std::to_string(n), -1), static_cast<int>(n));
    }
    EXPECT_GE(store->getInt("last", -1), reported.back());
}

}  // namespace
}  // namespace carom
