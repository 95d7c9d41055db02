#pragma once

#include <chrono>
#include <stdexcept>
#include <string>

namespace carom {

// A stored date and time, to the second, in universal time.
using DateTime = std::chrono::sys_seconds;

// A text that is not a date and time in the stored form.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The stored form, the same on every machine: "1970-01-01 00:00:00".
std::string dateText(DateTime when);
// Reads the stored form back exactly; anything else throws FormatError naming the text.
DateTime parseDateText(const std::string& text);

}  // namespace carom
