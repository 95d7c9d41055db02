/*
 * Exercises the key-value store and the functions that choose its default locations. Each
 * StoreTest case gets a new in-memory store from the fixture, so a key written in one test is
 * absent in the next. StoreFile works on a real database in a temporary folder, since surviving a
 * reopen needs one. The DefaultPath cases change process-wide environment variables, which their
 * fixture records before the test body and puts back after it.
 */
#include "engine/store/store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>

#include "engine/core/log.h"
#include "engine/store/store_path.h"
#include "tests/engine/store/temp_dir.h"

namespace carom {
namespace {

class StoreTest : public ::testing::Test {
protected:
    std::unique_ptr<Store> store = Store::openInMemory();
};

TEST_F(StoreTest, AbsentKeysGiveTheCallersDefaultAndReadingCreatesNothing) {
    EXPECT_EQ(store->getInt("a", 7), 7);
    EXPECT_FLOAT_EQ(store->getFloat("a", 0.25f), 0.25f);
    EXPECT_EQ(store->getString("a", "none"), "none");
    EXPECT_TRUE(store->getBool("a", true));
    EXPECT_FALSE(store->getBool("a", false));
    // Asked after five reads of the same key, so a getter that stored the default it returned
    // would be caught here.
    EXPECT_FALSE(store->hasKey("a"));
}

TEST_F(StoreTest, ValuesReadBackExactly) {
    store->setInt("int", std::numeric_limits<int>::min());
    store->setFloat("float", 0.1f);
    // The explicit length carries the text past its embedded NUL; built from the bare literal, the
    // string would stop after 'and' and a space, at 21 bytes. The 27 bytes are the 26 written
    // characters and the literal's own terminator.
    store->setString("text", std::string("caf\xC3\xA9 \"quoted\" 'and' \0 nul", 27));
    EXPECT_EQ(store->getInt("int", 0), std::numeric_limits<int>::min());
    // Plain equality instead of EXPECT_FLOAT_EQ: a round trip that loses even the last bit of the
    // float fails.
    EXPECT_EQ(store->getFloat("float", 0), 0.1f);
    EXPECT_EQ(store->getString("text", ""), std::string("caf\xC3\xA9 \"quoted\" 'and' \0 nul", 27));
    store->setInt("int", 5);
    EXPECT_EQ(store->getInt("int", 0), 5);
}

TEST_F(StoreTest, KeysAreExactAndCaseSensitive) {
    store->setFloat("MUSIC_KEY", 0.5f);
    store->setInt("MusicKey", 0);
    EXPECT_FALSE(store->hasKey("musickey"));
    EXPECT_FALSE(store->hasKey("MusicKey "));
    // The default differs from the stored 0, so a lookup that missed the key would return 1 and
    // fail.
    EXPECT_EQ(store->getInt("MusicKey", 1), 0);
    EXPECT_EQ(store->getFloat("MUSIC_KEY", 1), 0.5f);
}

TEST_F(StoreTest, KeysAndValuesAreNeverTakenForSql) {
    // Pasted unescaped into a statement, this text would end the string literal and run a DROP
    // TABLE. The write and read of "after" show that the store still works with it in place as
    // both key and value.
    const std::string nasty = "x'); DROP TABLE prefs; --";
    store->setString(nasty, nasty);
    store->setInt("after", 1);
    EXPECT_EQ(store->getString(nasty, ""), nasty);
    EXPECT_EQ(store->getInt("after", 0), 1);
}

TEST_F(StoreTest, AValueKeepsItsKindAndOtherKindsReadTheDefault) {
    store->setInt("i", 3);
    store->setFloat("f", 3.0f);
    store->setString("s", "3");
    EXPECT_EQ(store->getFloat("i", -1), -1);
    EXPECT_EQ(store->getString("i", "-"), "-");
    EXPECT_EQ(store->getInt("f", -1), -1);
    EXPECT_EQ(store->getString("f", "-"), "-");
    EXPECT_EQ(store->getInt("s", -1), -1);
    EXPECT_EQ(store->getFloat("s", -1), -1);
    // Writing another kind replaces the value and its kind.
    store->setFloat("i", 2.5f);
    EXPECT_EQ(store->getInt("i", -1), -1);
    EXPECT_EQ(store->getFloat("i", -1), 2.5f);
}

TEST_F(StoreTest, ABooleanIsTrueOnlyForExactlyOne) {
    struct Case {
        int stored;
        bool expected;
    };
    // Both defaults are tried for each number, since a stored integer must win over the default: 2
    // reads as false even when the caller's default is true.
    for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        store->setInt("b", c.stored);
        EXPECT_EQ(store->getBool("b", true), c.expected) << c.stored;
        EXPECT_EQ(store->getBool("b", false), c.expected) << c.stored;
    }
    store->setBool("w", true);
    EXPECT_EQ(store->getInt("w", -1), 1);
    store->setBool("w", false);
    EXPECT_EQ(store->getInt("w", -1), 0);
    // A float 1.0 is another kind, not an integer one, so each read gives back its own default.
    store->setFloat("asFloat", 1.0f);
    EXPECT_TRUE(store->getBool("asFloat", true));
    EXPECT_FALSE(store->getBool("asFloat", false));
}

TEST_F(StoreTest, InMemoryStoreSaysSo) {
    EXPECT_FALSE(store->persistent());
    EXPECT_EQ(store->path(), "(memory)");
    EXPECT_TRUE(store->checkIntegrity());
}

TEST(StoreFile, ValuesSurviveReopeningAndTheFolderIsMade) {
    // Declared before the stores, so it is destroyed after them and the folder is removed once the
    // database is closed.
    TempDir dir;
    std::string path = dir.file("deep/er/carom.db");
    LogCapture log;
    {
        // This store closes at the end of the inner block, so the second open reads what reached
        // the disk. The log capture spans both openings, and neither may write a line.
        auto store = Store::open(path);
        EXPECT_TRUE(store->persistent());
        EXPECT_EQ(store->path(), path);
        store->setInt("CURRENT_LEVEL", 12);
        store->setFloat("MUSIC_KEY", 0.75f);
        store->setString("LAST_TIME_SHOW_AD_INTER", "1970-01-01 00:00:00");
    }
    auto store = Store::open(path);
    EXPECT_EQ(store->getInt("CURRENT_LEVEL", 1), 12);
    EXPECT_EQ(store->getFloat("MUSIC_KEY", 1), 0.75f);
    EXPECT_EQ(store->getString("LAST_TIME_SHOW_AD_INTER", ""), "1970-01-01 00:00:00");
    EXPECT_TRUE(store->checkIntegrity());
    EXPECT_TRUE(log.lines().empty());
}

class DefaultPath : public ::testing::Test {
protected:
    // The values are copied into strings because the pointers from getenv may not outlive a later
    // setenv or unsetenv.
    void SetUp() override {
        for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "HOME"})
            if (const char* v = std::getenv(name)) saved_.emplace_back(name, v);
    }
    // All four are cleared first: a variable that was unset before the test has no saved entry, so
    // restoring alone would leave the test's value behind.
    void TearDown() override {
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CACHE_HOME");
        unsetenv("XDG_STATE_HOME");
        unsetenv("HOME");
        for (auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(DefaultPath, UsesTheXdgDataHomeOrTheHomeFolder) {
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(defaultStorePath(), "/data/carom/carom.db");
    // A relative value counts as unset, so the path falls back to the one under HOME, the same as
    // after the unsetenv below.
    setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    EXPECT_EQ(defaultStorePath(), "/home/player/.local/share/carom/carom.db");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(defaultStorePath(), "/home/player/.local/share/carom/carom.db");
}

TEST_F(DefaultPath, TheCacheFolderIsUnderTheXdgCacheHomeOrTheHomeFolder) {
    setenv("HOME", "/home/player", 1);
    setenv("XDG_CACHE_HOME", "/fast", 1);
    EXPECT_EQ(defaultCacheFolder(), "/fast/carom");
    setenv("XDG_CACHE_HOME", "relative/is/ignored", 1);
    EXPECT_EQ(defaultCacheFolder(), "/home/player/.cache/carom");
    unsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(defaultCacheFolder(), "/home/player/.cache/carom");
}

TEST_F(DefaultPath, TheLogIsUnderTheXdgStateHomeOrTheHomeFolder) {
    setenv("HOME", "/home/player", 1);
    setenv("XDG_STATE_HOME", "/state", 1);
    EXPECT_EQ(defaultLogPath(), "/state/carom/carom.log");
    setenv("XDG_STATE_HOME", "relative/is/ignored", 1);
    EXPECT_EQ(defaultLogPath(), "/home/player/.local/state/carom/carom.log");
    unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(defaultLogPath(), "/home/player/.local/state/carom/carom.log");
}

}  // namespace
}  // namespace carom
