#pragma once

#include <string>

namespace CLI {
class Validator;
}

namespace carom {

// A check for an option that takes a whole number from `low` to `high`. Anything else, a number
// out of range or no number at all, is refused in words: "-5 is not a number of ticks from 0 to
// 1000000" for `what` = "a number of ticks".
CLI::Validator wholeNumber(const std::string& what, long long low, long long high);

// The same for a number with a fraction that must be more than 0 and at most `high`.
CLI::Validator positiveNumber(const std::string& what, double high);

}  // namespace carom
