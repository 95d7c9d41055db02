/*
 * Builds the template into a throwaway scene, then asks each required field's own test whether the
 * built component still lacks its reference. Whatever the build puts in the list stays at the
 * front, and the gaps found follow it.
 */
#include "engine/assets/missing_references.h"

#include "engine/assets/asset_root.h"
#include "engine/assets/json_text.h"
#include "engine/assets/template.h"
#include "engine/assets/template_builder.h"
#include "engine/core/scene.h"

namespace carom {

std::vector<std::string> missingReferences(const Template& loaded, bool placed) {
    std::vector<std::string> lines;
    Scene scratch;
    BuiltTree built = buildTemplate(scratch, loaded, nullptr, false, lines);
    // Without a root there are no components to test, so the result is just what the build
    // reported.
    if (!built.root) return lines;
    const std::string file = AssetRoot::fileName(loaded.path());
    std::size_t next = 0;  // the built components come in the order of the nodes' components
    for (const TemplateNode& node : loaded.nodes()) {
        for (const TemplateComponent& spec : node.components) {
            // The index moves on for each component, even one with no required field, to stay in
            // step with the build order.
            const Component& component = *built.components[next++];
            for (const FieldInfo& field : spec.type->fields()) {
                const std::optional<RequiredRef>& required = field.required;
                if (!required || (required->setBy == SetBy::Level && !placed)) continue;
                if (!required->missing(component)) continue;
                lines.push_back(file + ": entity " + quote(node.path) + ": component " + quote(spec.type->name()) +
                                ": field " + quote(field.name) + ": missing reference");
            }
        }
    }
    return lines;
}

}  // namespace carom
