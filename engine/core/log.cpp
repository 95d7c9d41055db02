#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>

namespace carom {
namespace {

struct LogState {
    std::vector<LogCapture*> captures;
    std::ofstream file;
    bool echo = true;
};

LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

void Log::line(std::string_view text) {
    LogState& s = state();
    if (s.echo && s.captures.empty()) std::cerr << text << '\n';
    if (s.file.is_open()) s.file << text << '\n' << std::flush;
    for (LogCapture* c : s.captures) c->lines_.emplace_back(text);
}

void Log::setEcho(bool echo) { state().echo = echo; }

bool Log::openFile(const std::string& path) {
    LogState& s = state();
    s.file.close();
    s.file.open(path, std::ios::app);
    return s.file.is_open();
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
