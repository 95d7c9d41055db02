/*
 * Gathers the enabled overlays by walking the entity tree, orders them and draws them through a
 * context that scales screen pixels to picture pixels.
 */
#include "engine/render/screen_overlay.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/render/screen.h"

namespace carom {

void drawScreenOverlays(const Scene& scene, int width, int height, SpriteLibrary& sprites, DrawList& list) {
    std::vector<const ScreenOverlay*> overlays;
    std::function<void(const Entity&)> visit = [&](const Entity& e) {
        if (!e.activeInHierarchy() || e.removing()) return;
        for (const ScreenOverlay* o : e.getComponents<ScreenOverlay>())
            if (o->enabled()) overlays.push_back(o);
        for (const Entity* child : e.children()) visit(*child);
    };
    for (const Entity* root : scene.roots()) visit(*root);
    if (overlays.empty()) return;
    // The stable sort keeps the walk's hierarchy order among overlays of equal overlayOrder.
    std::stable_sort(overlays.begin(), overlays.end(), [](const ScreenOverlay* a, const ScreenOverlay* b) {
        return a->overlayOrder() < b->overlayOrder();
    });
    // A 540 × 960 screen drawn into a 1080 × 1920 picture gives 2 and 2. The axes scale
    // separately, so a picture of another aspect stretches the overlays. Screen keeps both
    // divisors at 1 or more.
    float sx = static_cast<float>(width) / static_cast<float>(Screen::width());
    float sy = static_cast<float>(height) / static_cast<float>(Screen::height());
    DrawContext context{list, Affine2{sx, 0, 0, sy, 0, 0}, sprites};
    for (const ScreenOverlay* o : overlays) o->drawOverlay(context);
}

}  // namespace carom
