/*
 * Holds the parts of the component registry that need no template parameter: the field list of a
 * component type, the map from name to type, and the text of the enum error. Registration mistakes
 * throw std::logic_error, while unknown names looked up later give nullptr.
 */
#include "engine/assets/registry.h"

#include "engine/assets/json_text.h"

namespace carom {

FieldError unknownEnumName(const std::string& text, const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "" : ", ") + quote(n);
    return FieldError("expected one of " + list + ", got " + quote(text));
}

const FieldInfo* ComponentInfo::findField(const std::string& name) const {
    for (const FieldInfo& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

void ComponentInfo::addField(const std::string& name,
                             std::function<FieldSetter(const nlohmann::json&, const FieldSource&)> read) {
    if (name == "type")
        throw std::logic_error("component " + quote(name_) + ": field name \"type\" is reserved");
    if (findField(name))
        throw std::logic_error("component " + quote(name_) + ": field " + quote(name) + " registered twice");
    fields_.push_back({name, std::move(read), std::nullopt});
}

// Does nothing if no field has the name, so the field has to be added first, as requiredField
// does.
void ComponentInfo::setRequired(const std::string& name, RequiredRef required) {
    for (FieldInfo& f : fields_)
        if (f.name == name) f.required = std::move(required);
}

const ComponentInfo* ComponentRegistry::find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.get();
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& entry : types_) out.push_back(entry.first);
    return out;
}

void ComponentRegistry::insert(std::unique_ptr<ComponentInfo> type) {
    // The name is copied before the type is moved into the map, because both the key and the error
    // text need it.
    std::string name = type->name();
    if (!types_.emplace(name, std::move(type)).second)
        throw std::logic_error("component type " + quote(name) + " registered twice");
}

}  // namespace carom
