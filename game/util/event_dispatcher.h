#pragma once

#include <map>
#include <mutex>
#include <string>

#include "engine/core/callback.h"

namespace carom {

// A process-wide table of named events. EventDispatcher<> takes handlers with no argument,
// EventDispatcher<T> and EventDispatcher<T, U> one and two; each form has a table of its own.
template <class... Args>
class EventDispatcher {
public:
    using Handler = Callback<Args...>;

    static void AddListener(const std::string& eventType, const Handler& handler) {
        std::lock_guard<std::mutex> lock(mutex());
        Handler& list = eventTable()[eventType];
        list = list + handler;
    }

    // Removes the last occurrence of `handler`; the name goes when its list is empty.
    static void RemoveListener(const std::string& eventType, const Handler& handler) {
        std::lock_guard<std::mutex> lock(mutex());
        auto& table = eventTable();
        auto it = table.find(eventType);
        if (it == table.end()) return;
        it->second = it->second - handler;
        if (it->second.empty()) table.erase(it);
    }

    // Calls the handlers held right now, in the order they were added. Handlers added or removed
    // meanwhile take effect from the next dispatch. Runs on the main thread, so reads unlocked.
    static void Dispatch(const std::string& eventType, Args... args) {
        auto& table = eventTable();
        auto it = table.find(eventType);
        if (it == table.end() || it->second.empty()) return;
        Handler held = it->second;
        held(args...);
    }

    static bool HasEvent(const std::string& eventType) { return eventTable().count(eventType) != 0; }

    static std::map<std::string, Handler>& eventTable() {
        static std::map<std::string, Handler> table;
        return table;
    }

private:
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
};

}  // namespace carom
