/*
 * Ticks a level until it stands still or the limit is reached, then renders the scene off screen
 * and saves the picture.
 */
#include "tools/preview.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/offscreen_target.h"
#include "engine/render/picture.h"
#include "game/flow/level_catalog.h"
#include "tools/level_run.h"

namespace carom {
namespace {

// Slower than this, a body is at rest for the picture.
constexpr float kStillSpeed = 0.05f;

}  // namespace

int previewLevel(const std::filesystem::path& root, const ComponentRegistry& registry, int level, int width,
                 int height, const std::string& file) {
    Assets assets(root, registry);
    // From here until the run is destroyed, `assets` are also the process's current assets.
    LevelRun run(assets, level, width, height);
    if (!LevelCatalog::loads(level)) {
        Log::error("preview: " + LevelCatalog::pathOf(level) + " is missing or broken");
        return 1;
    }
    while (run.ok() && run.ticks() < kPreviewTicks && !run.settled(kStillSpeed)) run.tick();
    // A screen that was built can still have no level, as the level appears only after the opening
    // fade; both cases fail here, before anything is rendered.
    if (!run.ok() || !run.level()) {
        Log::error("preview: " + LevelCatalog::pathOf(level) + " did not load");
        return 1;
    }
    OffscreenTarget target(width, height, assets.root());
    target.render(run.scene());
    if (!target.ok() || !savePng(target.picture(), file)) return 1;
    Log::line("preview: level " + std::to_string(level) + " after " + std::to_string(run.ticks()) +
              " ticks, written to " + file);
    return 0;
}

}  // namespace carom
