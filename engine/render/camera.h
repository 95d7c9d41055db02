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
    // The fill of a Solid clear.
    Color backgroundColor = kSkyBottom;
    Color skyTop = kSkyTop;
    Color skyBottom = kSkyBottom;

    // Screen width over height, from the current screen size.
    float aspect() const;
    // A screen point (pixels, z = depth in front of the camera) as a world point; z becomes the
    // camera's z plus the depth. Usable at any time, not only while drawing.
    Vec3 screenToWorldPoint(Vec3 screen) const;
    // A world point as a screen point (pixels); z is its depth in front of the camera.
    Vec3 worldToScreenPoint(Vec3 world) const;
    // The map from world points to the pixels of a picture of the given size.
    Affine2 worldToPixels(int width, int height) const;

    // The camera the game looks through: the first active one tagged "MainCamera" in creation
    // order, else the first active one; nullptr when the scene has none.
    static Camera* main(const Scene& scene);

private:
    Affine2 viewToWorld() const;
};

}  // namespace carom
