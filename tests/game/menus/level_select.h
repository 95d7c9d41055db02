#pragma once

#include <string>

#include "engine/core/math.h"
#include "tests/game/flow/game_screen.h"

namespace carom {

class Entity;
class LevelRowCellView;
class RecycledList;

namespace test {

// The level-select screen of the game screen, as a player finds it.
namespace select {

inline constexpr const char* kScreen = "MainHome/Canvas/containerSelect";
inline constexpr const char* kBack = "MainHome/Canvas/containerSelect/Header/Back";
inline constexpr const char* kList = "MainHome/Canvas/containerSelect/List";
inline constexpr const char* kTextComplete = "MainHome/Canvas/containerSelect/Totals/Passed/textComplete";
inline constexpr const char* kTextStar = "MainHome/Canvas/containerSelect/Totals/Stars/textStar";

// Opens the screen through the game screen and waits out the fade.
void open(GameScreen& game);
RecycledList& rows(GameScreen& game);
// The cell of level `level` in view, or nullptr.
LevelRowCellView* cell(GameScreen& game, int level);
// The middle of an entity's rectangle, as a screen point (pixels, y downwards).
Vec2 middleOf(const Entity& widget);
// A tap on the middle of the cell's button, then the fade's time.
void tapCell(GameScreen& game, int level);
// A press and release of a key, then a tick.
void press(GameScreen& game, Key key);

}  // namespace select
}  // namespace test
}  // namespace carom
