/*
 * Wraps one JSON object and hands out its fields, checked by type and range. The typed getters go
 * through raw, which records the key as asked for; finish compares that record with the keys
 * present, so it has to run after the last getter. Nested objects and array elements get readers
 * with their own records, so each needs its own finish call.
 */
#include "engine/audio/definition_reader.h"

#include <cmath>

#include "engine/assets/field_error.h"
#include "engine/assets/json_text.h"

namespace carom {

namespace {

std::string show(float v) {
    // std::to_string gives six decimals, so the zeros and then a bare point are trimmed: 0.500000
    // becomes 0.5 and 20.000000 becomes 20. The point stops the trimming from eating the zeros of
    // a whole number.
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

// Only a reference to the JSON is kept, so the document must outlive this reader and those made
// from it.
DefinitionReader::DefinitionReader(const nlohmann::json& value, std::string field)
    : value_(value), field_(std::move(field)) {
    if (!value_.is_object())
        throw FieldError((field_.empty() ? std::string("definition") : field_) +
                         ": expected an object, got " + describeJson(value_));
}

std::string DefinitionReader::fieldName(const std::string& key) const {
    // Keys come from the file (an unknown one is reported by its name), so they are escaped.
    return field_.empty() ? escaped(key) : field_ + "." + escaped(key);
}

void DefinitionReader::fail(const std::string& key, const std::string& what) const {
    throw FieldError(fieldName(key) + ": " + what);
}

const nlohmann::json* DefinitionReader::raw(const std::string& key) {
    // Recorded even when the key is absent. The has method does not record, so testing a key with
    // it alone still leaves finish to reject it.
    read_.insert(key);
    auto it = value_.find(key);
    return it == value_.end() ? nullptr : &*it;
}

float DefinitionReader::number(const std::string& key, float fallback, float min, float max) {
    const nlohmann::json* v = raw(key);
    if (!v) return fallback;
    if (!v->is_number()) fail(key, "expected a number, got " + describeJson(*v));
    const auto x = v->get<double>();
    // Compared as a double before narrowing, so a value just past a limit cannot round back into
    // range.
    if (!std::isfinite(x) || x < min || x > max)
        fail(key, jsonText(*v) + " is out of range (" + show(min) + " to " + show(max) + ")");
    return static_cast<float>(x);
}

int DefinitionReader::integer(const std::string& key, int fallback, int min, int max) {
    const nlohmann::json* v = raw(key);
    if (!v) return fallback;
    if (!v->is_number_integer()) fail(key, "expected a whole number, got " + jsonText(*v));
    const auto x = v->get<long long>();
    // Checked in the wider type: 4294967296 is refused here rather than wrapping in the cast
    // below.
    if (x < min || x > max)
        fail(key,
             jsonText(*v) + " is out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")");
    return static_cast<int>(x);
}

bool DefinitionReader::flag(const std::string& key, bool fallback) {
    const nlohmann::json* v = raw(key);
    if (!v) return fallback;
    if (!v->is_boolean()) fail(key, "expected true or false, got " + describeJson(*v));
    return v->get<bool>();
}

std::optional<std::string> DefinitionReader::text(const std::string& key) {
    const nlohmann::json* v = raw(key);
    if (!v) return std::nullopt;
    if (!v->is_string()) fail(key, "expected a string, got " + describeJson(*v));
    return v->get<std::string>();
}

std::string DefinitionReader::requiredText(const std::string& key) {
    std::optional<std::string> t = text(key);
    if (!t) fail(key, "missing");
    return *t;
}

std::optional<DefinitionReader> DefinitionReader::object(const std::string& key) {
    const nlohmann::json* v = raw(key);
    if (!v) return std::nullopt;
    // A key that is present but holds something other than an object makes the constructor throw;
    // only an absent key gives nothing.
    return DefinitionReader(*v, fieldName(key));
}

std::vector<DefinitionReader> DefinitionReader::objects(const std::string& key) {
    const nlohmann::json* v = raw(key);
    if (!v) fail(key, "missing");
    if (!v->is_array() || v->empty()) fail(key, "expected a non-empty array, got " + describeJson(*v));
    std::vector<DefinitionReader> out;
    for (std::size_t i = 0; i < v->size(); ++i)
        out.emplace_back((*v)[i], fieldName(key) + "[" + std::to_string(i) + "]");
    return out;
}

void DefinitionReader::finish() const {
    for (const auto& [key, item] : value_.items())
        if (!read_.count(key)) fail(key, "unknown field");
}

}  // namespace carom
