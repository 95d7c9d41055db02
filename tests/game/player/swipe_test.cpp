/*
 * Plays drags on the swipe scene and checks two components of the same entity: one that tracks the
 * drag and its offset, and one that scales the hand and logs a direction on each frame of the
 * drag. Positions are in pixels with y growing downward, so a negative y offset is an upward drag.
 * Log lines are counted to tell how many frames acted.
 */
#include "game/player/swipe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/entity.h"
#include "game/player/swipes.h"
#include "tests/game/player/drawing_scene.h"

namespace carom::test {
namespace {

constexpr Vec2 kStart{270, 700};

class SwipeTest : public DrawingScene {
protected:
    void SetUp() override {
        DrawingScene::SetUp();
        open("Scenes/SwipeHand");
        swipe = &part<Swipe>(at("Trackers"));
        swipes = &part<Swipes>(at("Trackers"));
    }
    float handScale() const { return at("Hand").transform().localScale().y; }
    int logged(const std::string& line) const {
        return static_cast<int>(std::count(log.lines().begin(), log.lines().end(), line));
    }
    // Presses at kStart and holds `by` pixels away from it for `frames` frames of the drag.
    void hold(Vec2 by, int frames) {
        press(kStart);
        move(kStart + by);
        // The move's own frame is the first of the drag, so only the remaining ones are run here;
        // with `frames` at 1 none are added.
        run(frames - 1);
    }

    Swipe* swipe = nullptr;
    Swipes* swipes = nullptr;
};

TEST_F(SwipeTest, AnyDragThatIsNotExactlyDiagonalRaisesSwipeAndTheReleaseLowersIt) {
    struct Case {
        Vec2 drag;
        bool swiped;
    };
    // The flag depends on whether the two offsets differ in size: (10, 10), (-10, 10) and no
    // movement at all leave it down, while a single pixel of difference, as in (10, 11), raises
    // it.
    const Case cases[] = {{{10, 10}, false}, {{10, 11}, true}, {{-10, 10}, false},
                          {{0, 0}, false},   {{1, 0}, true},   {{-7, -3}, true}};
    for (const Case& c : cases) {
        log.clear();
        hold(c.drag, 1);
        EXPECT_EQ(swipe->swipe, c.swiped) << c.drag.x << ", " << c.drag.y;
        EXPECT_EQ(swipe->SwipeDelta(), c.drag);
        EXPECT_EQ(logged("Cat") > 0, c.swiped);
        release(kStart + c.drag);
        EXPECT_FALSE(swipe->swipe);
        EXPECT_FALSE(swipe->isDragging);
        EXPECT_EQ(swipe->SwipeDelta(), Vec2{});
        EXPECT_TRUE(swipe->Tap());
    }
}

TEST_F(SwipeTest, AHundredFramesOfAnUpwardDragGrowTheHandByAThirdAndMore) {
    const float before = handScale();
    hold({0, -100}, 100);
    // A hundred frames adding 0.35 means 0.0035 a frame.
    EXPECT_NEAR(handScale() - before, 0.35f, 1e-4f);
    EXPECT_EQ(logged("Up"), 100);
    EXPECT_EQ(logged("Down"), 0);
    release(kStart);
    run(20);
    EXPECT_NEAR(handScale() - before, 0.35f, 1e-4f) << "nothing resets the hand";
}

TEST_F(SwipeTest, ADownwardDragShrinksTheHandButNeverFlipsIt) {
    hold({3, 80}, 10);
    EXPECT_NEAR(handScale(), 1 - 10 * Swipes::kStep, 1e-4f);
    EXPECT_EQ(logged("Down"), 10);
    run(400);
    // The drag is still held for these 400 frames, so the hand keeps shrinking until it rests on
    // the lower limit, which is why the comparison is exact.
    EXPECT_EQ(handScale(), swipes->minScale);
}

TEST_F(SwipeTest, AMostlySidewaysDragOnlyLogsLeftWhateverItsDirection) {
    // The first drag goes right and the second left, yet both must log the same word and leave the
    // scale at exactly 1.
    for (Vec2 by : {Vec2{60, 5}, Vec2{-60, -5}}) {
        log.clear();
        hold(by, 5);
        EXPECT_EQ(logged("Left"), 5);
        EXPECT_EQ(logged("Up") + logged("Down"), 0);
        EXPECT_EQ(handScale(), 1);
        release(kStart + by);
    }
}

}  // namespace
}  // namespace carom::test
