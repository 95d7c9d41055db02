/*
 * Turns parsed JSON into Shape and Sprite values, refusing whatever it does not recognise.
 * readSprite checks the wrapping object and passes its list to readShapes, which builds each
 * element through readShape: the kind first, then the other keys, then checkShape on the finished
 * shape. Failures travel as FieldError, and readKey and readShapes catch one only to put the place
 * in front and throw again, so a message reads from the shape's index inwards to the key.
 */
#include "engine/render/sprite_json.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/assets/field_io.h"
#include "engine/assets/json_text.h"
#include "engine/assets/registry.h"

namespace carom {
namespace {

// Shapes name no entities or resources; any reference in one is a mistake.
class NoReferences : public FieldSource {
public:
    int entityIndex(const std::string&) const override { throw FieldError("shapes cannot name entities"); }
    void checkTemplate(const std::string&) const override {
        throw FieldError("shapes cannot name templates");
    }
    void checkClip(const std::string&) const override { throw FieldError("shapes cannot name clips"); }
    void checkSprite(const std::string&) const override { throw FieldError("shapes cannot name sprites"); }
};

// Both the lookup in readKind and the names listed in its error come from this table, so a kind
// missing here cannot be read from a file.
const std::pair<const char*, ShapeKind> kKinds[] = {{"rect", ShapeKind::Rect},
                                                    {"roundedRect", ShapeKind::RoundedRect},
                                                    {"circle", ShapeKind::Circle},
                                                    {"capsule", ShapeKind::Capsule},
                                                    {"polygon", ShapeKind::Polygon}};

ShapeKind readKind(const nlohmann::json& shape) {
    auto it = shape.find("type");
    if (it == shape.end()) throw FieldError("missing \"type\"");
    std::string name;
    readValue(*it, name, NoReferences{});
    for (const auto& [label, kind] : kKinds)
        if (name == label) return kind;
    std::vector<std::string> labels;
    for (const auto& entry : kKinds) labels.emplace_back(entry.first);
    // Only the text of unknownEnumName's error is used, so that the key can stand in front of it.
    throw FieldError(std::string("field \"type\": ") + unknownEnumName(name, labels).what());
}

template <class F>
void readKey(const std::string& key, const nlohmann::json& value, F& out) {
    try {
        readValue(value, out, NoReferences{});
    } catch (const FieldError& e) {
        throw FieldError("field " + quote(key) + ": " + e.what());
    }
}

// Runs once all keys are read, because the limits depend on the kind and on defaults that a later
// key may replace.
void checkShape(const Shape& s) {
    auto positive = [](float v) { return v > 0; };
    if (s.kind == ShapeKind::Polygon && s.points.size() < 3)
        throw FieldError("field \"points\": a polygon needs at least 3 points");
    if (s.kind == ShapeKind::Circle && !positive(s.radius))
        throw FieldError("field \"radius\": must be above 0");
    // A circle or polygon may carry any size; only these three kinds have theirs checked.
    bool sized =
        s.kind == ShapeKind::Rect || s.kind == ShapeKind::RoundedRect || s.kind == ShapeKind::Capsule;
    if (sized && (!positive(s.size.x) || !positive(s.size.y)))
        throw FieldError("field \"size\": both sides must be above 0");
    // Zero passes here, so a roundedRect may have square corners; a circle of radius 0 was already
    // refused above.
    if (s.radius < 0) throw FieldError("field \"radius\": must not be negative");
    if (s.outlineWidth < 0) throw FieldError("field \"outlineWidth\": must not be negative");
}

Shape readShape(const nlohmann::json& value) {
    if (!value.is_object()) throw FieldError("expected an object, got " + describeJson(value));
    Shape s;
    s.kind = readKind(value);
    // The default depends on the kind and must be in place before the loop, where a "radius" key
    // overwrites it. That is why the type is read ahead of the other keys.
    s.radius = s.kind == ShapeKind::Circle ? 0.5f : s.kind == ShapeKind::RoundedRect ? 0.1f : 0.0f;
    for (const auto& [key, v] : value.items()) {
        // Already read by readKind; without this skip it would end up as an unknown field below.
        if (key == "type") continue;
        if (key == "center")
            readKey(key, v, s.center);
        else if (key == "size")
            readKey(key, v, s.size);
        else if (key == "radius")
            readKey(key, v, s.radius);
        else if (key == "rotation")
            readKey(key, v, s.rotation);
        else if (key == "points")
            readKey(key, v, s.points);
        else if (key == "fill")
            readKey(key, v, s.fill);
        else if (key == "outline")
            readKey(key, v, s.outline);
        else if (key == "outlineWidth")
            readKey(key, v, s.outlineWidth);
        else
            throw FieldError("unknown field " + quote(key));
    }
    checkShape(s);
    return s;
}

}  // namespace

std::vector<Shape> readShapes(const nlohmann::json& value) {
    if (!value.is_array()) throw FieldError("expected a list of shapes, got " + describeJson(value));
    std::vector<Shape> shapes;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // The index counts from 0: a negative outline width in the third shape gives `shape 2:
        // field "outlineWidth": must not be negative`. The first bad shape ends the read, so no
        // partial list is returned.
        try {
            shapes.push_back(readShape(value[i]));
        } catch (const FieldError& e) {
            throw FieldError("shape " + std::to_string(i) + ": " + e.what());
        }
    }
    return shapes;
}

Sprite readSprite(const nlohmann::json& value) {
    if (!value.is_object())
        throw FieldError("expected an object with \"shapes\", got " + describeJson(value));
    // Stray keys are looked for before the missing one, so {"shape": []} is reported as an unknown
    // field, not as a missing "shapes". An empty list is accepted and gives a sprite without
    // shapes.
    for (const auto& [key, v] : value.items())
        if (key != "shapes") throw FieldError("unknown field " + quote(key));
    auto it = value.find("shapes");
    if (it == value.end()) throw FieldError("missing \"shapes\"");
    return Sprite{readShapes(*it)};
}

}  // namespace carom
