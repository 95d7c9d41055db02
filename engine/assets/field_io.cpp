/*
 * Converts JSON values into typed fields, with one readValue overload per field type. Each checks
 * the JSON type and range strictly and throws FieldError instead of coercing; list readers add the
 * index of the failing item. References to entities, templates, clips and sprites are passed to
 * the FieldSource, which knows the surrounding data. EntityTable later turns a stored entity index
 * into a handle.
 */
#include "engine/assets/field_io.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/json_text.h"
#include "engine/core/entity.h"

namespace carom {

namespace {

FieldError expected(const std::string& what, const nlohmann::json& got) {
    return FieldError("expected " + what + ", got " + describeJson(got));
}

float readNumber(const nlohmann::json& value) {
    if (!value.is_number()) throw expected("a number", value);
    double d = value.get<double>();
    // Tested as a double, because converting a value beyond the float range is undefined
    // behaviour.
    if (std::fabs(d) > FLT_MAX) throw FieldError("number out of range: " + value.dump());
    return static_cast<float>(d);
}

// An array of `min` to `max` numbers; `what` names the expectation in the error.
std::vector<float> readNumbers(const nlohmann::json& value, std::size_t min, std::size_t max,
                               const std::string& what) {
    if (!value.is_array() || value.size() < min || value.size() > max) throw expected(what, value);
    std::vector<float> out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        try {
            out.push_back(readNumber(value[i]));
        } catch (const FieldError& e) {
            // Adds the position to the message, so a string in second place reports "item 1:
            // expected a number, ...".
            throw itemError(i, e);
        }
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
Color parseHexColor(const std::string& text) {
    const std::string bad = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + quote(text);
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') throw FieldError(bad);
    // Alpha starts at 1 and keeps that value when the text has just six digits.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) throw FieldError(bad);
        // "#FF8000" gives 255/255 = 1, 128/255 = about 0.502 and 0, with alpha left at 1.
        channels[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// A resource path written in a field: a string, "" or null for none.
std::string readPath(const nlohmann::json& value) {
    // Null and "" both end up as an empty path, which the callers take as no reference and do not
    // check.
    if (value.is_null()) return {};
    if (!value.is_string()) throw expected("a resource path", value);
    return value.get<std::string>();
}

}  // namespace

void readValue(const nlohmann::json& value, bool& out, const FieldSource&) {
    if (!value.is_boolean()) throw expected("true or false", value);
    out = value.get<bool>();
}

void readValue(const nlohmann::json& value, int& out, const FieldSource&) {
    if (!value.is_number()) throw expected("an integer", value);
    double d = value.get<double>();
    if (value.is_number_integer()) {
        // Unsigned values need their own test: one above the int64 range would wrap when read as
        // signed and could appear to fit.
        bool fits = value.is_number_unsigned()
                        ? value.get<std::uint64_t>() <= INT_MAX
                        : value.get<std::int64_t>() >= INT_MIN && value.get<std::int64_t>() <= INT_MAX;
        if (!fits) throw FieldError("integer out of range: " + value.dump());
        out = static_cast<int>(value.get<std::int64_t>());
        return;
    }
    // Whole numbers written as decimals are accepted, so 3.0 and 1e3 pass while 2.5 is refused.
    // The range is tested before the cast, which is undefined for values an int cannot hold.
    if (d != std::floor(d) || d < INT_MIN || d > INT_MAX)
        throw FieldError("expected an integer, got " + value.dump());
    out = static_cast<int>(d);
}

void readValue(const nlohmann::json& value, float& out, const FieldSource&) { out = readNumber(value); }

void readValue(const nlohmann::json& value, std::string& out, const FieldSource&) {
    if (!value.is_string()) throw expected("a string", value);
    out = value.get<std::string>();
}

void readValue(const nlohmann::json& value, Vec2& out, const FieldSource&) {
    std::vector<float> n = readNumbers(value, 2, 2, "2 numbers");
    out = {n[0], n[1]};
}

void readValue(const nlohmann::json& value, Vec3& out, const FieldSource&) {
    std::vector<float> n = readNumbers(value, 2, 3, "2 or 3 numbers");
    // Two numbers set z to 0; the previous z of out is not kept.
    out = {n[0], n[1], n.size() == 3 ? n[2] : 0.0f};
}

void readValue(const nlohmann::json& value, Color& out, const FieldSource&) {
    if (value.is_string()) {
        out = parseHexColor(value.get<std::string>());
        return;
    }
    std::vector<float> n = readNumbers(value, 3, 4, "a colour of 3 or 4 numbers");
    // Out-of-range channels are refused, not clamped: [1, 0.5, 255] fails with "item 2: expected a
    // number from 0 to 1, got 255".
    for (std::size_t i = 0; i < n.size(); ++i)
        if (n[i] < 0 || n[i] > 1)
            throw itemError(i, FieldError("expected a number from 0 to 1, got " + value[i].dump()));
    out = {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
}

void readValue(const nlohmann::json& value, EntityRef& out, const FieldSource& source) {
    if (value.is_null()) {
        // Any negative index stands for no entity; EntityTable::at answers it with an empty
        // handle.
        out.index = -1;
        return;
    }
    if (!value.is_string()) throw expected("an entity path", value);
    out.index = source.entityIndex(value.get<std::string>());
}

void readValue(const nlohmann::json& value, StoredAction& out, const FieldSource& source) {
    // Requiring exactly two members makes an extra or misspelled key an error instead of being
    // ignored.
    if (!value.is_object() || !value.contains("target") || !value.contains("call") || value.size() != 2)
        throw expected("an action {\"target\": path, \"call\": \"Type.Method\"}", value);
    // A null target is accepted here and stored as index -1.
    readValue(value["target"], out.target, source);
    readValue(value["call"], out.method, source);
    // An unknown name fails the load, whereas invoke would skip it silently. Methods must
    // therefore be registered before any data that names them is read.
    if (!MethodTable::shared().find(out.method)) throw FieldError("no method " + quote(out.method) + " can be called");
}

void readValue(const nlohmann::json& value, TemplateRef& out, const FieldSource& source) {
    out.path = readPath(value);
    // The path is stored before it is checked, so out has already changed if the check throws.
    if (!out.path.empty()) source.checkTemplate(out.path);
}

void readValue(const nlohmann::json& value, ClipRef& out, const FieldSource& source) {
    out.path = readPath(value);
    if (!out.path.empty()) source.checkClip(out.path);
}

void readValue(const nlohmann::json& value, SpriteRef& out, const FieldSource& source) {
    out.path = readPath(value);
    if (!out.path.empty()) source.checkSprite(out.path);
}

void readValue(const nlohmann::json& value, nlohmann::json& out, const FieldSource&) { out = value; }

std::vector<const nlohmann::json*> arrayItems(const nlohmann::json& value) {
    if (!value.is_array()) throw expected("a list", value);
    std::vector<const nlohmann::json*> items;
    items.reserve(value.size());
    // The pointers refer to elements inside value, so they hold only while that JSON array is
    // alive and unmodified.
    for (const auto& item : value) items.push_back(&item);
    return items;
}

FieldError itemError(std::size_t index, const FieldError& error) {
    return FieldError("item " + std::to_string(index) + ": " + error.what());
}

EntityHandle EntityTable::at(int index) const {
    // Has to precede the cast, which would turn -1 into a huge unsigned number.
    if (index < 0) return {};
    // Indices count from base_: with base_ 10, index 2 reads entities_[12]. A position past the
    // end gives an empty handle rather than an error.
    std::size_t at = static_cast<std::size_t>(base_) + static_cast<std::size_t>(index);
    return at < entities_.size() ? entities_[at]->handle() : EntityHandle{};
}

}  // namespace carom
