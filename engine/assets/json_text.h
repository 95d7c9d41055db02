#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace carom {

// Text as it appears in an error line: in double quotes, with quotes and control characters
// escaped, so a name read from data can never break the line.
std::string quote(std::string_view text);

// What a JSON value is, for "expected ..., got ..." messages: "string", "number", "array of 3"...
std::string describeJson(const nlohmann::json& value);

// Parses a whole file. On failure returns nothing and sets `error` to the parser's message with
// its line and column ("parse error at line 3, column 5: ...").
std::optional<nlohmann::json> parseJson(const std::string& text, std::string& error);

}  // namespace carom
