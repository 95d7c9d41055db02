#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace carom {

// Plain text diagnostic lines. Every line goes to the log file when one is open and to every live
// LogCapture (tests assert exact lines); what reaches stderr follows the echo setting. While a
// capture lives nothing is echoed.
class Log {
public:
    // What stderr shows: nothing, the error lines alone (a normal run), or every line (--verbose).
    enum class Echo { Nothing, Errors, Everything };

    // An everyday line: what the game did, for the log file.
    static void line(std::string_view text);
    // A line about something wrong that the player or a tester must see even in a quiet run: a
    // broken data file, a refused store, a missing asset.
    static void error(std::string_view text);
    static void setEcho(Echo echo);
    // Opens the file that every later line is written to, making its folder. The file of the run
    // before is kept beside it as PATH.1 (the one before that is dropped), so the log of a player's
    // runs never grows without bound. False, with the reason in `why`, when it cannot be opened;
    // the lines then go nowhere but the echo.
    static bool openFile(const std::filesystem::path& path, std::string& why);
    static void closeFile();

private:
    static void write(std::string_view text, bool error);
};

// Collects the log lines written while it lives. Captures nest.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // The lines written as errors, in order.
    const std::vector<std::string>& errors() const { return errors_; }
    bool contains(std::string_view text) const;
    void clear() {
        lines_.clear();
        errors_.clear();
    }

private:
    friend class Log;
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
};

}  // namespace carom
