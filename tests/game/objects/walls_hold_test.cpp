#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/entity.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "game/enemies/parent_enemy.h"
#include "game/player/bullet_human.h"
#include "game/player/human_move.h"
#include "game/save/data_manager.h"
#include "tests/engine/physics/physics_scene.h"
#include "tests/game/flow/game_screen.h"
#include "tests/game/objects/effect_scene.h"

namespace carom::test {
namespace {

// What is thrown, dropped, shot or blown up against the walls, and how.
struct Throw {
    const char* name;
    // A prop template, or "Player" / "Enemy" for a figure killed there.
    const char* what;
    Vec2 at;
    // A prop's starting velocity; a figure's killer comes from this side (x < 0: from the left).
    Vec2 velocity;
    // A figure dies by a blast ("eTNT") rather than by a bullet.
    bool blast = false;
};

// The walls of a level as the levels build them: a floor, two side walls and a thin shelf, 0.4 thick,
// and a box moving up and down. Whatever comes to rest must not lie inside any of them: no body's
// centre, no part of a corpse.
class WallsHold : public EffectScene, public ::testing::WithParamInterface<Throw> {
protected:
    void SetUp() override {
        EffectScene::SetUp();
        // The corpse finds the walls by their layer's name, as in the game.
        assets->settings().applyLayers(scene.layers());
        wall("Ground", "bg", {0, -6.6f}, {9.6f, 2.8f});
        wall("WallLeft", "wall", {-4.3f, 0.4f}, {0.4f, 12});
        wall("WallRight", "wall", {4.3f, 0.4f}, {0.4f, 12});
        wall("Shelf", "wall", {2.1f, -1.0f}, {3.2f, 0.4f});
        moving = &spawn("Prefabs/MovingBox", {-1.6f, -4.6f});
    }

    void wall(const std::string& name, const std::string& tag, Vec2 at, Vec2 size) {
        Entity& e = block(name, tag, at, size);
        e.setLayer(scene.layers().nameToLayer("Wall"));
        walls.push_back(&e);
    }

    // Each wall's box as it stands now, the moving box included.
    struct Box {
        std::string name;
        Vec2 centre, half;
    };
    std::vector<Box> boxes() const {
        std::vector<Box> out;
        for (Entity* w : walls) out.push_back({w->name(), w->transform().position().xy(), part<BoxCollider>(*w).size() / 2});
        Entity* mover = moving->findChild("Box");
        out.push_back({"MovingBox", mover->transform().position().xy(), part<BoxCollider>(*mover).size() / 2});
        return out;
    }

    void expectOutside(Vec2 point, const std::string& what) const {
        constexpr float kSkin = 0.03f;
        for (const Box& b : boxes()) {
            const Vec2 d = point - b.centre;
            const bool inside = std::abs(d.x) < b.half.x - kSkin && std::abs(d.y) < b.half.y - kSkin;
            EXPECT_FALSE(inside) << what << " at (" << point.x << ", " << point.y << ") lies inside " << b.name;
        }
    }

    // A thrown prop that ends on the far side of a wall it started level with went through it.
    void expectNotThrough(Vec2 from, Vec2 to, const std::string& what) const {
        for (const Box& b : boxes()) {
            const Vec2 a = from - b.centre, z = to - b.centre;
            const bool acrossX = std::abs(a.y) < b.half.y && std::abs(z.y) < b.half.y && a.x * z.x < 0;
            const bool acrossY = std::abs(a.x) < b.half.x && std::abs(z.x) < b.half.x && a.y * z.y < 0;
            EXPECT_FALSE(acrossX || acrossY) << what << " went through " << b.name;
        }
    }

    // Every body's centre under `root`, the root's own included (the moving box is a wall itself).
    void expectBodiesOutside(const Entity& root) const {
        if (&root == moving) return;
        if (root.getComponent<Body>() && root.activeInHierarchy())
            expectOutside(root.transform().position().xy(), root.name());
        for (const Entity* child : root.children()) expectBodiesOutside(*child);
    }

    void kill(Entity& figure, const Throw& t) {
        const Vec2 side{t.velocity.x < 0 ? -1.0f : 1.0f, 0};
        const Vec2 from = figure.transform().position().xy() + side * (t.blast ? 1.0f : 2.0f);
        if (t.blast) {
            spawn("Effect/effectTNT", from);
        } else {
            part<BulletHuman>(spawn("Prefabs/BulletHuman", from)).Shoot(side * -1.0f);
        }
    }

    Entity* moving = nullptr;
    std::vector<Entity*> walls;
};

TEST_P(WallsHold, NothingComesToRestInsideAWall) {
    const Throw& t = GetParam();
    const std::string what = t.what;
    if (what == "Enemy") {
        Entity& e = spawn("Prefabs/Enemy", t.at);
        // Facing the killer's side, so the body falls away from it: toward the wall.
        part<ParentEnemy>(e).isMove = t.velocity.x < 0;
        part<ParentEnemy>(e).isIdle = true;
        run(30);
        kill(e, t);
        run(180);
        ASSERT_EQ(countNamed("EnemyCorpse"), 1) << "the enemy never died";
        for (Entity* root : scene.roots()) {
            if (root->name() != "EnemyCorpse") continue;
            const Entity& pivot = *root->findChild("Pivot");
            expectOutside(pivot.transform().transformPoint({0, 1.46f}), "the corpse's head");
            expectOutside(pivot.transform().transformPoint({0, 0.86f}), "the corpse's body");
            expectOutside(pivot.transform().transformPoint({0, 0.1f}), "the corpse's feet");
        }
        for (Entity* root : scene.roots()) expectBodiesOutside(*root);
        return;
    }
    Entity& thrown = spawn(what == "Player" ? "Prefabs/Player" : t.what, t.at);
    if (what == "Player") {
        run(30);
        kill(thrown, t);
        run(30);
        ASSERT_TRUE(part<HumanMove>(thrown).dead()) << "the player never died";
    } else if (Body* body = thrown.getComponent<Body>()) {
        body->setVelocity(t.velocity);
    }
    run(240);
    for (Entity* root : scene.roots()) expectBodiesOutside(*root);
    if (what != "Player") expectNotThrough(t.at, thrown.transform().position().xy(), what);
}

INSTANTIATE_TEST_SUITE_P(
    Throws, WallsHold,
    ::testing::Values(
        Throw{"EnemyShotBesideTheRightWall", "Enemy", {3.3f, -4.38f}, {-1, 0}},
        Throw{"EnemyShotBesideTheLeftWall", "Enemy", {-3.3f, -4.38f}, {1, 0}},
        Throw{"EnemyBlownUpOnTheShelfByTheWall", "Enemy", {3.4f, -0.0f}, {-1, 0}, true},
        Throw{"EnemyBlownUpBesideTheLeftWall", "Enemy", {-3.4f, -4.38f}, {1, 0}, true},
        Throw{"PlayerBlownUpAgainstTheRightWall", "Player", {3.5f, -4.38f}, {-1, 0}, true},
        Throw{"PlayerBlownUpOnTheShelf", "Player", {3.3f, -0.2f}, {-1, 0}, true},
        Throw{"PlayerBlownUpAgainstTheMovingBox", "Player", {-0.6f, -4.38f}, {1, 0}, true},
        Throw{"BoxIntoTheRightWall", "Prefabs/Box", {2.5f, -4.6f}, {30, 0}},
        Throw{"StoneIntoTheLeftWall", "Prefabs/Stone", {-2.5f, -4.6f}, {-30, 0}},
        Throw{"StoneDownOntoTheShelf", "Prefabs/Stone", {2.1f, 6.0f}, {0, -30}},
        Throw{"ItemIntoTheRightWall", "Prefabs/Item", {2.5f, -4.6f}, {40, 5}},
        Throw{"ItemDownOntoTheShelf", "Prefabs/Item", {1.5f, 6.0f}, {0, -40}},
        Throw{"ItemIntoTheMovingBox", "Prefabs/Item", {1.0f, -4.6f}, {-90, 0}},
        Throw{"CrateIntoTheMovingBox", "Prefabs/TNT1", {1.0f, -4.6f}, {-30, 0}},
        Throw{"CrateDownOntoTheFloor", "Prefabs/TNT1", {0.5f, 6.0f}, {0, -30}}),
    [](const auto& param) { return std::string(param.param.name); });

// The levels' own solutions: each fallen enemy lies in the open, clear of the level's walls.
TEST(WallsHoldInLevels, EveryCorpseOfEverySolutionLiesClearOfTheWalls) {
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        GameScreen g;
        DataManager::setCurrentLevel(n);
        g.start({.replay = solutionOf(n)});
        g.ticks(400);
        ASSERT_EQ(g.level()->outcome(), LevelPlayer::Outcome::Won);
        std::vector<const Entity*> walls;
        for (const Entity* e : g.level()->entity().children())
            if ((e->compareTag("wall") || e->compareTag("bg")) && e->getComponent<BoxCollider>()) walls.push_back(e);
        int corpses = 0;
        for (const Entity* e : g.level()->entity().children()) {
            if (e->name() != "EnemyCorpse") continue;
            ++corpses;
            const Entity& pivot = *e->findChild("Pivot");
            for (float along : {0.1f, 0.86f, 1.46f}) {
                const Vec2 p = pivot.transform().transformPoint({0, along});
                for (const Entity* w : walls) {
                    const Vec2 d = p - w->transform().position().xy();
                    const Vec2 half = part<BoxCollider>(*w).size() / 2;
                    EXPECT_FALSE(std::abs(d.x) < half.x && std::abs(d.y) < half.y)
                        << "a corpse's point " << along << " up its body lies inside " << w->name();
                }
            }
        }
        EXPECT_EQ(corpses, g.level()->sumEnemy);
    }
}

}  // namespace
}  // namespace carom::test
