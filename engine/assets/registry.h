#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/field_error.h"
#include "engine/assets/field_io.h"
#include "engine/assets/number_range.h"
#include "engine/core/component.h"
#include "engine/core/entity.h"

namespace carom {

// Sets one read value on a new component. Runs while a template is built, after every entity of
// the tree exists and before any created hook; it may throw FieldError.
using FieldSetter = std::function<void(Component&, const EntityTable&)>;

// The kinds of field that refer to something else, and what an empty one is.
template <class F>
inline constexpr bool kIsReference = std::is_same_v<F, EntityHandle> || std::is_same_v<F, TemplateRef> ||
                                     std::is_same_v<F, ClipRef> || std::is_same_v<F, SpriteRef>;
inline bool emptyReference(const EntityHandle& handle) { return !handle; }
inline bool emptyReference(const TemplateRef& ref) { return ref.empty(); }
inline bool emptyReference(const ClipRef& ref) { return ref.empty(); }
inline bool emptyReference(const SpriteRef& ref) { return ref.empty(); }

// Who gives a required reference its value.
enum class SetBy {
    // The template that holds the component: its own parts and resources (a crate's explosion).
    Template,
    // The level or scene that places the template: things outside it (the crate a switch fires).
    Level,
};

// A reference a component cannot work without. Leaving it out is not a load error (the component
// skips what it cannot reach); the asset check reports it.
struct RequiredRef {
    SetBy setBy = SetBy::Template;
    // Whether the reference is empty on a built component while the component needs it.
    std::function<bool(const Component&)> missing;
};

// One field of a component type as data sees it.
struct FieldInfo {
    std::string name;
    // Reads the JSON value (throws FieldError) and returns what sets it on a component.
    std::function<FieldSetter(const nlohmann::json&, const FieldSource&)> read;
    // Set for a required reference.
    std::optional<RequiredRef> required;
};

// How many components of one kind (`what`, plural: "colliders") one template may hold, nested
// templates included. Types that share `what` share the limit.
struct TemplateLimit {
    std::string what;
    int limit = 0;
};

// The error for an enum value that is not one of the names.
FieldError unknownEnumName(const std::string& text, const std::vector<std::string>& names);

// A component type the templates can name: its factory and its fields.
class ComponentInfo {
public:
    explicit ComponentInfo(std::string name) : name_(std::move(name)) {}
    virtual ~ComponentInfo() = default;
    ComponentInfo(const ComponentInfo&) = delete;
    ComponentInfo& operator=(const ComponentInfo&) = delete;

    const std::string& name() const { return name_; }
    // A new component with default values, attached to nothing.
    virtual std::unique_ptr<Component> create() const = 0;
    // nullptr if the type has no field of that name.
    const FieldInfo* findField(const std::string& name) const;
    const std::vector<FieldInfo>& fields() const { return fields_; }
    // The per-template limit the type counts against, if any.
    const std::optional<TemplateLimit>& templateLimit() const { return templateLimit_; }

protected:
    // Throws std::logic_error when the name is taken or is "type" (the key that names the component
    // in data): a registration mistake, not a data error.
    void addField(const std::string& name,
                  std::function<FieldSetter(const nlohmann::json&, const FieldSource&)> read);
    void setTemplateLimit(TemplateLimit limit) { templateLimit_ = std::move(limit); }
    // Marks the field of that name, already added, as a required reference.
    void setRequired(const std::string& name, RequiredRef required);

private:
    std::string name_;
    std::vector<FieldInfo> fields_;
    std::optional<TemplateLimit> templateLimit_;
};

// The registration of component type T, built up with chained calls.
template <class T>
class ComponentType : public ComponentInfo {
    static_assert(std::is_base_of_v<Component, T>, "a component type derives from Component");
    static_assert(std::is_default_constructible_v<T>, "a component type is default-constructible");

public:
    using ComponentInfo::ComponentInfo;

    std::unique_ptr<Component> create() const override { return std::make_unique<T>(); }

    // A member field, of T or of a base class of T. The JSON kind follows the C++ type: bool, int,
    // float, std::string, Vec2, Vec3, Color, EntityHandle, TemplateRef, ClipRef, SpriteRef,
    // nlohmann::json, and std::vector of these.
    template <class F, class C>
    ComponentType& field(const std::string& name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>, "a field is a member of the type or of a base of it");
        return addMember<F>(name, static_cast<F T::*>(member), std::nullopt);
    }
    // A member field whose numbers (each one of a vector or a list) must lie in `range`.
    template <class F, class C>
    ComponentType& field(const std::string& name, F C::*member, NumberRange range) {
        static_assert(std::is_base_of_v<C, T>, "a field is a member of the type or of a base of it");
        static_assert(kHasNumbers<F>, "a range checks numbers");
        return addMember<F>(name, static_cast<F T::*>(member), range);
    }

    // A reference field (EntityHandle, TemplateRef, ClipRef, SpriteRef) that the component needs:
    // `carom check-assets` reports every template and level entity where it is left out or empty.
    // SetBy::Level references are the placing level's to give, so a template on its own may leave
    // them out. `needed`, when given, says whether this component needs it (a switch needs the crate
    // it fires only when set to fire one).
    template <class F, class C>
    ComponentType& requiredField(const std::string& name, F C::*member, SetBy setBy = SetBy::Template,
                                 std::function<bool(const T&)> needed = {}) {
        static_assert(kIsReference<F>, "a required field is a reference");
        field(name, member);
        const F T::*own = static_cast<F T::*>(member);
        setRequired(name, {setBy, [own, needed](const Component& c) {
                               const T& t = static_cast<const T&>(c);
                               return (!needed || needed(t)) && emptyReference(t.*own);
                           }});
        return *this;
    }

    // A method that data may bind to a control, called "<type name>.<name>".
    ComponentType& method(const std::string& name, void (T::*call)()) {
        MethodTable::shared().add(this->name() + "." + name, [call](Entity& target) {
            if (T* c = target.getComponent<T>()) (c->*call)();
        });
        return *this;
    }

    // An enum field written in JSON as one of the given names.
    template <class E>
    ComponentType& enumField(const std::string& name, E T::*member,
                             std::vector<std::pair<std::string, E>> names) {
        addField(name,
                 [member, names](const nlohmann::json& value, const FieldSource& source) -> FieldSetter {
                     std::string text;
                     readValue(value, text, source);
                     for (const auto& [label, e] : names)
                         if (label == text)
                             return [member, v = e](Component& c, const EntityTable&) {
                                 static_cast<T&>(c).*member = v;
                             };
                     std::vector<std::string> labels;
                     for (const auto& entry : names) labels.push_back(entry.first);
                     throw unknownEnumName(text, labels);
                 });
        return *this;
    }

    // A property set through a setter, for values whose change has side effects. The setter runs
    // before the component's created hook and may throw FieldError. It also runs when the template is
    // first loaded, on a component in a scratch scene that is then dropped, so it must not reach
    // beyond its own component and scene (no singletons).
    template <class F>
    ComponentType& property(const std::string& name, std::function<void(T&, const F&)> set) {
        return addProperty<F>(name, std::move(set), std::nullopt);
    }
    // A property whose numbers must lie in `range`; the setter only sees values inside it.
    template <class F>
    ComponentType& property(const std::string& name, std::function<void(T&, const F&)> set,
                            NumberRange range) {
        static_assert(kHasNumbers<F>, "a range checks numbers");
        return addProperty<F>(name, std::move(set), range);
    }

    // Counts this type against a limit shared by every type given the same `what` in one template,
    // nested templates included (every collider type counts against one limit of colliders).
    ComponentType& limitPerTemplate(const std::string& what, int limit) {
        setTemplateLimit({what, limit});
        return *this;
    }

private:
    // The value read from data, checked against the range when there is one.
    template <class F>
    static Stored<F> readStored(const nlohmann::json& value, const FieldSource& source,
                                const std::optional<NumberRange>& range) {
        Stored<F> stored{};
        readValue(value, stored, source);
        if constexpr (kHasNumbers<F>) {
            if (range) checkRange(stored, *range);
        }
        return stored;
    }

    template <class F>
    ComponentType& addMember(const std::string& name, F T::*member, std::optional<NumberRange> range) {
        addField(name,
                 [member, range](const nlohmann::json& value, const FieldSource& source) -> FieldSetter {
                     Stored<F> stored = readStored<F>(value, source, range);
                     return [member, stored](Component& c, const EntityTable& table) {
                         assignValue<F>(static_cast<T&>(c).*member, stored, table);
                     };
                 });
        return *this;
    }

    template <class F>
    ComponentType& addProperty(const std::string& name, std::function<void(T&, const F&)> set,
                               std::optional<NumberRange> range) {
        addField(name, [set, range](const nlohmann::json& value, const FieldSource& source) -> FieldSetter {
            Stored<F> stored = readStored<F>(value, source, range);
            return [set, stored](Component& c, const EntityTable& table) {
                F v{};
                assignValue<F>(v, stored, table);
                set(static_cast<T&>(c), v);
            };
        });
        return *this;
    }
};

// Component type name -> factory and fields. Each subsystem and the game expose one plain
// function that adds their types (registerPhysicsComponents and the like); call them explicitly.
class ComponentRegistry {
public:
    ComponentRegistry() = default;
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    // Registers T under `name`. Throws std::logic_error when the name is already registered.
    template <class T>
    ComponentType<T>& add(const std::string& name) {
        auto type = std::make_unique<ComponentType<T>>(name);
        ComponentType<T>& ref = *type;
        insert(std::move(type));
        return ref;
    }
    // nullptr if unknown.
    const ComponentInfo* find(const std::string& name) const;
    std::vector<std::string> names() const;

private:
    void insert(std::unique_ptr<ComponentInfo> type);
    std::map<std::string, std::unique_ptr<ComponentInfo>> types_;
};

}  // namespace carom
