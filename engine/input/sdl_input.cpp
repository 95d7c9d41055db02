/*
 * Feeds window events to Input, where they wait for the next tick. translate picks out mouse,
 * wheel, finger and key events, drops SDL's synthetic copies, brings pointer positions to drawable
 * pixels and queues the result. Fingers go through fingers_, which lends each a small pointer
 * number until its release. The map lives between calls, so one translator has to see a finger's
 * whole series of events.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include <optional>
#include <set>

#include "engine/input/input.h"

namespace carom {

namespace {

// The game's key for a physical key, by position (scancode), so layouts do not move them; a
// phone's back button counts as Escape.
std::optional<Key> keyOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_R: return Key::R;
        case SDL_SCANCODE_RETURN:
        // Keypad Enter and the keypad digits share a Key with the main ones, so Input cannot tell
        // them apart.
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_1:
        case SDL_SCANCODE_KP_1: return Key::Digit1;
        case SDL_SCANCODE_2:
        case SDL_SCANCODE_KP_2: return Key::Digit2;
        case SDL_SCANCODE_3:
        case SDL_SCANCODE_KP_3: return Key::Digit3;
        case SDL_SCANCODE_4:
        case SDL_SCANCODE_KP_4: return Key::Digit4;
        case SDL_SCANCODE_5:
        case SDL_SCANCODE_KP_5: return Key::Digit5;
        default: return std::nullopt;
    }
}

}  // namespace

int SdlInputTranslator::fingerPointer(std::int64_t finger) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    // The lowest number no finger holds now.
    std::set<int> taken;
    // Numbers are reused: with fingers on 1 and 2, lifting the first frees 1 for the next finger.
    // Counting starts at 1 because 0 is the mouse.
    for (const auto& entry : fingers_) taken.insert(entry.second);
    int n = 1;
    while (taken.count(n)) ++n;
    return fingers_[finger] = n;
}

bool SdlInputTranslator::translate(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            // SDL reports the mouse in window points; at 2 pixels per point, x = 135 becomes pixel
            // 270.
            Vec2 at{static_cast<float>(event.button.x) * pixelsPerPoint_.x,
                    static_cast<float>(event.button.y) * pixelsPerPoint_.y};
            input.queue(
                PointerEvent{event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up, at,
                             kMousePointer});
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            Vec2 at{static_cast<float>(event.motion.x) * pixelsPerPoint_.x,
                    static_cast<float>(event.motion.y) * pixelsPerPoint_.y};
            input.queue(PointerEvent{PointerAction::Move, at, kMousePointer});
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return false;
            // A flipped wheel reports its turn with the opposite sign, so -1 brings it back to the
            // WheelEvent directions.
            float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.queue(WheelEvent{Vec2{event.wheel.preciseX, event.wheel.preciseY} * flip});
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
            // A touch at 0.5 on a drawable 1080 wide lands on pixel 540.
            Vec2 at{event.tfinger.x * drawableSize_.x, event.tfinger.y * drawableSize_.y};
            int pointer = fingerPointer(event.tfinger.fingerId);
            PointerAction action = event.type == SDL_FINGERDOWN ? PointerAction::Down
                                   : event.type == SDL_FINGERUP ? PointerAction::Up
                                                                : PointerAction::Move;
            // The number was read above, so the release still carries it. A new finger may get the
            // same number before the next tick; Input then holds its press back until the tick
            // after the release.
            if (action == PointerAction::Up) fingers_.erase(event.tfinger.fingerId);
            input.queue(PointerEvent{action, at, pointer});
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Each repeat would count as the key's one change in a tick and make a release queued
            // behind it wait.
            if (event.key.repeat) return false;
            std::optional<Key> key = keyOf(event.key.keysym.scancode);
            if (!key) return false;
            input.queue(KeyEvent{*key, event.type == SDL_KEYDOWN});
            return true;
        }
        default:
            return false;
    }
}

}  // namespace carom
