/*
 * Opens log files in temporary folders, writes lines through Log and compares what arrives in the
 * file, in a LogCapture and on stderr. Log is called without an object, so the open file and the
 * echo setting carry over from one call to the next; a test that changes them has to put them
 * back.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/engine/assets/temp_assets.h"

namespace carom {
namespace {

// A file that cannot be opened gives an empty string, not a failure.
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each run writes one line to a log file of its own; the log is closed again afterwards.
void run(const std::filesystem::path& file, const std::string& line) {
    std::string why;
    // A failed assertion leaves this helper and not the test that called it, so that test goes on
    // to its own checks.
    ASSERT_TRUE(Log::openFile(file, why)) << why;
    Log::line(line);
    Log::closeFile();
}

TEST(Log, TheFileKeepsThisRunAndTheOneBefore) {
    test::TempAssets dir;
    const std::filesystem::path file = dir.dir() / "state" / "carom" / "carom.log";
    run(file, "first run");
    EXPECT_EQ(contents(file), "first run\n") << "the folder is made";
    run(file, "second run");
    run(file, "third run");
    // After three runs the newest text is in carom.log and the second in carom.log.1; the first
    // has been dropped.
    EXPECT_EQ(contents(file), "third run\n");
    EXPECT_EQ(contents(dir.dir() / "state" / "carom" / "carom.log.1"), "second run\n");
    EXPECT_FALSE(std::filesystem::exists(dir.dir() / "state" / "carom" / "carom.log.2"));
}

TEST(Log, AFileThatCannotBeWrittenSaysWhyAndLinesStillReachCaptures) {
    test::TempAssets dir;
    // A plain file stands where the log's folder would have to be, so opening must fail.
    dir.write("plain", "not a folder");
    std::string why;
    EXPECT_FALSE(Log::openFile(dir.dir() / "plain" / "carom.log", why));
    EXPECT_FALSE(why.empty());
    LogCapture log;
    Log::error("still seen");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"still seen"});
}

TEST(Log, EveryLineReachesTheFileAndCapturesWhichOnesAreErrors) {
    test::TempAssets dir;
    std::string why;
    ASSERT_TRUE(Log::openFile(dir.dir() / "carom.log", why)) << why;
    LogCapture log;
    Log::line("startLevel");
    Log::error("Levels/Level_9.json: sprite not found");
    Log::line("ran 1 ticks");
    // Closed before the file is read, so the check does not depend on when lines are flushed.
    Log::closeFile();
    EXPECT_EQ(contents(dir.dir() / "carom.log"),
              "startLevel\nLevels/Level_9.json: sprite not found\nran 1 ticks\n");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"startLevel", "Levels/Level_9.json: sprite not found",
                                                     "ran 1 ticks"}));
    EXPECT_EQ(log.errors(), std::vector<std::string>{"Levels/Level_9.json: sprite not found"});
}

// What stderr shows of an everyday line and of an error line, for each echo setting.
TEST(Log, TheEchoShowsNothingTheErrorsOrEveryLineOnce) {
    struct Case {
        Log::Echo echo;
        const char* shown;
    };
    for (const Case& c : {Case{Log::Echo::Nothing, ""}, Case{Log::Echo::Errors, "broken\n"},
                          Case{Log::Echo::Everything, "everyday\nbroken\n"}}) {
        Log::setEcho(c.echo);
        // Capturing starts anew for each case and GetCapturedStderr ends it, so a case sees its
        // own two lines and none from the case before.
        testing::internal::CaptureStderr();
        Log::line("everyday");
        Log::error("broken");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.shown);
    }
    // The setting outlives this test, and the loop left it at Everything.
    Log::setEcho(Log::Echo::Errors);
}

}  // namespace
}  // namespace carom
