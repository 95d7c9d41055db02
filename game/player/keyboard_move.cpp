/*
 * Acts only when an arrow key changes state, so a held key gives one call rather than one a frame.
 */
#include "game/player/keyboard_move.h"

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "game/flow/game_pause.h"
#include "game/flow/main_home_scene.h"
#include "game/player/human_move.h"

namespace carom {
namespace {

// The direct path tests dead() itself because HumanMove's move handlers do not.
void walk(bool left) {
    if (MainHomeScene* screen = MainHomeScene::instance) {
        if (left)
            screen->MoveLeft();
        else
            screen->MoveRight();
    } else if (HumanMove* man = HumanMove::instance; man && !man->dead()) {
        if (left)
            man->OnMoveLeft();
        else
            man->OnMoveRight();
    }
}

void stop() {
    if (MainHomeScene* screen = MainHomeScene::instance)
        screen->MoveUp();
    else if (HumanMove* man = HumanMove::instance; man && !man->dead())
        man->OnMoveUp();
}

}  // namespace

void KeyboardMove::onUpdate() {
    const Input* input = scene().findSystem<Input>();
    if (!input) return;
    const bool left = input->keyHeld(Key::Left), right = input->keyHeld(Key::Right);
    if (left == left_ && right == right_) return;
    // A fresh press picks the direction: with left held, pressing right makes newLeft false and
    // walks right, and releasing right walks left again.
    const bool newLeft = left && !left_, newRight = right && !right_;
    left_ = left;
    right_ = right;
    // No walk starts while time stands still or the menu, a popup or a fade is over the level.
    const MainHomeScene* screen = MainHomeScene::instance;
    // Holds back only the start of a walk; letting both keys go still stops the character.
    const bool blocked = Games::GamePause::gamePaused() || (screen && screen->playBlocked());
    if (!left && !right)
        stop();
    else if (!blocked)
        walk(newLeft || newRight ? newLeft : left);
}

}  // namespace carom
