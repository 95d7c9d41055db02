/*
 * Starts the shared back-and-forth travel with this box's own leg time.
 */
#include "game/objects/box_move1.h"

#include "game/objects/box_move.h"

namespace carom {

void BoxMove1::onStart() { moveBackAndForth(*this, Pos, isVertical, time); }

}  // namespace carom
