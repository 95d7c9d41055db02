/*
 * Checks the camera's geometry and selection: screen points to world points and back, the pixel
 * rectangle of the shown area, and which camera Camera::main returns. The conversions depend on
 * the size given to Screen::setSize, which is shared state, so the tests that convert set it
 * first; shownPixels takes the picture size as arguments instead. Screen y grows downwards and
 * world y upwards, hence the flipped signs in the expected values.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace carom {
namespace {

void expectNear(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
}

TEST(Camera, ScreenPointsBecomeWorldPoints) {
    struct Case {
        int width, height;
        float size;
        Vec3 screen, world;
    };
    // The camera stands at (1, 2, -10): a depth of 10 reaches the plane z = 0.
    const Case cases[] = {
        {1080, 1920, 8, {540, 960, 10}, {1, 2, 0}},
        {1080, 1920, 8, {0, 0, 10}, {1 - 4.5f, 2 + 8, 0}},
        {1080, 1920, 8, {1080, 1920, 0}, {1 + 4.5f, 2 - 8, -10}},
        {1080, 1920, 8, {810, 480, 60}, {1 + 2.25f, 2 + 4, 50}},
        {1080, 2340, 9.477f, {0, 0, 10}, {1 - 9.477f * 1080 / 2340, 2 + 9.477f, 0}},
        {1080, 2340, 9.477f, {1080, 2340, 10}, {1 + 9.477f * 1080 / 2340, 2 - 9.477f, 0}},
        {1080, 2340, 9.477f, {540, 1755, 10}, {1, 2 - 9.477f / 2, 0}},
    };
    // Orthographic size is half the view's height in units, so size 8 at 1080 x 1920 gives a half
    // width of 8 * 1080 / 1920 = 4.5. Screen (810, 480) lies halfway from the centre to the right
    // and top edges: +2.25 and +4. Its z is a depth from the camera: -10 + 60 = 50.
    for (const Case& c : cases) {
        Screen::setSize(c.width, c.height);
        Scene scene;
        Entity& e = scene.createEntity("Main Camera");
        e.transform().setLocalPosition({1, 2, -10});
        Camera& cam = e.addComponent<Camera>();
        cam.orthographicSize = c.size;
        SCOPED_TRACE(testing::Message()
                     << c.width << "x" << c.height << " at " << c.screen.x << "," << c.screen.y);
        expectNear(cam.screenToWorldPoint(c.screen), c.world);
        expectNear(cam.worldToScreenPoint(c.world), c.screen);
    }
}

TEST(Camera, ATurnedCameraTurnsTheView) {
    Screen::setSize(1080, 1920);
    Scene scene;
    Entity& e = scene.createEntity("cam");
    e.transform().setLocalRotation(90);
    // orthographicSize is left at its default; the expected 4.5 holds for a size of 8.
    Camera& cam = e.addComponent<Camera>();
    // The screen's right edge now looks along the world's +y.
    expectNear(cam.screenToWorldPoint({1080, 960, 0}), {0, 4.5f, 0});
}

TEST(Camera, TheShownAreaIsCentredInThePictureAndCutToIt) {
    // Pixels per unit are height / (2 * size): 500 / 10 = 50. An area of 9 x 10 is then 450 x 500
    // pixels, centred from x = 275 to 725.
    struct Case {
        float size;
        Vec2 area;
        Vec2 min, max;
    };
    // 1000 x 500 pixels; size 5 makes 50 pixels a unit.
    const Case cases[] = {
        {5, {0, 0}, {0, 0}, {1000, 500}},            // no area: the whole picture
        {5, {9, 10}, {275, 0}, {725, 500}},          // bars at the sides
        {5, {30, 6}, {0, 100}, {1000, 400}},         // bars above and below, cut at the sides
        {10, {9, 16}, {387.5f, 50}, {612.5f, 450}},  // a bigger size makes the area smaller
        {5, {9, -1}, {0, 0}, {1000, 500}},           // a side below zero: no area
    };
    Scene scene;
    Entity& e = scene.createEntity("cam");
    e.transform().setLocalPosition({3, -2, -10});  // the area follows the camera, wherever it stands
    e.transform().setLocalRotation(30);
    Camera& cam = e.addComponent<Camera>();
    for (const Case& c : cases) {
        cam.orthographicSize = c.size;
        cam.shownArea = c.area;
        Camera::PixelRect r = cam.shownPixels(1000, 500);
        SCOPED_TRACE(testing::Message() << "size " << c.size << ", area " << c.area.x << " x " << c.area.y);
        expectNear({r.min, 0}, {c.min, 0});
        expectNear({r.max, 0}, {c.max, 0});
    }
}

TEST(Camera, TheMainCameraIsTheFirstActiveTaggedOneElseTheFirstActive) {
    Scene scene;
    EXPECT_EQ(Camera::main(scene), nullptr);
    Entity& plain = scene.createEntity("plain");
    Camera& first = plain.addComponent<Camera>();
    EXPECT_EQ(Camera::main(scene), &first);
    Entity& holder = scene.createEntity("holder");
    Entity& tagged = scene.createEntity("tagged", &holder);
    tagged.setTag("MainCamera");
    Camera& main = tagged.addComponent<Camera>();
    EXPECT_EQ(Camera::main(scene), &main);
    // Switching off the parent also rules out the tagged child, so the choice falls back to the
    // untagged camera.
    holder.setActive(false);
    EXPECT_EQ(Camera::main(scene), &first);
    // Disabling the component is enough, though its entity stays active.
    first.setEnabled(false);
    EXPECT_EQ(Camera::main(scene), nullptr);
}

}  // namespace
}  // namespace carom
