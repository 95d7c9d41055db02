#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/registry.h"
#include "engine/core/component.h"
#include "engine/core/entity.h"

namespace carom::test {

// Every hook call of the test components, as "<hook> <entity name> <type>", in order.
std::vector<std::string>& hookCalls();

enum class Mode { Idle, Walk };

// A component with a field of every kind the registry knows.
class Mover : public Component {
public:
    bool flag = false;
    // Registered as a count: never negative.
    int count = 0;
    float speed = 0;
    std::string label;
    Vec2 offset;
    Vec3 aim;
    Color tint;
    Mode mode = Mode::Idle;
    EntityHandle target;
    std::vector<EntityHandle> targets;
    std::vector<float> weights;
    TemplateRef effect;
    ClipRef shot;
    SpriteRef look;
    nlohmann::json data;

    void onCreated() override { record("created"); }
    void onEnable() override { record("enable"); }
    void onDisable() override { record("disable"); }
    void onRemoved() override { record("removed"); }

private:
    void record(const std::string& hook) { hookCalls().push_back(hook + " " + entity().name() + " Mover"); }
};

// Reads its sibling Mover in its created hook, to show fields are set before any hook runs.
class Peer : public Component {
public:
    float seenSpeed = -1;
    bool seenTarget = false;
    void onCreated() override {
        hookCalls().push_back("created " + entity().name() + " Peer");
        if (const Mover* m = entity().getComponent<Mover>()) {
            seenSpeed = m->speed;
            seenTarget = static_cast<bool>(m->target);
        }
    }
    void onRemoved() override { hookCalls().push_back("removed " + entity().name() + " Peer"); }
};

// Its "level" property refuses negative values, and every value while refuseAll is set.
class Picky : public Component {
public:
    static inline bool refuseAll = false;
    int level = 0;
    void onCreated() override { hookCalls().push_back("created " + entity().name() + " Picky"); }
};

void registerTestComponents(ComponentRegistry& registry);

}  // namespace carom::test
