#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace carom {

class ComponentRegistry;

// `carom sandbox`: builds the scene template `scene` (a resource path under `root` such as
// "Scenes/PhysicsDemo"; a trailing ".json" is ignored) with the project's layers and collision
// matrix, runs `ticks` ticks headless and writes every contact and overlap event to `out` as it is
// delivered, one line each, "tick 12: contact begin Ball -> Floor" (each side named by the entity
// that carries its Body, or its collider's own), then "ran N ticks". Returns 0, or 1 with a line
// saying why when the scene cannot be built (a broken template's errors go to the log).
int runSandbox(const std::filesystem::path& root, const ComponentRegistry& registry, const std::string& scene,
               int ticks, std::ostream& out);

}  // namespace carom
