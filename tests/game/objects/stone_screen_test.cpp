#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/entity.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "game/audio/sound_manager.h"
#include "tests/game/flow/game_screen.h"

namespace carom::test {
namespace {

// A stone on level 1 of the real game screen, set on a ledge high above the play.
class LedgeStone {
public:
    explicit LedgeStone(GameScreen& game) : game_(game) {
        Entity& level = game.level()->entity();
        Entity& ledge = game.scene().createEntity("Ledge", &level);
        ledge.setTag("wall");
        ledge.transform().setPosition(Vec2{0, 2.5f});
        ledge.addComponent<BoxCollider>().setSize({2, 0.4f});
        stone_ = Assets::current()->instantiate(game.scene(), "Prefabs/Stone", &level);
        land();  // the first contact, where the level sets it down
    }
    // Lifts the stone a little above the ledge and lets it land: whether a one-shot sounded.
    bool land() {
        stone_->transform().setPosition(Vec2{0, 3.2f});
        stone_->getComponent<Body>()->setVelocity({0, 0});
        AudioSource* shots = SoundManager::instance->audioSource->getComponent<AudioSource>();
        shots->stop();
        bool heard = false;
        for (int i = 0; i < 30; ++i) {
            game_.ticks(1);
            heard = heard || shots->isPlaying();  // the click is shorter than the wait
        }
        return heard;
    }

private:
    GameScreen& game_;
    Entity* stone_ = nullptr;
};

TEST(StoneOnScreen, AStoneIsSilentWhileTheLevelIsDecidedOrAMoveButtonHeld) {
    const struct {
        const char* name;
        std::function<void(GameScreen&)> quiet;
        // The recorded win comes too soon for a sounding landing before it.
        bool soundsBefore = true;
    } cases[] = {
        {"move key held",
         [](GameScreen& game) {
             game.key(Key::Left, true);
             game.ticks(2);
         }},
        {"level won",
         [](GameScreen& game) {
             ASSERT_TRUE(game.runUntilDecided(400));
             game.seconds(3);
             ASSERT_TRUE(game.screen().isWin);
         },
         false},
        {"level lost", [](GameScreen& game) { game.screen().isLose = true; }},
    };
    for (const auto& c : cases) {
        GameScreen game;
        game.start({.replay = std::string(c.name) == "level won" ? solutionOf(1) : std::string()});
        ASSERT_FALSE(::testing::Test::HasFatalFailure()) << c.name;
        LedgeStone stone(game);
        if (c.soundsBefore) {
            EXPECT_TRUE(stone.land()) << c.name << ": a second landing sounds";
        }
        c.quiet(game);
        ASSERT_FALSE(::testing::Test::HasFatalFailure()) << c.name;
        EXPECT_FALSE(stone.land()) << c.name;
    }
}

TEST(StoneOnScreen, LettingGoOfTheMoveKeyGivesTheStoneItsSoundBack) {
    GameScreen game;
    game.start();
    LedgeStone stone(game);
    game.key(Key::Left, true);
    game.ticks(2);
    ASSERT_TRUE(game.screen().isMove);
    EXPECT_FALSE(stone.land());
    game.key(Key::Left, false);
    game.seconds(0.5f);
    ASSERT_FALSE(game.screen().isMove);
    EXPECT_TRUE(stone.land());
}

}  // namespace
}  // namespace carom::test
