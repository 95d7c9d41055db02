#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace carom {

class Scene;

// What the camera paints behind everything.
enum class CameraClear { Sky, Solid };

// An orthographic camera looking into the screen (+z). Screen points are pixels with y downwards;
// world points have y upwards. The visible height is twice the size; the width follows the aspect.
class Camera : public Component {
public:
    static constexpr Color kSkyTop{0x8F / 255.0f, 0xD3 / 255.0f, 0xF4 / 255.0f, 1};
    static constexpr Color kSkyBottom{0xE8 / 255.0f, 0xF6 / 255.0f, 0xFB / 255.0f, 1};

    // Half the visible height in world units.
    float orthographicSize = 8;
    CameraClear clear = CameraClear::Sky;
    // The fill of a Solid clear, and of the bars beside a shown area.
    Color backgroundColor = kSkyBottom;
    Color skyTop = kSkyTop;
    Color skyBottom = kSkyBottom;
    // When both sides are above 0, the world shows only within this width × height around the
    // camera (world units, along its axes), and the rest of the picture is bars of the background
    // colour; otherwise the world fills the picture.
    Vec2 shownArea{0, 0};

    // A rectangle of a picture in pixels (y downwards), by its top-left and bottom-right corners.
    struct PixelRect {
        Vec2 min;
        Vec2 max;
    };

    // Screen width over height, from the current screen size.
    float aspect() const;
    // A screen point (pixels, z = depth in front of the camera) as a world point; z becomes the
    // camera's z plus the depth. Usable at any time, not only while drawing.
    Vec3 screenToWorldPoint(Vec3 screen) const;
    // A world point as a screen point (pixels); z is its depth in front of the camera.
    Vec3 worldToScreenPoint(Vec3 world) const;
    // The map from world points to the pixels of a picture of the given size.
    Affine2 worldToPixels(int width, int height) const;
    // Where the world shows in a picture of the given size: the shown area cut to the picture,
    // or the whole picture.
    PixelRect shownPixels(int width, int height) const;

    // The camera the game looks through: the first active one tagged "MainCamera" in creation
    // order, else the first active one; nullptr when the scene has none.
    static Camera* main(const Scene& scene);

private:
    Affine2 viewToWorld() const;
};

}  // namespace carom
