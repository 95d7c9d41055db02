#pragma once

#include <array>

namespace carom::fuzz {

// Numbers at the edges the readers and the physics care about: the int's and the float's ends,
// the ranges data may use (100000 world units, 100 for a scale, 4096 entities, 256 colliders),
// zero of both signs, tiny and huge magnitudes. Each with its text, for the line-based inputs.
struct TellingNumber {
    const char* text;
    double value;
    bool integer;
};

inline constexpr std::array<TellingNumber, 34> kTellingNumbers = {{
    {"0", 0, true},
    {"-0", -0.0, false},
    {"1", 1, true},
    {"-1", -1, true},
    {"2", 2, true},
    {"0.5", 0.5, false},
    {"31", 31, true},
    {"32", 32, true},
    {"100", 100, true},
    {"101", 101, true},
    {"255", 255, true},
    {"256", 256, true},
    {"257", 257, true},
    {"1024", 1024, true},
    {"4096", 4096, true},
    {"4097", 4097, true},
    {"100000", 1e5, true},
    {"100000.5", 100000.5, false},
    {"-100000", -1e5, true},
    {"2147483647", 2147483647.0, true},
    {"-2147483648", -2147483648.0, true},
    {"2147483648", 2147483648.0, true},
    {"4294967296", 4294967296.0, true},
    {"9007199254740993", 9007199254740993.0, true},
    {"1e9", 1e9, false},
    {"1e20", 1e20, false},
    {"-1e20", -1e20, false},
    {"3.4e38", 3.4e38, false},
    {"-3.4e38", -3.4e38, false},
    {"3.5e38", 3.5e38, false},
    {"1e-45", 1e-45, false},
    {"1e-30", 1e-30, false},
    {"1e308", 1e308, false},
    {"-1e-7", -1e-7, false},
}};

}  // namespace carom::fuzz
