#pragma once

#include <filesystem>
#include <string>

namespace carom {

class ComponentRegistry;

// The most ticks a preview waits for its level to settle: past the opening fade and the level's
// own gates, and before any level's enemies can have reached the player.
inline constexpr int kPreviewTicks = 100;

// `carom preview N`: level N on the game screen, heads-up display included, headless at
// width × height, at its first settled frame (on screen, nothing moving), or after
// kPreviewTicks; written to `file` as a PNG. Returns the exit code: 0, or 1 after a log line
// when the level does not build or the picture cannot be made.
int previewLevel(const std::filesystem::path& root, const ComponentRegistry& registry, int level, int width,
                 int height, const std::string& file);

}  // namespace carom
