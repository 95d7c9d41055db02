/*
 * Reads a replay script into a list of events ordered by tick. load fetches the whole file and
 * hands it to parse, which splits each line into words, checks the tick and lets readPointer or
 * readKey fill in the event. Those two report a bad line through an error string; parse adds the
 * name and line number and throws, and load logs that and returns nothing. One bad line therefore
 * rejects the whole replay.
 */
#include "engine/input/replay.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/assets/json_text.h"
#include "engine/core/log.h"

namespace carom {
namespace {

// Coordinates beyond this lie on no screen (8192 pixels at most) and in no world the physics
// holds; turned through the camera, far larger ones overflow to infinity, which nothing expects.
constexpr float kFarthest = 1e5f;

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

bool readNumber(const std::string& text, float& out) {
    std::istringstream in(text);
    in >> out;
    // The peek demands that the number fills the whole word, so 12px fails although 12 could be
    // read from it.
    return in && in.peek() == std::char_traits<char>::eof() && std::isfinite(out);
}

bool readCount(const std::string& text, std::uint64_t& out) {
    // Digits only, because stoull would also take a sign; at most 18 of them, because such a value
    // always fits in 64 bits and stoull cannot overflow.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 18)
        return false;
    out = std::stoull(text);
    return true;
}

// The event of one line's words after the tick; a message in `error` when they make none.
bool readPointer(const std::vector<std::string>& w, ReplayEvent& out, std::string& error) {
    PointerEvent p;
    p.action = w[1] == "down" ? PointerAction::Down : w[1] == "up" ? PointerAction::Up : PointerAction::Move;
    if (w.size() < 4 || !readNumber(w[2], p.position.x) || !readNumber(w[3], p.position.y)) {
        error = "expected \"" + w[1] + " <x> <y>\" with two numbers";
        return false;
    }
    if (std::fabs(p.position.x) > kFarthest || std::fabs(p.position.y) > kFarthest) {
        error = "expected coordinates from -100000 to 100000, got " + w[2] + " " + w[3];
        return false;
    }
    // Options may come in either order, and a repeated one overrides the earlier. In "30 down 1.5
    // -2 world pointer 2" the loop takes world at i = 4 and pointer at i = 5, then skips the 2 it
    // has used.
    for (std::size_t i = 4; i < w.size(); ++i) {
        std::uint64_t n = 0;
        if (w[i] == "world" || w[i] == "screen") {
            out.world = w[i] == "world";
        } else if (w[i] == "pointer" && i + 1 < w.size() && readCount(w[i + 1], n) && n < 1000) {
            p.pointer = static_cast<int>(n);
            ++i;
        } else {
            error = "unexpected " + quote(w[i]) + " (expected screen, world or pointer <n>)";
            return false;
        }
    }
    out.event = p;
    return true;
}

bool readKey(const std::vector<std::string>& w, ReplayEvent& out, std::string& error) {
    static const std::map<std::string, Key> names{{"left", Key::Left},   {"right", Key::Right},
                                                  {"escape", Key::Escape}, {"r", Key::R},
                                                  {"enter", Key::Enter}, {"space", Key::Space}};
    // A wrong word count gives names.end(), so the test below stops before it reads w[3] on a
    // short line.
    const auto key = w.size() == 4 ? names.find(w[2]) : names.end();
    if (key == names.end() || (w[3] != "down" && w[3] != "up")) {
        error = "expected \"key left|right|escape|r|enter|space down|up\"";
        return false;
    }
    out.event = KeyEvent{key->second, w[3] == "down"};
    return true;
}

}  // namespace

Replay Replay::parse(const std::string& text, const std::string& name) {
    Replay replay;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::vector<std::string> w = words(line);
        // An indented # still starts a comment, but one after an event is an unexpected word and
        // fails the line.
        if (w.empty() || w[0][0] == '#') continue;
        auto fail = [&](const std::string& what) {
            return ReplayError(name + ":" + std::to_string(number) + ": " + what);
        };
        ReplayEvent e;
        if (!readCount(w[0], e.tick)) throw fail("expected a tick number, got " + quote(w[0]));
        // Equal ticks pass, so two pointers can go down in the same tick. Input::pullReplay walks
        // the list forward and counts on this order.
        if (!replay.events.empty() && e.tick < replay.events.back().tick)
            throw fail("tick " + w[0] + " comes before the tick of the line above");
        if (w.size() < 2) throw fail("expected down, move, up or key after the tick");
        std::string error = "unknown event " + quote(w[1]);
        bool ok = false;
        if (w[1] == "key")
            ok = readKey(w, e, error);
        else if (w[1] == "down" || w[1] == "move" || w[1] == "up")
            ok = readPointer(w, e, error);
        if (!ok) throw fail(error);
        replay.events.push_back(e);
    }
    return replay;
}

std::optional<Replay> Replay::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::error("cannot read replay " + path);
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file inserts nothing and sets failbit on text, but str() still gives an empty
    // string, which parses to a replay with no events.
    text << in.rdbuf();
    try {
        return parse(text.str(), path);
    } catch (const ReplayError& e) {
        Log::error(e.what());
        return std::nullopt;
    }
}

}  // namespace carom
