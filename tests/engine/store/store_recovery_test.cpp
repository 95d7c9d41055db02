// Opening files that are not stores. These tests make foreign and damaged databases with SQLite
// itself, so they link it; the game never does.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/store/store.h"
#include "tests/engine/store/temp_dir.h"

namespace carom {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as given, and the temporary stream closes the file before the next
// statement opens it as a store.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs statements on the file behind the store's back, on a connection of its own. The error text
// is copied and the database closed before the result is asserted, since a failed ASSERT returns
// at once and would leave both behind.
void sql(const std::string& path, const std::string& statements) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &error);
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// The whole line expected in the log when a file is moved aside; `n` is the number that ends the
// new name.
std::string movedAsideLine(const std::string& path, const std::string& reason, int n) {
    return "store: " + path + " is not a valid store (" + reason + "); moved it aside to " + path +
           ".corrupt-" + std::to_string(n) + " and started a fresh store";
}

// The fresh store after a move works and keeps what it is given.
void expectFreshWorkingStore(const std::string& path) {
    {
        // The inner block closes the store, so the value read afterwards comes from the file and
        // not from this object.
        auto store = Store::open(path);
        EXPECT_TRUE(store->persistent());
        EXPECT_FALSE(store->hasKey("CURRENT_LEVEL"));
        store->setInt("CURRENT_LEVEL", 4);
    }
    EXPECT_EQ(Store::open(path)->getInt("CURRENT_LEVEL", 1), 4);
}

// The order of the members matters: `path` is built from `dir`, and `dir`, declared first, is
// destroyed last.
class StoreRecovery : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.file("carom.db");
    LogCapture log;
};

TEST_F(StoreRecovery, AGarbageFileIsMovedAsideWithItsWalAndShm) {
    const std::string garbage = "this was never a database\n" + std::string(5000, '\x7f');
    writeFile(path, garbage);
    writeFile(path + "-wal", "stale wal");
    writeFile(path + "-shm", "stale shm");
    // With number 1 taken, the move must pick 2 and leave the earlier file alone.
    writeFile(path + ".corrupt-1", "an earlier one, kept");

    auto store = Store::open(path);
    EXPECT_EQ(log.lines(), std::vector<std::string>{movedAsideLine(path, "file is not a database", 2)});
    EXPECT_EQ(log.errors(), log.lines()) << "a quiet run shows it too";
    EXPECT_EQ(readFile(path + ".corrupt-1"), "an earlier one, kept");
    EXPECT_EQ(readFile(path + ".corrupt-2"), garbage);
    EXPECT_EQ(readFile(path + ".corrupt-2-wal"), "stale wal");
    EXPECT_EQ(readFile(path + ".corrupt-2-shm"), "stale shm");
    // The store is closed first, so the check starts from the file alone. Its opens must add no
    // line to the one already logged.
    store.reset();
    expectFreshWorkingStore(path);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(StoreRecovery, ADatabaseOfAnotherProgramIsMovedAsideWithWhatItsWalHolds) {
    // Another program's database whose last row lives only in its -wal file.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Closing the last connection would normally copy the -wal into the database and delete it;
    // this setting leaves the row in the -wal.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode = WAL; CREATE TABLE scores (name TEXT, points INTEGER);"
                           "INSERT INTO scores VALUES ('ann', 3);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    ASSERT_TRUE(fs::exists(path + "-wal"));

    Store::open(path);
    EXPECT_EQ(log.lines(), std::vector<std::string>{movedAsideLine(
                               path, "it belongs to another program: application id 0, tables scores", 1)});
    // The row can be read here only if the -wal was moved along under the matching name, since
    // SQLite looks for it beside the database.
    sqlite3* aside = nullptr;
    ASSERT_EQ(sqlite3_open((path + ".corrupt-1").c_str(), &aside), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(aside, "SELECT points FROM scores WHERE name = 'ann'", -1, &query, nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_step(query), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(query, 0), 3);
    sqlite3_finalize(query);
    sqlite3_close(aside);
    expectFreshWorkingStore(path);
}

TEST_F(StoreRecovery, AStoreWithAStrangeTableIsNotTakenForOne) {
    // The temporary store is closed at the end of the statement, before sql() changes the file.
    Store::open(path)->setInt("kept", 1);
    sql(path, "CREATE TABLE extra (x);");

    Store::open(path);
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{movedAsideLine(path, "unexpected tables extra, prefs", 1)});
}

TEST_F(StoreRecovery, ADamagedStoreIsMovedAside) {
    {
        auto store = Store::open(path);
        // 2000 values of 40 bytes are 80,000 bytes before any overhead, so the range scribbled
        // over below lies well inside the file.
        for (int i = 0; i < 2000; ++i) store->setString("key" + std::to_string(i), std::string(40, 'v'));
    }
    // Scribble over the middle of the file: the pages of the table's tree.
    std::string bytes = readFile(path);
    ASSERT_GT(bytes.size(), 40000u);
    // The start of the file, with SQLite's header, is spared, so it still looks like a database
    // and the damage shows only further in.
    for (std::size_t i = 8192; i < 32768; ++i) bytes[i] = static_cast<char>(i * 7);
    writeFile(path, bytes);

    Store::open(path);
    ASSERT_EQ(log.lines().size(), 1u);
    // The reason is left open, as it depends on where SQLite first runs into the damage.
    EXPECT_EQ(log.lines()[0].rfind("store: " + path + " is not a valid store (", 0), 0u) << log.lines()[0];
    EXPECT_TRUE(fs::exists(path + ".corrupt-1"));
    expectFreshWorkingStore(path);
}

TEST_F(StoreRecovery, AStoreFailingTheQuickCheckIsMovedAside) {
    Store::open(path)->setInt("CURRENT_LEVEL", 9);
    std::string bytes = readFile(path);
    // The count is a big-endian number in bytes 36 to 39, so setting its last byte to 5 turns 0
    // into 5.
    bytes[39] = 5;  // the header's count of free pages, which the file does not have
    writeFile(path, bytes);

    Store::open(path);
    EXPECT_EQ(log.lines(), std::vector<std::string>{movedAsideLine(
                               path, "integrity check failed: Main freelist: size is 0 but should be 5", 1)});
    expectFreshWorkingStore(path);
}

TEST_F(StoreRecovery, AnEmptyFileBecomesAStoreQuietly) {
    // SQLite takes a file of no bytes for a new database, so nothing is moved aside.
    writeFile(path, "");
    expectFreshWorkingStore(path);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(StoreRecovery, AFolderThatCannotBeMadeLeavesTheStoreInMemory) {
    // "file" is a regular file, so no folder of that name can be made to hold the store.
    writeFile(dir.file("file"), "x");
    std::string inside = dir.file("file/carom.db");
    auto store = Store::open(inside);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].rfind(
                  "store: cannot open " + inside + " (cannot make the folder " + dir.file("file"), 0),
              0u)
        << log.lines()[0];
    EXPECT_FALSE(store->persistent());
}

TEST_F(StoreRecovery, AnIntegerTooBigForAnIntReadsAsTheDefault) {
    Store::open(path);
    // The value is 2 to the power 40, far above 2147483647, the most a 32-bit int holds. SQLite
    // stores it without trouble, so getInt() must notice and return the default, not a cut-off
    // number. The open above made the prefs table this needs.
    sql(path, "INSERT INTO prefs VALUES ('big', 1099511627776);");
    EXPECT_EQ(Store::open(path)->getInt("big", -1), -1);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace carom
