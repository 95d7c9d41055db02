#include "game/player/bazooka_human.h"

#include <gtest/gtest.h>

#include "engine/physics/body.h"
#include "tests/game/objects/effect_scene.h"

namespace carom::test {
namespace {

class BazookaHumanTest : public EffectScene {
protected:
    // A rocket from the game's template under the level's projectile holder, fired along +x.
    BazookaHuman& fire(Vec2 at) {
        Entity& e = spawn("Prefabs/BazookaHuman", at, &holder);
        e.transform().setPosition(at);
        e.transform().setRotation(90);
        auto& rocket = part<BazookaHuman>(e);
        rocket.Shoot({1, 0});
        return rocket;
    }
    Entity& holder = scene.createEntity("parentBullet");
};

TEST_F(BazookaHumanTest, ItExplodesAtItsFirstContactUnderTheProjectileHolder) {
    block("Stone", "stone", {3, 0}, {0.4f, 3});
    BazookaHuman& rocket = fire({0, 0});
    EntityHandle shot = rocket.entity().handle();
    heardSound();
    ASSERT_GT(ticksUntilGone(shot, 60), 0);
    EXPECT_TRUE(heardSound());
    Entity* boom = holder.findChild("effectBazooka");
    ASSERT_NE(boom, nullptr);
    EXPECT_NEAR(boom->transform().position().x, 3 - 0.2f - 0.3f, 0.05f);  // the rocket against the stone
    EXPECT_NEAR(boom->transform().position().y, 0, 1e-4);
    EXPECT_EQ(boom->transform().rotation(), 0);
    EXPECT_TRUE(scene.find("Stone"));
}

TEST_F(BazookaHumanTest, TwoThingsStruckAtOnceMakeOneBlast) {
    block("Upper", "stone", {2, 0.5f}, {1, 1});
    block("Lower", "stone", {2, -0.5f}, {1, 1});
    BazookaHuman& rocket = fire({0, 0});
    EXPECT_GT(ticksUntilGone(rocket.entity().handle(), 60), 0);
    run(1);
    EXPECT_EQ(countNamed("effectBazooka"), 1);
}

TEST_F(BazookaHumanTest, AWireItStrikesIsCutAsItExplodes) {
    Entity& wire = block("Wire", "wire", {2, 0}, {0.05f, 2});
    EntityHandle cut = wire.handle();
    BazookaHuman& rocket = fire({0, 0});
    EntityHandle shot = rocket.entity().handle();
    EXPECT_GT(ticksUntilGone(shot, 60), 0);
    EXPECT_FALSE(cut);
    EXPECT_EQ(countNamed("effectBazooka"), 1);
}

TEST_F(BazookaHumanTest, ItsBlastReachesWhatIsNearOnceAndNotWhatIsFar) {
    block("Wall", "wall", {3, 0}, {0.4f, 6});
    Entity& near = scene.createEntity("Near");
    near.setTag("enemy");
    near.transform().setPosition({2, 1});
    near.addComponent<Body>().setBodyType(BodyType::Kinematic);
    near.addComponent<BoxCollider>().setSize({0.2f, 0.2f});
    part<BoxCollider>(near).setTrigger(true);
    Listener& nearSaw = PhysicsScene::listen(near);
    Entity& far = scene.createEntity("Far");
    far.transform().setPosition({2.5f, 3.5f});
    far.addComponent<Body>().setBodyType(BodyType::Kinematic);
    far.addComponent<BoxCollider>().setTrigger(true);
    Listener& farSaw = PhysicsScene::listen(far);
    fire({0, 1});
    run(60);
    EXPECT_EQ(nearSaw.count("overlap begin", "cir"), 1);
    EXPECT_EQ(nearSaw.count("overlap end", "cir"), 1);  // the blast collapses after its growth
    EXPECT_EQ(farSaw.count("overlap begin", "cir"), 0);
    EXPECT_EQ(countNamed("effectBazooka"), 0);  // gone by now
}

TEST_F(BazookaHumanTest, WithoutItsBlastTemplateItStillEndsAtItsFirstContact) {
    block("Stone", "stone", {2, 0}, {0.4f, 3});
    BazookaHuman& rocket = fire({0, 0});
    rocket.effectBoom = {"Effect/noSuchBlast"};
    EXPECT_GT(ticksUntilGone(rocket.entity().handle(), 60), 0);
    EXPECT_TRUE(holder.children().empty());
}

TEST_F(BazookaHumanTest, ARocketLostOutsideTheLevelIsRemovedQuietlyAfterNineSeconds) {
    BazookaHuman& rocket = fire({0, 0});
    EntityHandle shot = rocket.entity().handle();
    run(1);
    heardSound();
    EXPECT_EQ(ticksUntilGone(shot, 1000), 540);
    EXPECT_FALSE(heardSound());
    EXPECT_TRUE(holder.children().empty());
}

}  // namespace
}  // namespace carom::test
