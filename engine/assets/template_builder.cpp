/*
 * Turns a loaded template into live entities in two passes: first the whole entity tree, then the
 * components of each entity with their field values. The split lets a field refer to an entity
 * listed later in the template. A setter that throws adds an error line and the building goes on;
 * only at the end does a failure cost the whole tree.
 */
#include "engine/assets/template_builder.h"

#include "engine/assets/json_text.h"
#include "engine/assets/template.h"
#include "engine/core/scene.h"

namespace carom {

namespace {

Entity& createEntity(Scene& scene, const TemplateNode& node, Entity* parent) {
    Entity& e = scene.createEntity(node.name, parent);
    e.setTag(node.tag);
    e.setLayer(node.layer);
    e.transform().setLocalPosition(node.position);
    e.transform().setLocalEulerAngles(node.rotation);
    e.transform().setLocalScale(node.scale);
    if (!node.active) e.setActive(false);
    return e;
}

}  // namespace

BuiltTree buildTemplate(Scene& scene, const Template& source, Entity* parent, bool keepWorld,
                        std::vector<std::string>& errors) {
    const std::vector<TemplateNode>& nodes = source.nodes();
    std::vector<Entity*> entities;
    entities.reserve(nodes.size());
    for (const TemplateNode& node : nodes) {
        // Parents come first in the list, so the parent's index already has an entry here. With
        // keepWorld the root starts without a parent, so its local placement is its world
        // placement when setParent attaches it.
        Entity* up = node.parent < 0 ? (keepWorld ? nullptr : parent)
                                     : entities[static_cast<std::size_t>(node.parent)];
        entities.push_back(&createEntity(scene, node, up));
    }
    Entity* root = entities.front();
    if (keepWorld && parent) root->setParent(parent, true);

    BuiltTree built{root, {}, entities};
    // The caller's list may already hold errors, so only growth past this size counts as a
    // failure.
    const std::size_t before = errors.size();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (const TemplateComponent& spec : nodes[i].components) {
            Component& c = entities[i]->attach(spec.type->create());
            if (!spec.enabled) c.setEnabled(false);
            built.components.push_back(&c);
            for (const TemplateField& field : spec.fields) {
                try {
                    field.set(c, EntityTable(entities, field.refBase));
                } catch (const std::exception& e) {
                    errors.push_back(field.file + ": entity " + quote(nodes[i].path) + ": component " +
                                     quote(spec.type->name()) + ": field " + quote(field.name) + ": " +
                                     e.what());
                }
            }
        }
    }
    if (errors.size() == before) return built;
    scene.destroy(*root);
    return {};
}

}  // namespace carom
