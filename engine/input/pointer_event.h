#pragma once

#include "engine/core/math.h"

namespace carom {

// The mouse is pointer 0; touches get their own numbers.
constexpr int kMousePointer = 0;

enum class PointerAction { Down, Move, Up };

// One change of a pointer, in screen pixels (y downwards). A move with no press is the mouse
// hovering.
struct PointerEvent {
    PointerAction action = PointerAction::Move;
    Vec2 position;
    int pointer = kMousePointer;
    bool operator==(const PointerEvent&) const = default;
};

// The keys the game reads: the arrows walk the player and move through lists; Escape, R, Enter
// and Space work the screens; the digits choose the rating prompt's stars.
enum class Key { Left, Right, Up, Down, Escape, R, Enter, Space, Digit1, Digit2, Digit3, Digit4, Digit5 };
inline constexpr int kKeyCount = static_cast<int>(Key::Digit5) + 1;

struct KeyEvent {
    Key key = Key::Left;
    bool down = false;
    bool operator==(const KeyEvent&) const = default;
};

// The mouse wheel turned, in notches (x to the right, y away from the user).
struct WheelEvent {
    Vec2 notches;
    bool operator==(const WheelEvent&) const = default;
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

// A pointer in contact with the screen during one tick.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    // Moved since the last tick.
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    bool operator==(const Touch&) const = default;
};

}  // namespace carom
