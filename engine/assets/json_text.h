#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace carom {

// Text read from a file goes into an error line only through these, so a file can never send a
// terminal escape sequence or break the line: control characters, DEL and the C1 controls become
// "\n", "\t", "\r" or "\u001b" escapes, and bytes that are not UTF-8 become "\xff". Printable
// text, non-ASCII letters included, stays as it is.

// Text in double quotes, with quotes and backslashes escaped too: "\"Gun\"".
std::string quote(std::string_view text);

// Text that sits in the line without quotes (a field name, a file name, a parser's message);
// quotes and backslashes stay as they are.
std::string escaped(std::string_view text);

// A JSON value written out for "got ..." messages, escaped as quote escapes a string.
std::string jsonText(const nlohmann::json& value);

// What a JSON value is, for "expected ..., got ..." messages: "string", "number", "array of 3"...
std::string describeJson(const nlohmann::json& value);

// Parses a whole file. On failure returns nothing and sets `error` to the parser's message with
// its line and column ("parse error at line 3, column 5: ..."), or the number a double cannot
// hold ("number overflow parsing '1e400'"), escaped. It never throws.
std::optional<nlohmann::json> parseJson(const std::string& text, std::string& error);

}  // namespace carom
