#include "engine/assets/json_text.h"

#include <nlohmann/json.hpp>

namespace carom {

std::string quote(std::string_view text) {
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string describeJson(const nlohmann::json& value) {
    if (value.is_array()) return "array of " + std::to_string(value.size());
    if (value.is_number()) return "number";
    return value.type_name();
}

std::optional<nlohmann::json> parseJson(const std::string& text, std::string& error) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // Drop the library's "[json.exception.parse_error.101] " tag; keep the line and column.
        std::string what = e.what();
        std::size_t tag = what.find("] ");
        error = tag == std::string::npos ? what : what.substr(tag + 2);
        return std::nullopt;
    }
}

}  // namespace carom
