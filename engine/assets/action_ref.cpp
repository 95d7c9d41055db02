/*
 * Connects method names found in data to callable code through one process-wide table, which is
 * searched by name at each invocation, so an action stores no pointer to its function.
 */
#include "engine/assets/action_ref.h"

#include <algorithm>

#include "engine/core/entity.h"

namespace carom {

MethodTable& MethodTable::shared() {
    static MethodTable table;
    return table;
}

void MethodTable::add(const std::string& name, Call call) {
    for (auto& entry : calls_)
        if (entry.first == name) {
            // Replaced in place, so the table holds at most one entry per name.
            entry.second = std::move(call);
            return;
        }
    calls_.emplace_back(name, std::move(call));
}

// The result points into the vector: a later add may move the entries, so use it at once, as
// invoke does.
const MethodTable::Call* MethodTable::find(const std::string& name) const {
    auto it = std::find_if(calls_.begin(), calls_.end(), [&](const auto& e) { return e.first == name; });
    return it == calls_.end() ? nullptr : &it->second;
}

void invoke(const ActionRef& action) {
    Entity* target = action.target.get();
    const MethodTable::Call* call = MethodTable::shared().find(action.method);
    if (target && call) (*call)(*target);
}

void invokeAll(const std::vector<ActionRef>& actions) {
    // A copy: an action may replace the list that holds it (a screen rebuilding its buttons).
    const std::vector<ActionRef> held = actions;
    for (const ActionRef& a : held) invoke(a);
}

}  // namespace carom
