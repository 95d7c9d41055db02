#pragma once

#include <filesystem>
#include <iosfwd>

namespace carom {

class ComponentRegistry;

// `carom check-assets`: loads the project settings, every template and every sound definition
// (Audio/, music included) under `root`, writes each error found to `out` (one line each, every
// file, a line shared by several loads once), then the summary "checked N templates and M sounds:
// E errors". Returns the number of errors.
// A level template that loads but cannot be played is an error too (tools/playable_levels.h), and
// so is a required reference left out (engine/assets/missing_references.h): in any template for the
// references a template gives itself, in levels and scenes for those the placing level gives.
int checkAssets(const std::filesystem::path& root, const ComponentRegistry& registry, std::ostream& out);

}  // namespace carom
