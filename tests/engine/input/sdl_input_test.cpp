/*
 * Feeds hand-made SDL events to the translator and checks what Input reports after the scene
 * ticks. Translate returns true when it used an event and false when it ignored it, and a used
 * event shows in Input only after the next tick. SDL can report one press both as a touch and as a
 * mouse button, so several tests send both and expect a single pointer. Positions must come out in
 * drawable pixels, whichever device they came from.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input.h"

namespace carom {
namespace {

SDL_Event mouseButton(Uint32 type, Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse, whose
// positions are in window points.
SDL_Event finger(Uint32 type, SDL_TouchID touch, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class SdlInput : public ::testing::Test {
protected:
    // Two pixels per window point, and a drawable of 1080 by 1920 pixels. Mouse positions are
    // multiplied by the first, finger fractions by the second.
    void SetUp() override { sdl.setPixels({2, 2}, {1080, 1920}); }
    Scene scene;
    // Must stay declared after scene, since members are initialised in order of declaration and
    // this one is taken from the scene.
    Input& input = scene.system<Input>();
    SdlInputTranslator sdl;
};

TEST_F(SdlInput, ATouchIsSeenOnceNotAgainAsTheMouseSdlMadeOfIt) {
    EXPECT_TRUE(sdl.translate(finger(SDL_FINGERDOWN, 7, 42, 0.5f, 0.25f), input));
    EXPECT_FALSE(sdl.translate(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 270, 240), input));
    scene.tick();
    ASSERT_EQ(input.touchCount(), 1);
    // The first finger gets number 1 in place of SDL's id 42. Its position is 0.5 * 1080 = 540 and
    // 0.25 * 1920 = 480.
    EXPECT_EQ(input.touches()[0].fingerId, 1);
    EXPECT_EQ(input.pointerPosition(), (Vec2{540, 480}));
    EXPECT_TRUE(sdl.translate(finger(SDL_FINGERUP, 7, 42, 0.5f, 0.25f), input));
    EXPECT_FALSE(sdl.translate(mouseButton(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 270, 240), input));
    scene.tick();
    EXPECT_TRUE(input.pointerWentUp());
    scene.tick();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(SdlInput, TheMouseIsSeenOnceNotAgainAsTheTouchSdlMadeOfIt) {
    EXPECT_TRUE(sdl.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 0, 100, 300), input));
    EXPECT_FALSE(sdl.translate(finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.1f, 0.3f), input));
    scene.tick();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].fingerId, kMousePointer);
    // Window points become drawable pixels.
    EXPECT_EQ(input.pointerPosition(), (Vec2{200, 600}));
}

TEST_F(SdlInput, FingersGetTheLowestFreeNumbers) {
    sdl.translate(finger(SDL_FINGERDOWN, 7, 900, 0.1f, 0.1f), input);
    sdl.translate(finger(SDL_FINGERDOWN, 7, 901, 0.2f, 0.2f), input);
    sdl.translate(finger(SDL_FINGERUP, 7, 900, 0.1f, 0.1f), input);
    sdl.translate(finger(SDL_FINGERDOWN, 7, 902, 0.3f, 0.3f), input);
    // Pointer 1 lifts and comes back: one change of it per tick.
    for (int i = 0; i < 3; ++i) scene.tick();
    // Finger 900 takes number 1 and 901 takes 2. Lifting 900 frees 1, which 902 then gets. Pointer
    // 1 is listed last because its second press came after pointer 2 was already down.
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touches()[0].fingerId, 2);
    EXPECT_EQ(input.touches()[1].fingerId, 1);
}

TEST_F(SdlInput, ArrowKeysAreHeldAndRepeatsAndOtherKeysIgnored) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_LEFT;
    EXPECT_TRUE(sdl.translate(e, input));
    e.key.repeat = 1;
    EXPECT_FALSE(sdl.translate(e, input));
    // Cleared so that the A key is refused for being an unread key and not for being a repeat.
    e.key.repeat = 0;
    e.key.keysym.scancode = SDL_SCANCODE_A;
    EXPECT_FALSE(sdl.translate(e, input));
    scene.tick();
    EXPECT_TRUE(input.keyHeld(Key::Left));
}

// Every key the game reads arrives by its place on the keyboard: both Enter keys are Enter, the
// phone's back button is Escape; other keys are not read.
TEST_F(SdlInput, TheGamesKeysArriveByPosition) {
    const std::pair<SDL_Scancode, Key> cases[] = {
        {SDL_SCANCODE_UP, Key::Up},         {SDL_SCANCODE_DOWN, Key::Down},      {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_AC_BACK, Key::Escape}, {SDL_SCANCODE_R, Key::R},           {SDL_SCANCODE_RETURN, Key::Enter},
        {SDL_SCANCODE_KP_ENTER, Key::Enter}, {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_1, Key::Digit1},
        {SDL_SCANCODE_KP_3, Key::Digit3},   {SDL_SCANCODE_5, Key::Digit5}};
    for (const auto& [code, key] : cases) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = code;
        EXPECT_TRUE(sdl.translate(e, input)) << SDL_GetScancodeName(code);
        scene.tick();
        EXPECT_TRUE(input.keyWentDown(key)) << SDL_GetScancodeName(code);
        // Each key is released before the next case. Two codes can share one Key, such as Return
        // and keypad Enter, and the second could not count as going down while the first was still
        // held.
        e.type = SDL_KEYUP;
        EXPECT_TRUE(sdl.translate(e, input)) << SDL_GetScancodeName(code);
        scene.tick();
        EXPECT_FALSE(input.keyHeld(key)) << SDL_GetScancodeName(code);
    }
    SDL_Event six{};
    six.type = SDL_KEYDOWN;
    six.key.keysym.scancode = SDL_SCANCODE_6;
    EXPECT_FALSE(sdl.translate(six, input));
}

}  // namespace
}  // namespace carom
