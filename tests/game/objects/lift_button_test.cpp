#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/core/entity.h"
#include "engine/core/transform.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "game/objects/button_control.h"
#include "game/objects/elevator.h"
#include "tests/engine/physics/physics_scene.h"
#include "tests/game/flow/game_screen.h"

namespace carom::test {
namespace {

// Level 1 with its enemy taken away (so nothing shoots at the walking player) and a prop of ours
// set into it. The player stands on the step, whose top is at y = -3 and right edge at x = -1.7.
class PropsInLevel : public ::testing::Test {
protected:
    static constexpr float kStepTop = -3.0f;

    void SetUp() override {
        g.start();
        Entity& level = g.level()->entity();
        if (Entity* enemy = level.findChild("Enemy1")) g.scene().destroy(*enemy);
        player = level.findChild("Player");
        ASSERT_NE(player, nullptr);
        g.log.clear();  // the start writes lines of its own
    }

    Entity& place(const std::string& path, Vec2 at) {
        Entity* e = Assets::current()->instantiate(g.scene(), path, &g.level()->entity());
        if (!e) throw std::runtime_error("no template " + path);
        e->transform().setPosition(at);
        return *e;
    }

    // Holds the arrow key until the player has walked past x (or gives up after `limit` ticks).
    void walkRightTo(float x, int limit = 180) {
        g.key(Key::Right, true);
        for (int t = 0; t < limit && playerAt().x < x; ++t) g.ticks(1);
        g.key(Key::Right, false);
    }
    void walkLeftTo(float x, int limit = 180) {
        g.key(Key::Left, true);
        for (int t = 0; t < limit && playerAt().x > x; ++t) g.ticks(1);
        g.key(Key::Left, false);
    }
    Vec2 playerAt() const { return player->transform().position().xy(); }

    GameScreen g;
    Entity* player = nullptr;
};

TEST_F(PropsInLevel, ALiftCarriesThePlayerAndStopsWhenThePlayerReachesItsPost) {
    // The deck, flush with the step, waits 1.5 s at the bottom and then rises 3 units in 3 s.
    Entity& lift = place("Prefabs/Lift", {-0.6f, kStepTop - 0.125f});
    Entity& deck = *lift.findChild("Deck");
    walkRightTo(-1.2f);
    g.ticks(10);
    ASSERT_EQ(player->parent(), &deck);  // riding
    EXPECT_TRUE(g.log.contains("tess"));
    EXPECT_NEAR(deck.transform().position().y, kStepTop - 0.125f, 1e-4f);  // still waiting

    g.seconds(1.5f);
    const Vec2 riding = playerAt();
    const float deckBefore = deck.transform().position().y;
    g.seconds(1);
    const float rise = deck.transform().position().y - deckBefore;
    EXPECT_GT(rise, 0.5f);
    EXPECT_NEAR(playerAt().y - riding.y, rise, 0.02f);
    EXPECT_NEAR(playerAt().x, riding.x, 0.02f);

    walkRightTo(0.0f);  // into the post at the deck's right end
    ASSERT_FALSE(part<Animator>(lift).enabled());
    const float stopped = deck.transform().position().y;
    g.seconds(3);
    EXPECT_EQ(deck.transform().position().y, stopped);
    EXPECT_NEAR(playerAt().y, stopped + 0.125f + 0.82f, 0.1f);  // still standing on it
}

TEST_F(PropsInLevel, ALiftLetsGoOfWhatLeavesItUnderItsOwnRoot) {
    Entity& lift = place("Prefabs/Lift", {-0.6f, kStepTop - 0.125f});
    walkRightTo(-1.2f);
    g.ticks(10);
    ASSERT_EQ(player->parent(), lift.findChild("Deck"));
    walkLeftTo(-2.6f);
    g.ticks(10);
    EXPECT_EQ(player->parent(), &lift);
    EXPECT_TRUE(g.log.contains("Thoat ra"));
    EXPECT_TRUE(part<Animator>(lift).enabled());  // the player never reached the post
}

// A pressure button on the step, its door 2.5 units to its right.
struct ButtonCase {
    const char* name;
    bool boxOnButton;
};

class PressureButton : public PropsInLevel, public ::testing::WithParamInterface<ButtonCase> {
protected:
    float height() { return button->transform().localScale().y; }
    float doorAt() { return slab->transform().position().y; }

    Entity* button = nullptr;
    Entity* slab = nullptr;
};

TEST_P(PressureButton, ThePlayerPressesItDownAndStartsTheDoorUnlessABoxLiesOnIt) {
    const bool boxOnButton = GetParam().boxOnButton;
    Entity& root = place("Prefabs/PressureButton", {-2.1f, kStepTop});
    button = root.findChild("Button");
    slab = root.findChild("Door")->findChild("Slab");
    Animator& door = part<Animator>(*root.findChild("Door"));
    if (boxOnButton) {
        Entity& box = g.scene().createEntity("Crate", &g.level()->entity());
        box.setTag("box");
        box.transform().setPosition({-1.85f, kStepTop + 0.3f});
        box.addComponent<Body>();
        box.addComponent<BoxCollider>().setSize({0.5f, 0.5f});
    }
    g.ticks(30);
    EXPECT_EQ(door.speed, 0.0f);
    EXPECT_EQ(part<ButtonControl>(*button).isBox, boxOnButton);
    EXPECT_NEAR(height(), 0.26f, 1e-6f);
    const float closed = doorAt();

    walkRightTo(-2.4f);
    g.seconds(1);
    EXPECT_NEAR(height(), 0.15f, 1e-6f);  // pressed down either way
    const float moved = doorAt() - closed;
    if (boxOnButton) {
        EXPECT_EQ(door.speed, 0.0f);
        EXPECT_EQ(moved, 0.0f);
    } else {
        EXPECT_EQ(door.speed, 0.5f);
        EXPECT_GT(moved, 0.5f);
    }

    walkLeftTo(-3.5f);
    EXPECT_NEAR(height(), 0.26f, 1e-6f);
    EXPECT_EQ(door.speed, 0.0f);
    const float left = doorAt();
    g.seconds(1);
    EXPECT_EQ(doorAt(), left);  // stopped where it was
}

INSTANTIATE_TEST_SUITE_P(Cases, PressureButton,
                         ::testing::Values(ButtonCase{"Free", false}, ButtonCase{"BoxOnIt", true}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace carom::test
