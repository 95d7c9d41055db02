#include "engine/core/log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

namespace carom {
namespace {

struct LogState {
    std::vector<LogCapture*> captures;
    std::ofstream file;
    Log::Echo echo = Log::Echo::Errors;
};

LogState& state() {
    static LogState s;
    return s;
}

// The file of the last run becomes PATH.1. Only a plain file moves: a log sent to a device or a
// pipe stays where it is.
void keepPrevious(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return;
    std::filesystem::path previous = path;
    previous += ".1";
    std::filesystem::rename(path, previous, ec);
}

}  // namespace

void Log::write(std::string_view text, bool error) {
    LogState& s = state();
    const bool echoed = s.echo == Echo::Everything || (error && s.echo == Echo::Errors);
    if (echoed && s.captures.empty()) std::cerr << text << '\n';
    // Flushed line by line: the end of a log is what explains a crash.
    if (s.file.is_open()) s.file << text << '\n' << std::flush;
    for (LogCapture* c : s.captures) {
        c->lines_.emplace_back(text);
        if (error) c->errors_.emplace_back(text);
    }
}

void Log::line(std::string_view text) { write(text, false); }

void Log::error(std::string_view text) { write(text, true); }

void Log::setEcho(Echo echo) { state().echo = echo; }

bool Log::openFile(const std::filesystem::path& path, std::string& why) {
    LogState& s = state();
    s.file.close();
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    keepPrevious(path);
    errno = 0;
    s.file.open(path, std::ios::trunc);
    if (s.file.is_open()) return true;
    why = errno != 0 ? std::strerror(errno) : "cannot be written";
    return false;
}

void Log::closeFile() { state().file.close(); }

LogCapture::LogCapture() { state().captures.push_back(this); }

LogCapture::~LogCapture() {
    auto& caps = state().captures;
    caps.erase(std::remove(caps.begin(), caps.end(), this), caps.end());
}

bool LogCapture::contains(std::string_view text) const {
    return std::find(lines_.begin(), lines_.end(), text) != lines_.end();
}

}  // namespace carom
