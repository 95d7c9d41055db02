#pragma once

#include <string>

namespace carom {

// What a won level earns: the stars, how far the win popup's star bar fills, and the title.
struct StarRating {
    int stars;
    float fill;
    std::string title;
};

// Rates a win from the gun shots spent beyond one per enemy (`extraGunShots`, grenades included)
// and the bazooka shots spent.
StarRating rateLevel(int extraGunShots, int bazookaShots);

}  // namespace carom
