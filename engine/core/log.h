#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace carom {

// Plain text diagnostic lines. They go to stderr, to the log file when one is open,
// and to every live LogCapture (tests assert exact lines).
class Log {
public:
    static void line(std::string_view text);
    // Mutes stderr (captures and the file still see lines); the tools use it for quiet runs.
    static void setEcho(bool echo);
    // Opens (appending) the file that every later line is copied to; false if it cannot be opened.
    static bool openFile(const std::string& path);
    static void closeFile();
};

// Collects the log lines written while it lives. Captures nest.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<std::string> lines_;
    bool echo_ = true;
};

}  // namespace carom
