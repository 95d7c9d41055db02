#pragma once

#include "engine/core/math.h"

namespace carom {

// A widget that owns the presses that start on it (or on a widget below it in its hierarchy that
// handles none). The event system calls these inside its input step; they may change the scene.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    // The primary pointer went down on the widget; the press is its own until the pointer goes up.
    virtual void pointerDown() = 0;
    // Every tick of the press: whether the pointer is over the widget now.
    virtual void pointerOver(bool over) = 0;
    // The press ended: released anywhere, or taken over by a drag.
    virtual void pointerUp() = 0;
    // Released over the widget it went down on, after pointerUp.
    virtual void pointerClick() = 0;
};

// A widget the pointer drags, and the mouse wheel scrolls. Points are screen pixels, y downwards.
// The event system calls these inside its input step; they may change the scene.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    // A press that began on it (or below it) moved past the drag threshold; `point` is where the
    // pointer is now, the start of the drag.
    virtual void beginDrag(Vec2 point) = 0;
    virtual void drag(Vec2 point) = 0;
    virtual void endDrag(Vec2 point) = 0;
    // The wheel turned over it, in notches (y above 0: away from the user).
    virtual void scroll(Vec2 notches) = 0;
};

}  // namespace carom
