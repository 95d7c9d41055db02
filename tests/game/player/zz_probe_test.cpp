/*
 * Prints the player's height, then the head's position and the torso's rotation at every 15th of
 * the 180 ticks after a deadly hit, without checking any value.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "tests/game/player/player_scene.h"
namespace carom::test {
class Probe : public PlayerScene {};
TEST_F(Probe, Ragdoll) {
    run(10);
    std::printf("root %f head %f\n", player->transform().position().y, worldOf("Head").y);
    trigger("Deadly1", "bulletEnemy", player->transform().position().xy(), {0.3f, 0.3f});
    for (int i = 0; i < 180; ++i) {
        run(1);
        if (i % 15 == 0) std::printf("t%d head %f %f torso rot %f\n", i, worldOf("Head").x, worldOf("Head").y, at("Torso").transform().rotation());
    }
}
}
