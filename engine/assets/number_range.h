#pragma once

#include <limits>
#include <type_traits>
#include <vector>

#include "engine/assets/field_io.h"
#include "engine/core/math.h"

namespace carom {

// The numbers a field accepts. `what` names them in the error: "expected a count of at least 0,
// got -2", "expected a coordinate from -100000 to 100000, got 1e+20".
struct NumberRange {
    double min;
    double max;
    const char* what;
};

inline constexpr double kNoUpperBound = std::numeric_limits<double>::infinity();

// How many of something there are (enemies, shots, bounces left). A negative count means nothing
// to the game, and its arithmetic on one (a count below the int's bottom, decremented) overflows.
inline constexpr NumberRange kCount{0, kNoUpperBound, "a count"};

// Box2D is made for objects of centimetres to metres in a world of a few kilometres. Up to 100 km
// from the origin a float still resolves under a centimetre. Farther out contacts jitter, and a
// ray cast a few metres long rounds to zero length, which trips one of Box2D's asserts (they are
// on in the release build we link): an enemy placed at x = -2147483648 aborts the game with its
// first sight line. So world units stay within this.
inline constexpr double kWorldLimit = 1e5;
inline constexpr NumberRange kCoordinate{-kWorldLimit, kWorldLimit, "a coordinate"};
inline constexpr NumberRange kLength{0, kWorldLimit, "a length"};
// Scales multiply collider sizes. A size of kWorldLimit scaled by this stays at 1e7 m, a thousand
// times below the 1e10 m at which Box2D's time-of-impact solver asserts. The game's own scales
// lie between 0 and 1.
inline constexpr double kScaleLimit = 100;
inline constexpr NumberRange kScale{-kScaleLimit, kScaleLimit, "a scale"};
// Degrees. A float still resolves a hundredth of a degree at 100,000 degrees (278 turns).
inline constexpr NumberRange kAngle{-1e5, 1e5, "an angle in degrees"};

// Whether a field type holds numbers a range can check: int, float, Vec2, Vec3 and lists of them.
template <class F>
inline constexpr bool kHasNumbers =
    std::is_same_v<F, int> || std::is_same_v<F, float> || std::is_same_v<F, Vec2> || std::is_same_v<F, Vec3>;
template <class F>
inline constexpr bool kHasNumbers<std::vector<F>> = kHasNumbers<F>;

// Throws FieldError unless the value (every number of it) lies in `range`, NaN never does.
void checkRange(double value, const NumberRange& range);
// A vector's x, y (and z) are checked as the items of a list.
void checkRange(Vec2 value, const NumberRange& range);
void checkRange(Vec3 value, const NumberRange& range);

template <class F>
void checkRange(const std::vector<F>& items, const NumberRange& range) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        try {
            checkRange(items[i], range);
        } catch (const FieldError& e) {
            throw itemError(i, e);
        }
    }
}

}  // namespace carom
