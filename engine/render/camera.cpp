/*
 * Converts between world points and screen pixels for an orthographic view, and picks the camera a
 * scene is seen through. worldToPixels is the base map: worldToScreenPoint applies it and
 * screenToWorldPoint its inverse, both at the current screen size. Depth travels apart from the
 * map, as an offset from the camera's z.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <functional>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/render/screen.h"

namespace carom {
namespace {

// Pixels of a picture `height` pixels tall per world unit seen through a camera of `size`.
float pixelsPerUnit(float size, int height) {
    // A height of 720 at size 8 gives 720 / 16 = 45 pixels a unit.
    return size > 0 ? static_cast<float>(height) / (2 * size) : 0.0f;
}

}  // namespace

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Affine2 Camera::viewToWorld() const {
    // The view follows the camera's position and rotation, never its scale.
    return Affine2::trs(transform().position().xy(), transform().rotation(), {1, 1});
}

Affine2 Camera::worldToPixels(int width, int height) const {
    float ppu = pixelsPerUnit(orthographicSize, height);
    // The negative scale turns y from upwards to downwards, and the offset puts the camera at the
    // middle of the picture.
    Affine2 viewToPixels{ppu, 0, 0, -ppu, static_cast<float>(width) / 2, static_cast<float>(height) / 2};
    return viewToPixels * viewToWorld().inverse();
}

Camera::PixelRect Camera::shownPixels(int width, int height) const {
    Vec2 picture{static_cast<float>(width), static_cast<float>(height)};
    if (shownArea.x <= 0 || shownArea.y <= 0) return {{0, 0}, picture};
    // The view is centred on the camera and turns with it, so the area stays centred and upright.
    Vec2 half = shownArea * (pixelsPerUnit(orthographicSize, height) / 2);
    Vec2 middle = picture * 0.5f;
    // At 45 pixels a unit in a 1280 × 720 picture, an area 16 wide has a half of 360 and spans x
    // from 280 to 1000.
    return {{std::max(middle.x - half.x, 0.0f), std::max(middle.y - half.y, 0.0f)},
            {std::min(middle.x + half.x, picture.x), std::min(middle.y + half.y, picture.y)}};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    Vec2 world = worldToPixels(Screen::width(), Screen::height()).inverse().apply(screen.xy());
    return {world, transform().position().z + screen.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    Vec2 pixel = worldToPixels(Screen::width(), Screen::height()).apply(world.xy());
    return {pixel, world.z - transform().position().z};
}

Camera* Camera::main(const Scene& scene) {
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    std::function<void(const Entity&)> visit = [&](const Entity& e) {
        // Returning here skips the children too, not just this entity.
        if (!e.activeInHierarchy() || e.removing()) return;
        for (Camera* c : e.getComponents<Camera>()) {
            if (!c->enabled()) continue;
            // The lowest serial wins, not the first one visited, so the order of the walk does not
            // matter.
            if (!first || c->serial() < first->serial()) first = c;
            if (e.compareTag("MainCamera") && (!tagged || c->serial() < tagged->serial())) tagged = c;
        }
        for (const Entity* child : e.children()) visit(*child);
    };
    for (const Entity* root : scene.roots()) visit(*root);
    return tagged ? tagged : first;
}

}  // namespace carom
