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

// A rectangle over the whole picture, top colour above and bottom colour below.
void background(Mesh& mesh, int width, int height, Color top, Color bottom) {
    float w = static_cast<float>(width), h = static_cast<float>(height);
    int a = mesh.add({0, 0}, top), b = mesh.add({w, 0}, top);
    int c = mesh.add({w, h}, bottom), d = mesh.add({0, h}, bottom);
    mesh.triangle(a, b, c);
    mesh.triangle(a, c, d);
}

std::vector<const Renderer*> visibleRenderers(const Scene& scene) {
    std::vector<const Renderer*> out;
    std::function<void(const Entity&)> visit = [&](const Entity& e) {
        if (!e.activeInHierarchy() || e.removing()) return;
        for (const Renderer* r : e.getComponents<Renderer>())
            if (r->enabled()) out.push_back(r);
        for (const Entity* child : e.children()) visit(*child);
    };
    for (const Entity* root : scene.roots()) visit(*root);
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
    if (!camera) {
        background(list.mesh(), width, height, {0, 0, 0, 1}, {0, 0, 0, 1});
        drawScreenOverlays(scene, width, height, sprites, list);
        return;
    }
    bool sky = camera->clear == CameraClear::Sky;
    background(list.mesh(), width, height, sky ? camera->skyTop : camera->backgroundColor,
               sky ? camera->skyBottom : camera->backgroundColor);
    DrawContext context{list, camera->worldToPixels(width, height), sprites};
    for (const Renderer* r : visibleRenderers(scene)) r->draw(context);
    drawScreenOverlays(scene, width, height, sprites, list);
}

}  // namespace carom
