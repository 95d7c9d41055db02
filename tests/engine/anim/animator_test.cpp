/*
 * Plays keyframed states on a small hierarchy of entities and checks the pose after a set number
 * of ticks. The fixture loads three states into one Animator, and the tests steer it through play,
 * setBool, speed and the time scale. Sixty ticks make one second, so expected angles follow from
 * the key times: idleMan turns ArmL by 20 degrees per second up to 10 degrees, then back.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace carom {
namespace {

using nlohmann::json;

// A man with an arm and a body: "idleMan" swings the arm and bobs the body, "wave" raises the arm
// once and holds it, "enemyIdle" is a still pose reached through the "isIdle" parameter.
const json kStates = json::parse(R"([
  {"name": "idleMan", "loop": true,
   "clip": {"length": 1.0, "tracks": [
     {"path": "ArmL", "property": "rotation", "keys": [[0, 0], [0.5, 10], [1, 0]]},
     {"path": "Body", "property": "position", "keys": [[0, 0, 0], [0.5, 0, 0.05], [1, 0, 0]]}]},
   "transitions": [{"when": "isIdle", "to": "enemyIdle"}]},
  {"name": "wave", "clip": {"length": 0.5, "tracks": [
     {"path": "Body/ArmR", "property": "rotation", "keys": [[0, 0], [0.5, 90]]},
     {"path": "Body/ArmR", "property": "scale", "keys": [[0, 1, 1], [0.5, 2, 3]]}]}},
  {"name": "enemyIdle", "clip": {"tracks": [{"path": "ArmL", "property": "rotation", "keys": [[0, -30]]}]},
   "transitions": [{"when": "isIdle", "is": false, "to": "idleMan"}]}
])");

class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() {
        // The z values 2 and 5 differ from the defaults, so the tests can see that keys without z
        // leave them alone.
        body.transform().setLocalPosition({0, 0, 2});
        armR.transform().setLocalScale({1, 1, 5});
        anim.defaultState = "idleMan";
        anim.setStates(kStates);
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) scene.tick();
    }
    float armL() const { return arm.transform().localRotation(); }

    Scene scene;
    Entity& man = scene.createEntity("man");
    Entity& arm = scene.createEntity("ArmL", &man);
    Entity& body = scene.createEntity("Body", &man);
    Entity& armR = scene.createEntity("ArmR", &body);
    Animator& anim = man.addComponent<Animator>();
};

TEST_F(AnimatorTest, TheDefaultStatePlaysKeyframesOnChildren) {
    ticks(15);
    // 15 ticks are 0.25 s, half way to the key at 0.5 s, so the arm has half of its 10 degrees and
    // the body half of its 0.05.
    EXPECT_NEAR(armL(), 5, 1e-3f);
    EXPECT_NEAR(body.transform().localPosition().y, 0.025f, 1e-5f);
    EXPECT_EQ(body.transform().localPosition().z, 2.0f) << "keys without z leave z alone";
    ticks(15);
    EXPECT_NEAR(armL(), 10, 1e-3f);
    EXPECT_EQ(anim.currentState(), "idleMan");
}

TEST_F(AnimatorTest, ALoopingClipStartsOverAndANonLoopingOneHoldsItsEnd) {
    ticks(90);  // 1.5 s of a 1 s loop
    EXPECT_NEAR(armL(), 10, 1e-3f);
    anim.play("wave");
    // Twice the length of the 0.5 s clip, so the pose must stay at the last key and not start
    // over.
    ticks(60);
    EXPECT_EQ(armR.transform().localRotation(), 90.0f);
    EXPECT_EQ(armR.transform().localScale(), Vec3(2, 3, 5));
}

TEST_F(AnimatorTest, PlayRestartsFromTheStart) {
    ticks(24);
    anim.play("idleMan");
    EXPECT_EQ(anim.stateTime(), 0.0f);
    EXPECT_NEAR(armL(), 8, 1e-3f) << "the pose follows at the next per-frame step, not inside play()";
    ticks(6);
    // Six ticks after the restart are 0.1 s, which gives 2 degrees; without the restart the time
    // would be 0.5 s and the angle 10.
    EXPECT_NEAR(armL(), 2, 1e-3f);
}

TEST_F(AnimatorTest, SpeedScalesPlaybackAndTimeScaleZeroFreezesIt) {
    anim.speed = 2;
    ticks(15);
    // At double speed, 15 ticks cover 0.5 s of the clip and reach the key at 10 degrees.
    EXPECT_NEAR(armL(), 10, 1e-3f);
    scene.time().setTimeScale(0);
    ticks(10);
    EXPECT_NEAR(armL(), 10, 1e-3f);
    anim.speed = 0;
    scene.time().setTimeScale(1);
    ticks(10);
    EXPECT_NEAR(armL(), 10, 1e-3f);
}

TEST_F(AnimatorTest, ABoolParameterSwitchesStateThroughATransition) {
    ticks(10);
    anim.setBool("isIdle", true);
    EXPECT_TRUE(anim.getBool("isIdle"));
    EXPECT_FALSE(anim.getBool("unknown"));
    scene.tick();
    EXPECT_EQ(anim.currentState(), "enemyIdle");
    // The new state's pose is applied in the same tick that makes the switch.
    EXPECT_EQ(armL(), -30.0f);
    // isIdle is still true, while the way out of enemyIdle needs it to be false, so no transition
    // applies.
    ticks(5);
    EXPECT_EQ(anim.currentState(), "enemyIdle") << "a parameter that stays set does not restart the state";
    anim.setBool("isIdle", false);
    scene.tick();
    EXPECT_EQ(anim.currentState(), "idleMan");
    EXPECT_EQ(anim.stateTime(), 0.0f);
}

TEST_F(AnimatorTest, ADisabledAnimatorLeavesThePoseAsItIs) {
    ticks(12);
    anim.setEnabled(false);
    arm.transform().setLocalRotation(45);  // the game turns the arm by hand
    ticks(30);
    EXPECT_EQ(armL(), 45.0f);
    anim.setEnabled(true);
    scene.tick();
    // The 30 disabled ticks do not count: 12 ticks before and 1 after make 13 / 60 s, at 20
    // degrees per second about 4.33.
    EXPECT_NEAR(armL(), 13 / 60.0f * 20, 1e-3f) << "enabled again, it goes on from where it was";
}

TEST_F(AnimatorTest, PlayingBeforeTheFirstFrameWinsOverTheDefault) {
    // Chosen before any tick has started idleMan, so the first tick must not put the default in
    // its place.
    anim.play("wave");
    scene.tick();
    EXPECT_EQ(anim.currentState(), "wave");
}

TEST_F(AnimatorTest, AnUnknownStateIsLoggedAndChangesNothing) {
    ticks(6);
    LogCapture log;
    anim.play("walkMan");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Animator on \"man\": no state named \"walkMan\""});
    EXPECT_EQ(anim.currentState(), "idleMan");
    // The six ticks before the failed call make 0.1 s, so the running state was not restarted.
    EXPECT_NEAR(anim.stateTime(), 0.1f, 1e-5f);
}

TEST_F(AnimatorTest, AMissingChildIsSkippedWithOneLogLine) {
    scene.destroy(armR);
    scene.tick();
    // Capturing starts after the child is gone and a tick has passed, so the log holds only what
    // playing wave causes.
    LogCapture log;
    anim.play("wave");
    anim.play("wave");
    ticks(3);
    // wave has two tracks on this child and is played twice, yet one line covers them all.
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{
                  "Animator on \"man\": no child \"Body/ArmR\" for state \"wave\"; its track is skipped"});
}

TEST_F(AnimatorTest, AChildRemovedWhilePlayingIsLeftAlone) {
    anim.play("wave");
    ticks(2);
    // Unlike the test above, the child disappears after wave has already moved it, so the Animator
    // must stop writing to it and keep its state.
    scene.destroy(armR);
    ticks(3);
    EXPECT_EQ(anim.currentState(), "wave");
}

}  // namespace
}  // namespace carom
