#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/action_ref.h"
#include "engine/assets/field_error.h"
#include "engine/assets/field_source.h"
#include "engine/assets/refs.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace carom {

// An entity reference as read from data: an index in the new tree, -1 for none. It becomes an
// EntityHandle once the whole tree is built.
struct EntityRef {
    int index = -1;
};

// The form a field value takes between reading and setting: the field's own type, except that
// entity references wait as indices.
template <class F>
struct StoredField {
    using type = F;
};
template <>
struct StoredField<EntityHandle> {
    using type = EntityRef;
};
template <class F>
struct StoredField<std::vector<F>> {
    using type = std::vector<typename StoredField<F>::type>;
};
// A bound action as read from data: the target waits as an index, the method name is checked.
struct StoredAction {
    EntityRef target;
    std::string method;
};
template <>
struct StoredField<ActionRef> {
    using type = StoredAction;
};
template <class F>
using Stored = typename StoredField<F>::type;

// Readers from JSON, one per field type. Each throws FieldError saying what it expected and
// what it found; they never touch a component.
void readValue(const nlohmann::json& value, bool& out, const FieldSource& source);
void readValue(const nlohmann::json& value, int& out, const FieldSource& source);
void readValue(const nlohmann::json& value, float& out, const FieldSource& source);
void readValue(const nlohmann::json& value, std::string& out, const FieldSource& source);
// Exactly 2 numbers.
void readValue(const nlohmann::json& value, Vec2& out, const FieldSource& source);
// 2 or 3 numbers; a missing z is 0.
void readValue(const nlohmann::json& value, Vec3& out, const FieldSource& source);
// 3 or 4 numbers from 0 to 1 (a missing alpha is 1), or "#RRGGBB" / "#RRGGBBAA".
void readValue(const nlohmann::json& value, Color& out, const FieldSource& source);
// A path of child names, or null for none.
void readValue(const nlohmann::json& value, EntityRef& out, const FieldSource& source);
void readValue(const nlohmann::json& value, TemplateRef& out, const FieldSource& source);
void readValue(const nlohmann::json& value, ClipRef& out, const FieldSource& source);
void readValue(const nlohmann::json& value, SpriteRef& out, const FieldSource& source);
// {"target": entity path, "call": "Type.Method"}; the method must be registered.
void readValue(const nlohmann::json& value, StoredAction& out, const FieldSource& source);
// Any JSON value; the component checks it.
void readValue(const nlohmann::json& value, nlohmann::json& out, const FieldSource& source);

// The items of a JSON array, or a FieldError when `value` is not one.
std::vector<const nlohmann::json*> arrayItems(const nlohmann::json& value);
// The error of item `index` of a list, with the item named.
FieldError itemError(std::size_t index, const FieldError& error);

template <class F>
void readValue(const nlohmann::json& value, std::vector<F>& out, const FieldSource& source);

template <class F>
void readValue(const nlohmann::json& value, std::vector<F>& out, const FieldSource& source) {
    std::vector<const nlohmann::json*> items = arrayItems(value);
    out.clear();
    out.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        F item{};
        try {
            readValue(*items[i], item, source);
        } catch (const FieldError& e) {
            throw itemError(i, e);
        }
        out.push_back(std::move(item));
    }
}

template <class F>
struct IsVector : std::false_type {};
template <class F>
struct IsVector<std::vector<F>> : std::true_type {};

// Puts a stored value into a field of the new component, turning entity indices into handles.
template <class F>
void assignValue(F& out, const Stored<F>& in, const EntityTable& table) {
    if constexpr (std::is_same_v<F, EntityHandle>) {
        out = table.at(in.index);
    } else if constexpr (std::is_same_v<F, ActionRef>) {
        out = {table.at(in.target.index), in.method};
    } else if constexpr (IsVector<F>::value) {
        F items;
        items.reserve(in.size());
        for (const auto& item : in) {
            typename F::value_type v{};
            assignValue<typename F::value_type>(v, item, table);
            items.push_back(std::move(v));
        }
        out = std::move(items);
    } else {
        out = in;
    }
}

}  // namespace carom
