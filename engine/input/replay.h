#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/input/pointer_event.h"

namespace carom {

// A line of a replay file that cannot be read: "<file>:<line>: <what is wrong>".
class ReplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ReplayEvent {
    // The scene tick it is applied at (the first tick of a scene is 1).
    std::uint64_t tick = 0;
    std::variant<PointerEvent, KeyEvent> event;
    // The pointer position is a world point, turned into a screen point when it is applied.
    bool world = false;
};

// Scripted input, kept as text, one event per line:
//
//   # comment; blank lines are skipped
//   <tick> down|move|up <x> <y> [screen|world] [pointer <n>]
//   <tick> key left|right|escape|r|enter|space down|up
//
// Ticks never decrease. Points are screen pixels (y downwards) unless marked world; the pointer
// is the mouse (0) unless numbered. For example:
//
//   30 down 270 700
//   31 move 1.5 -2 world
//   45 up 1.5 -2 world
//   60 key right down
struct Replay {
    std::vector<ReplayEvent> events;

    // Throws ReplayError naming `name` and the line.
    static Replay parse(const std::string& text, const std::string& name);
    // The replay in a file; nothing (and a log line saying why) when it is missing or broken.
    static std::optional<Replay> load(const std::string& path);
};

}  // namespace carom
