/*
 * Drops, strikes and shoots the game's boxes, bricks and wooden boxes, and checks which hits break
 * them, how soon, and what debris is left. A prop is set on a shelf, a tagged striker or a real
 * bullet is sent at it, and its handle turns false once it is removed. The wooden-box tests add a
 * wire and sounds, and measure the ticks from contact to removal. Debris and shelves are found by
 * name among the scene's roots, so tests that loop must clear up after each pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/entity.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "game/enemies/bullet_enemy.h"
#include "game/objects/box.h"
#include "game/objects/effect_box_wood.h"
#include "game/objects/effect_box_wood1.h"
#include "game/player/bullet_human.h"
#include "tests/engine/physics/physics_scene.h"
#include "tests/game/objects/effect_scene.h"

namespace carom::test {
namespace {

class BreakablesTest : public EffectScene {
protected:
    // A weightless body with the tag, moving at `velocity`: a bullet, a crate, another box, a blast.
    Entity& striker(const std::string& tag, Vec2 at, Vec2 velocity) {
        Entity& e = scene.createEntity(tag);
        e.setTag(tag);
        e.transform().setPosition(at);
        auto& body = e.addComponent<Body>();
        // Without gravity the striker flies level and meets the prop at the height it was placed.
        body.setGravityScale(0);
        body.setMass(0.1f);
        body.setVelocity(velocity);
        e.addComponent<BoxCollider>().setSize({0.3f, 0.3f});
        return e;
    }
    // The template at `at`, standing on a shelf (a "wall") so that it rests where it is.
    Entity& onShelf(const std::string& path, Vec2 at, float halfHeight) {
        // The shelf is 0.5 thick, so its top lies exactly at the prop's base: for a prop at y 0
        // with half height 0.5, the shelf is centred at -0.75 and its top is at -0.5.
        block("Shelf", "wall", {at.x, at.y - halfHeight - 0.25f}, {3, 0.5f});
        Entity& prop = spawn(path, at);
        // Lets the prop meet the shelf before anything strikes it.
        run(2);
        return prop;
    }
    // The one entity named `name`, or nullptr (a failure when there are several).
    Entity* onlyNamed(const std::string& name) {
        std::vector<Entity*> found;
        // Looks at roots only and skips those already being removed, so debris destroyed a moment
        // ago is not counted twice.
        for (Entity* root : scene.roots())
            if (root->name() == name && !root->removing()) found.push_back(root);
        // Not fatal: with several matches the test is marked failed and the first one is still
        // returned.
        EXPECT_LE(found.size(), 1u) << name;
        return found.empty() ? nullptr : found.front();
    }
};

TEST_F(BreakablesTest, ABoxBreaksOnLandingAfterFallingItsMaxHeight) {
    const struct {
        float fall;  // from its first-frame height to where it rests on the ground
        // A fall of exactly `MaxHeight`, 2.0, already breaks the box, while 1.9 does not.
        bool breaks;
    } cases[] = {{1.9f, false}, {2.0f, true}, {3.5f, true}, {0.5f, false}};
    float x = -9;
    for (const auto& c : cases) {
        // Each case gets its own ground 2 wide, 3 apart, so boxes left from earlier cases are out
        // of the way.
        x += 3;
        block("Ground", "bg", {x, -0.5f}, {2, 1});
        // The ground's top is at y 0 and the box rests with its centre at 0.5, so starting at 0.5
        // + fall makes it drop just that far.
        Entity& box = spawn("Prefabs/Box", {x, 0.5f + c.fall});
        part<Box>(box).MaxHeight = 2;
        EntityHandle h = box.handle();
        run(60);
        EXPECT_EQ(!h, c.breaks) << "fall " << c.fall;
        if (h) {
            // A box that survives keeps the measured height of its fall in `dist`.
            EXPECT_NEAR(part<Box>(box).dist, c.fall, 0.02f) << "fall " << c.fall;
        }
    }
}

TEST_F(BreakablesTest, ABoxStruckByABulletACrateAnotherBoxOrOtherBreaksAtOnceWhateverTheSpeed) {
    const char* breakers[] = {"bullet", "tnt", "box", "other"};
    for (const char* tag : breakers) {
        // A crawl and a fast hit, to show that the tag decides and not the force of the blow.
        for (float speed : {0.3f, 12.0f}) {
            Entity& box = onShelf("Prefabs/Box", {0, 0}, 0.5f);
            EntityHandle h = box.handle();
            Entity& s = striker(tag, {-0.7f, 0}, {speed, 0});
            int ticks = 0;
            // The limit keeps a box that never breaks from hanging the test; at 0.3 units a second
            // the slow striker needs several ticks just to arrive.
            while (h && ticks < 120) {
                run(1);
                ++ticks;
            }
            EXPECT_FALSE(h) << tag << " at " << speed;
            Entity* debris = onlyNamed("effectBox");
            ASSERT_NE(debris, nullptr) << tag << " at " << speed;
            EXPECT_NEAR(debris->transform().position().x, 0, 0.05f) << tag;
            // The debris lies straight, even though the blow may have turned the box.
            EXPECT_EQ(debris->transform().rotation(), 0) << tag;
            // Debris, striker and shelf all go before the next pass, or `onlyNamed` would find two
            // heaps and a new shelf would land on the old one.
            scene.destroy(*debris);
            scene.destroy(s);
            for (Entity* root : scene.roots())
                if (root->name() == "Shelf") scene.destroy(*root);
            run(1);
        }
    }
}

TEST_F(BreakablesTest, WallsEnemiesAndThePlayerLeaveABoxWhole) {
    for (const char* tag : {"wall", "enemy", "player", "stone"}) {
        Entity& box = onShelf("Prefabs/Box", {0, 0}, 0.5f);
        // Much faster than the 0.3 that is enough for a breaking tag, so it is the tag that spares
        // the box.
        Entity& s = striker(tag, {-0.7f, 0}, {8, 0});
        run(30);
        EXPECT_TRUE(box.handle()) << tag;
        scene.destroy(box);
        scene.destroy(s);
        for (Entity* root : scene.roots())
            if (root->name() == "Shelf") scene.destroy(*root);
        run(1);
    }
    // No debris is cleared in the loop, so heaps still lying there from any pass would be counted
    // here.
    EXPECT_EQ(countNamed("effectBox"), 0);
}

TEST_F(BreakablesTest, APlayersBulletPassesIntoABrickAndBreaksIt) {
    EntityHandle brick = onShelf("Prefabs/Brick", {0, 0}, 0.25f).handle();
    Entity& bullet = spawn("Prefabs/BulletHuman", {-2, 0});
    part<BulletHuman>(bullet).Shoot({1, 0});
    EntityHandle b = bullet.handle();
    int ticks = 0;
    while (brick && ticks < 30) {
        run(1);
        ++ticks;
        // The bullet may be removed on the way, so its body is read only while its handle holds.
        if (b) {
            // A solid brick would throw the bullet back and turn its x velocity negative; checking
            // at each tick catches even a brief bounce.
            EXPECT_GT(part<Body>(bullet).velocity().x, 0) << "the bullet turned back at tick " << ticks;
        }
    }
    EXPECT_FALSE(brick);
    Entity* debris = onlyNamed("Fx_StoneBoom");
    ASSERT_NE(debris, nullptr);
    EXPECT_NEAR(debris->transform().position().x, 0, 0.05f);
}

TEST_F(BreakablesTest, ABlastOrAnEnemyBulletBreaksABrickAndTheEnemyBulletGoesWithIt) {
    for (const char* tag : {"boom", "bulletEnemy"}) {
        EntityHandle brick = onShelf("Prefabs/Brick", {0, 0}, 0.25f).handle();
        Entity& s = striker(tag, {-1, 0}, {10, 0});
        // Taken before the run, because an enemy bullet is removed along with the brick.
        EntityHandle h = s.handle();
        run(10);
        EXPECT_FALSE(brick) << tag;
        // The blast outlives the brick and only the enemy bullet goes, which is why the striker is
        // destroyed below only if it is still there.
        EXPECT_EQ(!h, std::string(tag) == "bulletEnemy") << tag;
        Entity* debris = onlyNamed("Fx_StoneBoom");
        ASSERT_NE(debris, nullptr) << tag;
        scene.destroy(*debris);
        if (h) scene.destroy(s);
        for (Entity* root : scene.roots())
            if (root->name() == "Shelf") scene.destroy(*root);
        run(1);
    }
}

// The same outcome as with the tagged striker, but with the game's own bullet template and its
// `Shoot`.
TEST_F(BreakablesTest, TheGamesEnemyBulletBreaksABrick) {
    EntityHandle brick = onShelf("Prefabs/Brick", {0, 0}, 0.25f).handle();
    Entity& bullet = spawn("Prefabs/BulletEnemy", {-2.5f, 0});
    part<BulletEnemy>(bullet).Shoot({1, 0});
    EntityHandle b = bullet.handle();
    run(20);
    EXPECT_FALSE(brick);
    EXPECT_FALSE(b);
    EXPECT_EQ(countNamed("Fx_StoneBoom"), 1);
}

// Adds what only wooden boxes have: a wire that may be hidden and a delay before some breaks.
class WoodBoxTest : public BreakablesTest {
protected:
    // A wooden box of `path` on a shelf with a wire hanging from it and its breaking sound set.
    Entity& woodBox(const std::string& path) {
        Entity& box = onShelf(path, {0, 0}, 0.5f);
        wire = &scene.createEntity("Wire");
        // Whichever of the two components the template carries gets the same wire, flag and sound,
        // so one helper serves both boxes.
        if (auto* w = box.getComponent<EffectBoxWood>()) {
            w->wires = wire->handle();
            w->isWire = true;
            w->breakSound = {kHitWall};
        }
        if (auto* w = box.getComponent<EffectBoxWood1>()) {
            w->wires = wire->handle();
            w->isWire = true;
            w->breakSound = {kHitWall};
        }
        // Both answers are dropped, so that what a test hears later comes from the break and not
        // from the setting up.
        heardSound();
        heardEffect();
        return box;
    }
    // A striker that notes its contacts, coming at the box from the left.
    Listener& strike(const std::string& tag) {
        Entity& s = striker(tag, {-0.7f, 0}, {4, 0});
        return s.addComponent<Listener>();
    }
    // Ticks from the striker's first contact to the box's removal, or -1 if the box stays 60 ticks.
    int ticksFromContactToBreak(Entity& box, const Listener& seen) {
        if (ticksUntilGone(box.handle(), 60) < 0) return -1;
        // The current tick is the one in which the box went: a contact at tick 12 and a removal at
        // 18 give 6, and 0 means both fell in the same tick.
        return static_cast<int>(scene.time().tickCount() - seen.first("contact begin").tick);
    }
    // Keeps the "Audio" root, which the next pass still needs for its sounds, and runs a tick so
    // that the removals are done before new entities are made.
    void clear() {
        for (Entity* root : scene.roots())
            if (root->name() != "Audio") scene.destroy(*root);
        run(1);
    }

    // The wire of the latest `woodBox` call; `clear` destroys it, so look at it before clearing.
    Entity* wire = nullptr;
};

TEST_F(WoodBoxTest, ABulletBreaksAWoodBoxAtOnceAndHidesItsWiresABlastLaterAndKeepsThem) {
    const struct {
        // "eTNT" is a blast's tag here; its 6 ticks are a tenth of a second.
        const char* tag;
        bool wireHidden;
        int delayTicks;
    } cases[] = {{"bullet", true, 0}, {"eTNT", false, 6}};
    for (const auto& c : cases) {
        Entity& box = woodBox("Prefabs/WoodBox");
        Listener& seen = strike(c.tag);
        EXPECT_EQ(ticksFromContactToBreak(box, seen), c.delayTicks) << c.tag;
        EXPECT_EQ(!wire->activeSelf(), c.wireHidden) << c.tag;
        EXPECT_TRUE(heardSound()) << c.tag;
        EXPECT_EQ(countNamed("Fx_box"), 1) << c.tag;
        clear();
    }
}

TEST_F(WoodBoxTest, ABulletDuringAPendingBlastBreakBreaksTheBoxOnce) {
    EntityHandle box = woodBox("Prefabs/WoodBox").handle();
    Listener& blast = strike("eTNT");
    while (blast.count("contact begin") == 0) run(1);
    // The bullet's left edge starts at 0.62 - 0.15 = 0.47, right at the box's side, so it strikes
    // within the two ticks run next, well inside the blast's six.
    striker("bullet", {0.62f, 0}, {-6, 0});
    run(2);
    EXPECT_FALSE(box) << "the bullet breaks it before the blast's tenth of a second";
    // Runs past the moment the blast's own break was due; a second break would leave a second
    // heap.
    run(20);
    EXPECT_EQ(countNamed("Fx_box"), 1);
}

TEST_F(WoodBoxTest, TheSecondWoodBoxBreaksATenthOfASecondAfterABulletOrACrate) {
    const struct {
        const char* tag;
        // Lets a "tnt" striker break this box. A bullet breaks it without the flag, and an "eTNT"
        // blast does not even with it.
        bool isTNT;
        int delayTicks;  // -1: stays whole
        bool wireHidden;
        bool sound;
    } cases[] = {
        {"bullet", false, 6, true, true},
        {"tnt", true, 6, false, false},
        {"tnt", false, -1, false, false},
        {"eTNT", true, -1, false, false},
    };
    for (const auto& c : cases) {
        Entity& box = woodBox("Prefabs/WoodBox1");
        part<EffectBoxWood1>(box).isTNT = c.isTNT;
        Listener& seen = strike(c.tag);
        EXPECT_EQ(ticksFromContactToBreak(box, seen), c.delayTicks) << c.tag << " isTNT " << c.isTNT;
        // Only the bullet hides the wire; a crate breaks the box and leaves it showing.
        EXPECT_EQ(!wire->activeSelf(), c.wireHidden) << c.tag;
        // This box is heard through `heardEffect`, where the first wooden box is heard through
        // `heardSound`.
        EXPECT_EQ(heardEffect(), c.sound) << c.tag;
        EXPECT_EQ(countNamed("effectBox"), c.delayTicks < 0 ? 0 : 1) << c.tag;
        clear();
    }
}

// A bullet and a crate striking in the same tick leave one heap of debris.
TEST_F(WoodBoxTest, TheSecondWoodBoxStruckTwiceInOneTickBreaksOnce) {
    EntityHandle box = woodBox("Prefabs/WoodBox1").handle();
    // Without the flag the crate would not count, and only the bullet would be tested.
    part<EffectBoxWood1>(*box.get()).isTNT = true;
    // Mirrors the crate below in distance and speed, so that both arrive in the same tick.
    striker("bullet", {-0.9f, 0}, {6, 0});
    striker("tnt", {0.9f, 0}, {-6, 0});
    run(30);
    EXPECT_FALSE(box);
    EXPECT_EQ(countNamed("effectBox"), 1);
}

// A box whose data leaves out its wires and debris place still breaks, where it stands.
TEST_F(WoodBoxTest, WoodBoxesWithoutWiresOrPlaceBreakWhereTheyStand) {
    for (const char* path : {"Prefabs/WoodBox", "Prefabs/WoodBox1"}) {
        Entity& box = onShelf(path, {1.5f, 0}, 0.5f);
        EntityHandle h = box.handle();
        if (auto* w = box.getComponent<EffectBoxWood>()) {
            w->Pos = {};
            // The flag says there is a wire although this test hangs none, so the break has to
            // cope with the missing entity.
            w->isWire = true;
        }
        if (auto* w = box.getComponent<EffectBoxWood1>()) {
            w->Pos = {};
            w->isWire = true;
        }
        // The second box ignores this blast, so the bullet from the other side is there to break
        // it; the first box yields to either.
        striker("eTNT", {0.8f, 0}, {4, 0});
        striker("bullet", {2.2f, 0}, {-4, 0});
        run(30);
        EXPECT_FALSE(h) << path;
        Entity* debris = onlyNamed(std::string(path) == "Prefabs/WoodBox" ? "Fx_box" : "effectBox");
        ASSERT_NE(debris, nullptr) << path;
        // The box stands at 1.5 and not at the origin, so debris dropped at a default position of
        // 0 would fail here.
        EXPECT_NEAR(debris->transform().position().x, 1.5f, 0.1f) << path;
        clear();
    }
}

}  // namespace
}  // namespace carom::test
