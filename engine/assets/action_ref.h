#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"

namespace carom {

class Entity;

// A call that data binds to a control: a method of a component on a target entity, named
// "Type.Method" ("MainHomeScene.OnGun"). Buttons and animations hold lists of these.
struct ActionRef {
    EntityHandle target;
    std::string method;
};

// Runs the action: finds the named component on the target and calls the method. A target that
// is gone, or lacks the component, is skipped.
void invoke(const ActionRef& action);
void invokeAll(const std::vector<ActionRef>& actions);

// Every method that data may call, by "Type.Method", filled when component types register them.
class MethodTable {
public:
    using Call = std::function<void(Entity&)>;
    static MethodTable& shared();
    // Registering a name again replaces its call (each registry registers the same types).
    void add(const std::string& name, Call call);
    const Call* find(const std::string& name) const;

private:
    std::vector<std::pair<std::string, Call>> calls_;
};

}  // namespace carom
