#pragma once

#include <filesystem>
#include <iosfwd>

namespace carom {

class ComponentRegistry;

// `carom check-assets`: loads the project settings and every template under `root`, writes each
// error found to `out` (one line each, every file, a line shared by several loads once), then the
// summary "checked N templates: E errors". Returns the number of errors.
int checkAssets(const std::filesystem::path& root, const ComponentRegistry& registry, std::ostream& out);

}  // namespace carom
