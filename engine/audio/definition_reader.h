#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace carom {

// Reads the fields of one JSON object of a sound definition. Every error is a FieldError whose
// text starts with the field's full name ("layers[1].envelope.attack: ..."); a key the reader never
// asked for is an error too (finish), so a misspelt field is reported rather than ignored.
class DefinitionReader {
  public:
    // `field` is the object's own name, "" for the whole definition.
    DefinitionReader(const nlohmann::json& value, std::string field);

    // Optional numbers within [min, max].
    float number(const std::string& key, float fallback, float min, float max);
    int integer(const std::string& key, int fallback, int min, int max);
    bool flag(const std::string& key, bool fallback);
    std::optional<std::string> text(const std::string& key);
    std::string requiredText(const std::string& key);
    bool has(const std::string& key) const { return value_.contains(key); }
    // An optional nested object.
    std::optional<DefinitionReader> object(const std::string& key);
    // A required, non-empty array of objects.
    std::vector<DefinitionReader> objects(const std::string& key);
    // The raw value of a key (marked as read), or nullptr.
    const nlohmann::json* raw(const std::string& key);

    // The full name of a key of this object.
    std::string fieldName(const std::string& key) const;
    // The error for a key: "<full name>: <what>".
    [[noreturn]] void fail(const std::string& key, const std::string& what) const;
    // Throws for the first key that was never read.
    void finish() const;

  private:
    const nlohmann::json& value_;
    std::string field_;
    std::set<std::string> read_;
};

}  // namespace carom
