/*
 * Builds CLI11 validators for numeric options. They read the whole text as a number and return an
 * empty string to accept it, or a sentence to refuse it.
 */
#include "app/number_check.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <sstream>

namespace carom {
namespace {

// The whole text as one number, or false.
template <typename Number>
bool parsed(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // "12x" stops at the x, short of the end, and is refused; so are an empty text and a number
    // too large for the type.
    return error == std::errc{} && at == end;
}

// 10000 rather than 10000.000000.
std::string shown(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

CLI::Validator wholeNumber(const std::string& what, long long low, long long high) {
    // Captured by copy, since the validator outlives this call.
    const std::string range = std::to_string(low) + " to " + std::to_string(high);
    return CLI::Validator(
        [what, low, high, range](std::string& text) {
            long long value = 0;
            if (parsed(text, value) && value >= low && value <= high) return std::string{};
            return text + " is not " + what + " from " + range;
        },
        range);
}

CLI::Validator positiveNumber(const std::string& what, double high) {
    const std::string range = "more than 0 and at most " + shown(high);
    return CLI::Validator(
        [what, high, range](std::string& text) {
            double value = 0;
            // from_chars also reads "inf" and "nan" as doubles; neither gets through.
            if (parsed(text, value) && std::isfinite(value) && value > 0 && value <= high)
                return std::string{};
            return text + " is not " + what + " " + range;
        },
        range);
}

}  // namespace carom
