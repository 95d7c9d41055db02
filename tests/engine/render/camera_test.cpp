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
    Camera& cam = e.addComponent<Camera>();
    // The screen's right edge now looks along the world's +y.
    expectNear(cam.screenToWorldPoint({1080, 960, 0}), {0, 4.5f, 0});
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
    holder.setActive(false);
    EXPECT_EQ(Camera::main(scene), &first);
    first.setEnabled(false);
    EXPECT_EQ(Camera::main(scene), nullptr);
}

}  // namespace
}  // namespace carom
