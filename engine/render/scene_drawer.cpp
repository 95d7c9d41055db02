/*
 * Builds a frame's draw list from back to front, since later entries cover earlier ones. The
 * camera supplies the shown rectangle, the background colours and the world-to-pixel map; the
 * scene's entity tree supplies the renderers, which are gathered, sorted and then drawn through
 * one shared context. Clipping is on just for the world's renderers, and only when the shown area
 * differs from the picture.
 */
#include "engine/render/scene_drawer.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_overlay.h"

namespace carom {
namespace {

// A rectangle of the picture, top colour along its top edge and bottom colour along its bottom.
void background(Mesh& mesh, Camera::PixelRect r, Color top, Color bottom) {
    // Corners run from top left round to bottom left, and both triangles share the diagonal a to
    // c. Colours sit on the corners, so differing top and bottom colours blend into a gradient.
    int a = mesh.add(r.min, top), b = mesh.add({r.max.x, r.min.y}, top);
    int c = mesh.add(r.max, bottom), d = mesh.add({r.min.x, r.max.y}, bottom);
    mesh.triangle(a, b, c);
    mesh.triangle(a, c, d);
}

Camera::PixelRect wholePicture(int width, int height) {
    return {{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
}

std::vector<const Renderer*> visibleRenderers(const Scene& scene) {
    std::vector<const Renderer*> out;
    std::function<void(const Entity&)> visit = [&](const Entity& e) {
        // Returning here drops the entity's whole subtree, while a disabled renderer below drops
        // only itself.
        if (!e.activeInHierarchy() || e.removing()) return;
        for (const Renderer* r : e.getComponents<Renderer>())
            if (r->enabled()) out.push_back(r);
        for (const Entity* child : e.children()) visit(*child);
    };
    for (const Entity* root : scene.roots()) visit(*root);
    // std::sort may swap equal elements, so the serial settles ties: (order 1, serial 5), (0, 9),
    // (1, 2) become (0, 9), (1, 2), (1, 5).
    std::sort(out.begin(), out.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->serial() < b->serial();
    });
    return out;
}

}  // namespace

void drawScene(const Scene& scene, int width, int height, SpriteLibrary& sprites, DrawList& list) {
    list.clear();
    const Camera* camera = Camera::main(scene);
    const Camera::PixelRect whole = wholePicture(width, height);
    if (!camera) {
        background(list.mesh(), whole, {0, 0, 0, 1}, {0, 0, 0, 1});
        drawScreenOverlays(scene, width, height, sprites, list);
        return;
    }
    const Camera::PixelRect shown = camera->shownPixels(width, height);
    const bool bars = shown.min != whole.min || shown.max != whole.max;
    // Bars are painted as one fill of the whole picture, which the shown area's background then
    // covers.
    if (bars) background(list.mesh(), whole, camera->backgroundColor, camera->backgroundColor);
    bool sky = camera->clear == CameraClear::Sky;
    background(list.mesh(), shown, sky ? camera->skyTop : camera->backgroundColor,
               sky ? camera->skyBottom : camera->backgroundColor);
    if (bars) list.clip(shown.min, shown.max);
    DrawContext context{list, camera->worldToPixels(width, height), sprites};
    for (const Renderer* r : visibleRenderers(scene)) r->draw(context);
    // The clip must end before the overlays, which may draw over the bars too.
    if (bars) list.unclip();
    drawScreenOverlays(scene, width, height, sprites, list);
}

}  // namespace carom
