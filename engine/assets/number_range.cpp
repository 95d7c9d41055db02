/*
 * Tests numbers against an inclusive range and words the error. The vector overloads copy their
 * numbers into a list for the header's template, which calls the double overload on each item and
 * adds the item's index to a failure.
 */
#include "engine/assets/number_range.h"

#include <cmath>
#include <sstream>

namespace carom {

namespace {

// Whole numbers as they are written ("-2147483648", not "-2.14748e+09"), others in short form.
std::string number(double v) {
    // The bound keeps the cast within long long; 1e20 goes to the stream and prints as "1e+20".
    if (std::fabs(v) < 1e15 && v == std::floor(v)) return std::to_string(static_cast<long long>(v));
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

void checkRange(double value, const NumberRange& range) {
    // NaN fails both comparisons and so reaches the throw.
    if (value >= range.min && value <= range.max) return;
    const std::string bounds = std::isinf(range.max)
                                   ? " of at least " + number(range.min)
                                   : " from " + number(range.min) + " to " + number(range.max);
    throw FieldError("expected " + std::string(range.what) + bounds + ", got " + number(value));
}

void checkRange(Vec2 value, const NumberRange& range) {
    checkRange(std::vector<float>{value.x, value.y}, range);
}

void checkRange(Vec3 value, const NumberRange& range) {
    checkRange(std::vector<float>{value.x, value.y, value.z}, range);
}

}  // namespace carom
