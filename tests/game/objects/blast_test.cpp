/*
 * Checks the components that make blasts: how their circle grows, when they sound, when they are
 * removed and what they touch. A table holds the expected radius and tick counts of each,
 * `blastEntity` builds an entity from a row, and the tests step the scene tick by tick after one
 * `run(1)` for the first frame. The last test uses the game's own crate effect instead, with
 * listeners on the things around it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/circle_collider.h"
#include "game/objects/bullet_face.h"
#include "game/objects/destroy_circle_bullet.h"
#include "game/objects/destroy_effect_bazooka.h"
#include "game/objects/destroy_grenade.h"
#include "game/objects/destroy_obj.h"
#include "game/objects/destroy_tnt.h"
#include "game/objects/effect_bullet.h"
#include "tests/game/objects/effect_scene.h"

namespace carom::test {
namespace {

// One blast component and what its table row promises, in ticks counted from its first frame.
struct BlastCase {
    const char* name;
    bool grownOnChild;  // the circle of the child `cir`, else its own
    // Puts the component on the root; `cir` is the entity that holds the circle, which rows
    // growing their own circle ignore.
    std::function<void(Entity& root, EntityHandle cir)> add;
    float finalRadius;
    int growTicks;
    // Counted from the same first frame as `growTicks`, so DestroyTNT stays 42 - 21 = 21 ticks at
    // full size. Equal values mean the blast goes as its growth ends.
    int goneTicks;
    bool collapses;  // radius back to 0 and capsule off the moment the growth ends
};

// The sound and zero-radius tests pick rows by index (0 DestroyTNT, 1 DestroyGrenade, 3
// DestroyObj), so new rows belong at the end.
const std::vector<BlastCase>& blastCases() {
    static const std::vector<BlastCase> cases = {
        {"DestroyTNT", false, [](Entity& e, EntityHandle) { e.addComponent<DestroyTNT>().maxRadius = 3; }, 3,
         21, 42, false},
        {"DestroyGrenade", false,
         [](Entity& e, EntityHandle) { e.addComponent<DestroyGrenade>().maxRadius = 2; }, 2, 21, 21, false},
        {"DestroyEffectBazooka", true,
         [](Entity& e, EntityHandle cir) {
             auto& blast = e.addComponent<DestroyEffectBazooka>();
             blast.cir = cir;
             // Set before the first tick runs, as are the values in the other rows.
             blast.maxRadius = 1.5f;
         },
         1.5f, 9, 30, true},
        {"DestroyObj", true, [](Entity& e, EntityHandle cir) { e.addComponent<DestroyObj>().cir = cir; }, 1,
         9, 30, true},
        {"DestroyCircleBullet", false,
         [](Entity& e, EntityHandle) { e.addComponent<DestroyCircleBullet>().maxRadius = 2; }, 2, 21, 30,
         false},
        {"EffectBullet", false, [](Entity& e, EntityHandle) { e.addComponent<EffectBullet>().maxRad = 2; }, 2,
         18, 54, false},
        {"BulletFace", false, [](Entity& e, EntityHandle) { e.addComponent<BulletFace>().maxRad = 2; }, 2, 12,
         12, false},
    };
    return cases;
}

class BlastTest : public EffectScene {
protected:
    // A blast entity as the effect templates make one: a kinematic body with a circle of radius 0
    // on the root, or on a child `cir` that also has a capsule.
    Entity& blastEntity(const BlastCase& c) {
        Entity& root = scene.createEntity(c.name);
        Entity& holder = c.grownOnChild ? scene.createEntity("cir", &root) : root;
        holder.addComponent<Body>().setBodyType(BodyType::Kinematic);
        holder.addComponent<CircleCollider>().setRadius(0);
        if (c.grownOnChild) holder.addComponent<CapsuleCollider>();
        // Added last, when the body and the colliders it works on already exist.
        c.add(root, holder.handle());
        return root;
    }
};

TEST_F(BlastTest, EachBlastGrowsToItsRadiusInItsTimeAndEndsOnSchedule) {
    for (const BlastCase& c : blastCases()) {
        Entity& root = blastEntity(c);
        EntityHandle blast = root.handle();
        Entity& holder = c.grownOnChild ? *root.findChild("cir") : root;
        auto& circle = part<CircleCollider>(holder);
        run(1);  // the first frame
        // Starts with the radius at the first frame, so `radius[i]` is the value after i ticks of
        // growth.
        std::vector<float> radius{0};
        for (int i = 1; i <= c.growTicks; ++i) {
            run(1);
            // The handle is tested first because `circle` may not be read once its entity is gone.
            radius.push_back(blast ? circle.radius() : -1);  // -1: removed with its growth
        }
        // The default easing (out-quad) one tick before the end.
        float n = static_cast<float>(c.growTicks);
        // Out-quad is 1 - (1 - t)^2, and at t = (n - 1) / n that leaves 1 - 1 / n^2. For
        // DestroyTNT, n = 21 and the radius is 3 * (1 - 1 / 441), about 2.993. The last entry is
        // not used, since by then the circle may have collapsed or been removed.
        EXPECT_NEAR(radius[radius.size() - 2], c.finalRadius * (1 - 1 / (n * n)), 1e-4) << c.name;
        EXPECT_LT(radius[1], radius[2]) << c.name;
        if (c.collapses) {
            EXPECT_EQ(circle.radius(), 0) << c.name;
            EXPECT_FALSE(part<CapsuleCollider>(holder).enabled()) << c.name;
        } else if (blast) {
            EXPECT_EQ(circle.radius(), c.finalRadius) << c.name;
        }
        int left = c.goneTicks - c.growTicks;
        // Stops one tick short, then takes the last one: with 21 ticks left, the blast must
        // survive 20 and be gone after the next.
        if (left > 0) {
            run(left - 1);
            EXPECT_TRUE(blast) << c.name << " went early";
            if (!c.collapses && blast) {
                EXPECT_EQ(circle.radius(), c.finalRadius) << c.name;
            }
            run(1);
        }
        EXPECT_FALSE(blast) << c.name << " stayed";
        run(1);
    }
}

TEST_F(BlastTest, TheObjectBlastSoundsAfterItsGrowthHasEnded) {
    Entity& root = blastEntity(blastCases()[3]);
    part<DestroyObj>(root).bazookaBoom = {kHitWall};
    run(1);
    // The answer is dropped; only a sound heard in the loop below counts.
    heardEffect();
    int heardAt = -1;
    // Ends at the first tick with a sound; `heardAt` stays -1 if 30 ticks, the blast's whole life,
    // pass in silence.
    for (int i = 1; i <= 30 && heardAt < 0; ++i) {
        run(1);
        if (heardEffect()) heardAt = i;
    }
    EXPECT_EQ(heardAt, 18);  // 0.3 s; the growth ended at 9
}

TEST_F(BlastTest, CrateAndGrenadeBlastsSoundAtTheStartThroughTheirManagers) {
    Entity& tnt = blastEntity(blastCases()[0]);
    part<DestroyTNT>(tnt).TNT = {kHitWall};
    Entity& grenade = blastEntity(blastCases()[1]);
    part<DestroyGrenade>(grenade).grenadeBoom = {kHitWall};
    // Both sounds must come in this single tick, before either circle has grown.
    run(1);
    EXPECT_TRUE(heardSound());
    EXPECT_TRUE(heardEffect());
}

TEST_F(BlastTest, AZeroRadiusBlastTouchesNothingAndStillEnds) {
    // Placed at the blast's centre, where even a small circle would touch it.
    Entity& probe = trigger("Probe", "enemy", {0, 0}, {0.5f, 0.5f});
    Listener& saw = PhysicsScene::listen(probe);
    Entity& root = blastEntity(blastCases()[0]);
    part<DestroyTNT>(root).maxRadius = 0;
    run(1);
    // The same 42 ticks as with radius 3, so the lifetime does not depend on the radius.
    EXPECT_EQ(ticksUntilGone(root.handle(), 100), 42);
    EXPECT_TRUE(saw.seen.empty());
}

TEST_F(BlastTest, ARocketBlastWithoutItsCircleStillEnds) {
    Entity& root = scene.createEntity("Blast");
    // `cir` is left unset and there is no collider at all, yet the end comes at the table's 30
    // ticks.
    root.addComponent<DestroyEffectBazooka>().maxRadius = 2;
    run(1);
    EXPECT_EQ(ticksUntilGone(root.handle(), 100), 30);
}

TEST_F(BlastTest, ACrateBlastReachesEachThingInRangeOnceAndNothingBeyond) {
    Entity& enemy = scene.createEntity("Enemy");
    enemy.setTag("enemy");
    enemy.transform().setPosition({1.5f, 0});
    enemy.addComponent<Body>().setBodyType(BodyType::Kinematic);
    enemy.addComponent<BoxCollider>().setSize({0.3f, 0.3f});
    // A trigger reports overlaps, while the solid crate below reports contacts, hence the two
    // event names checked at the end.
    part<BoxCollider>(enemy).setTrigger(true);
    Listener& enemySaw = PhysicsScene::listen(enemy);
    Entity& crate = scene.createEntity("Crate");
    crate.setTag("tnt");
    crate.transform().setPosition({0, -1.5f});
    // Without gravity the crate stays 1.5 below the blast instead of falling out of reach.
    crate.addComponent<Body>().setGravityScale(0);
    crate.addComponent<BoxCollider>().setSize({0.5f, 0.5f});
    Listener& crateSaw = PhysicsScene::listen(crate);
    Entity& far = trigger("Far", "enemy", {3.5f, 0}, {0.5f, 0.5f});
    far.addComponent<Body>().setBodyType(BodyType::Kinematic);
    Listener& farSaw = PhysicsScene::listen(far);
    EntityHandle blast = spawn("Effect/effectTNT", {0, 0}).handle();
    // Longer than the 42 ticks of a crate blast, so the counts cover its whole life; a growing
    // circle that reported a thing again would make them exceed 1.
    run(60);
    EXPECT_FALSE(blast);
    EXPECT_EQ(enemySaw.count("overlap begin", "effectTNT"), 1);
    EXPECT_EQ(crateSaw.count("contact begin", "effectTNT"), 1);
    EXPECT_TRUE(farSaw.seen.empty());
}

}  // namespace
}  // namespace carom::test
