/*
 * Queues pointer and key events, ticks the scene and reads what Input reports for that tick.
 * Queued events have no effect until a tick takes them in. Moves of a pointer are merged, while a
 * second press or release of the same pointer or key waits for a later tick, so that no change is
 * lost. The tests also cover several fingers at once and which of them drives the pointer.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "input_state.h"

namespace carom {
namespace {

PointerEvent down(Vec2 at, int pointer = kMousePointer) { return {PointerAction::Down, at, pointer}; }
PointerEvent move(Vec2 at, int pointer = kMousePointer) { return {PointerAction::Move, at, pointer}; }
PointerEvent up(Vec2 at, int pointer = kMousePointer) { return {PointerAction::Up, at, pointer}; }

TEST(InputTicksOrder, ScriptedPressHoldMoveReleaseGoesThroughThePhases) {
    Scene scene;
    Input& input = scene.system<Input>();
    input.queue(down({10, 20}, 3));
    scene.tick();
    // The values are down, up and held, then the pointer position, then the touches, each with its
    // finger, position, movement and phase.
    EXPECT_EQ(stateOf(input),
              (InputState{true, false, true, {10, 20}, {{3, {10, 20}, {}, TouchPhase::Began}}}));
    scene.tick();
    EXPECT_EQ(stateOf(input),
              (InputState{false, false, true, {10, 20}, {{3, {10, 20}, {}, TouchPhase::Stationary}}}));
    input.queue(move({15, 20}, 3));
    input.queue(move({16, 22}, 3));
    scene.tick();
    // Both moves land in one tick, so the movement is their sum, from (10, 20) to (16, 22), which
    // is (6, 2).
    EXPECT_EQ(stateOf(input),
              (InputState{false, false, true, {16, 22}, {{3, {16, 22}, {6, 2}, TouchPhase::Moved}}}));
    input.queue(up({17, 22}, 3));
    scene.tick();
    // A lifted finger stays listed for this one tick as Ended, and the lift itself can still move
    // it, here by (1, 0).
    EXPECT_EQ(stateOf(input),
              (InputState{false, true, false, {17, 22}, {{3, {17, 22}, {1, 0}, TouchPhase::Ended}}}));
    scene.tick();
    // The touch is gone but the pointer keeps its last position.
    EXPECT_EQ(stateOf(input), (InputState{false, false, false, {17, 22}, {}}));
}

TEST(InputTicksOrder, AQuickTapIsSpreadOverTwoTicks) {
    Scene scene;
    Input& input = scene.system<Input>();
    input.queue(down({5, 5}));
    input.queue(up({5, 5}));
    input.queue(down({8, 8}));
    // Three changes of one pointer take three ticks: press, release, then the second press at (8,
    // 8). Taken together, the tap would be over before a component could see it held.
    scene.tick();
    EXPECT_TRUE(input.pointerWentDown());
    EXPECT_FALSE(input.pointerWentUp());
    scene.tick();
    EXPECT_FALSE(input.pointerWentDown());
    EXPECT_TRUE(input.pointerWentUp());
    scene.tick();
    EXPECT_TRUE(input.pointerWentDown());
    EXPECT_EQ(input.pointerPosition(), (Vec2{8, 8}));
}

TEST(InputTicksOrder, HoveringMovesThePointerWithoutAPress) {
    Scene scene;
    Input& input = scene.system<Input>();
    input.queue(move({40, 50}));
    scene.tick();
    EXPECT_EQ(input.pointerPosition(), (Vec2{40, 50}));
    EXPECT_FALSE(input.pointerHeld());
    // A mouse that moves with no button down is not listed as a touch.
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(InputTicksOrder, WithMultiTouchOffOnlyTheFirstTouchIsSeen) {
    Scene scene;
    Input& input = scene.system<Input>();
    input.setMultiTouchEnabled(false);
    input.queue(down({1, 1}, 1));
    input.queue(down({2, 2}, 2));
    scene.tick();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].fingerId, 1);
    input.queue(up({1, 1}, 1));
    input.queue(move({3, 3}, 2));
    // Finger 1 lifts here, and finger 2 does not take its place although it is still down.
    scene.tick();
    EXPECT_TRUE(input.pointerWentUp());
    // The second finger, still down, stays unseen until it lifts; the next press is seen.
    input.queue(move({4, 4}, 2));
    scene.tick();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FALSE(input.pointerHeld());
    input.queue(up({4, 4}, 2));
    input.queue(down({9, 9}, 5));
    // Finger 2's release and finger 5's press belong to different pointers, so one tick takes
    // both.
    scene.tick();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].fingerId, 5);
    EXPECT_TRUE(input.pointerWentDown());
}

TEST(InputTicksOrder, WithMultiTouchOnEveryTouchIsListedAndTheFirstIsPrimary) {
    Scene scene;
    Input& input = scene.system<Input>();
    input.queue(down({1, 1}, 1));
    scene.tick();
    input.queue(down({2, 2}, 2));
    scene.tick();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touches()[1].phase, TouchPhase::Began);
    // The press and release checks follow the first finger, so a second one shows up in the touch
    // list alone.
    EXPECT_FALSE(input.pointerWentDown());
    input.queue(move({7, 7}, 2));
    scene.tick();
    // Finger 2 has moved to (7, 7), but the pointer stays with finger 1.
    EXPECT_EQ(input.pointerPosition(), (Vec2{1, 1}));
    // Turning it off drops the other touch at once.
    input.setMultiTouchEnabled(false);
    // No tick comes between the switch and this check.
    EXPECT_EQ(input.touchCount(), 1);
}

TEST(InputTicksOrder, KeysAreHeldBetweenTheirEvents) {
    Scene scene;
    Input& input = scene.system<Input>();
    input.queue(KeyEvent{Key::Right, true});
    scene.tick();
    EXPECT_TRUE(input.keyHeld(Key::Right));
    EXPECT_FALSE(input.keyHeld(Key::Left));
    scene.tick();
    // No event came in this tick; a key stays held until its release is taken in.
    EXPECT_TRUE(input.keyHeld(Key::Right));
    input.queue(KeyEvent{Key::Right, false});
    scene.tick();
    EXPECT_FALSE(input.keyHeld(Key::Right));
}

// A press counts once, in the tick it lands in; a second down while held is no new press.
TEST(InputTicksOrder, AKeyWentDownOnlyInTheTickOfItsPress) {
    Scene scene;
    Input& input = scene.system<Input>();
    input.queue(KeyEvent{Key::Enter, true});
    scene.tick();
    EXPECT_TRUE(input.keyWentDown(Key::Enter));
    EXPECT_FALSE(input.keyWentDown(Key::Escape));
    // This repeats the down without a release, as a keyboard's auto-repeat does.
    input.queue(KeyEvent{Key::Enter, true});
    scene.tick();
    EXPECT_FALSE(input.keyWentDown(Key::Enter));
    EXPECT_TRUE(input.keyHeld(Key::Enter));
    input.queue(KeyEvent{Key::Enter, false});
    input.queue(KeyEvent{Key::Enter, true});
    scene.tick();
    EXPECT_FALSE(input.keyHeld(Key::Enter)) << "the second change waits for the next tick";
    scene.tick();
    // The press held over from the tick before lands now and counts as a new one, because the
    // release came first.
    EXPECT_TRUE(input.keyWentDown(Key::Enter));
}

}  // namespace
}  // namespace carom
