/*
 * Maps spent shots to one of four fixed ratings, branching on extra gun shots first.
 */
#include "game/flow/star_rating.h"

namespace carom {

namespace {
const StarRating kThree{3, 1.0f, "Fantastic!"};
const StarRating kTwo{2, 0.7f, "Awesome!"};
const StarRating kOne{1, 0.35f, "So good!"};
const StarRating kNone{0, 0.0f, "Complete!"};
}  // namespace

StarRating rateLevel(int extraGunShots, int bazookaShots) {
    // Three extra gun shots cap the win at one star: (3, 0) gives one, (3, 1) none.
    if (extraGunShots >= 3) return bazookaShots == 0 ? kOne : kNone;
    if (extraGunShots >= 1) return bazookaShots <= 1 ? kTwo : kOne;
    if (bazookaShots <= 1) return kThree;
    if (bazookaShots == 2) return kTwo;
    if (bazookaShots <= 4) return kOne;
    return kNone;
}

}  // namespace carom
