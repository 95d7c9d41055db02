#pragma once

#include <map>
#include <string>

namespace carom {

enum class AdapterState { NotReady, Ready };

// "NotReady" or "Ready".
inline const char* adapterStateName(AdapterState state) {
    return state == AdapterState::Ready ? "Ready" : "NotReady";
}

// How one mediation adapter (one ad network behind the SDK) came out of initialisation.
struct AdapterStatus {
    AdapterState state = AdapterState::NotReady;
    std::string description;
};

// What initialisation reports: every adapter by name.
struct InitializationStatus {
    std::map<std::string, AdapterStatus> adapters;
};

}  // namespace carom
