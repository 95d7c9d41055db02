#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/flow/scale_level_play.h"

namespace carom {
namespace {

// Builds the fitter as a template would: fields first, then the created hook.
float fittedSize(int width, int height, float* shape = nullptr) {
    Screen::setSize(width, height);
    Scene scene;
    Entity& camEntity = scene.createEntity("Main Camera");
    Camera& camera = camEntity.addComponent<Camera>();
    Entity& fitter = scene.createEntity("GameScreen");
    auto owned = std::make_unique<ScaleLevelPlay>();
    ScaleLevelPlay& fit = *owned;
    fit.cam = camEntity.handle();
    fitter.attach(std::move(owned));
    fitter.awake(fit);
    if (shape) *shape = fit.scaleheight;
    return camera.orthographicSize;
}

TEST(ScaleLevelPlay, CameraSizeFollowsTheScreenShape) {
    struct Case {
        int width, height;
        float shape, size;
    };
    const Case cases[] = {
        {1080, 1920, 1.0f, 8.0f},        // 9:16
        {1080, 2340, 0.8205f, 9.477f},   // 9:19.5
        {1536, 2048, 1.3333f, 6.0f},     // 3:4 tablet
        {1000, 1000, 1.7778f, 4.444f},   // square window
        {1080, 2160, 0.8889f, 9.1556f},  // 9:18
    };
    for (const Case& c : cases) {
        float shape = 0;
        float size = fittedSize(c.width, c.height, &shape);
        EXPECT_NEAR(shape, c.shape, 1e-4f) << c.width << "x" << c.height;
        EXPECT_NEAR(size, c.size, 1e-3f) << c.width << "x" << c.height;
    }
}

TEST(ScaleLevelPlay, RowsJumpWhereTheyMeet) {
    EXPECT_FLOAT_EQ(ScaleLevelPlay::cameraSize(0.9f), 8 + 1.3f * 0.9f);
    EXPECT_FLOAT_EQ(ScaleLevelPlay::cameraSize(0.9001f), 8);
    EXPECT_FLOAT_EQ(ScaleLevelPlay::cameraSize(1.0f), 8);
    EXPECT_FLOAT_EQ(ScaleLevelPlay::cameraSize(0.6f), 8 + 6.5f * 0.6f);
}

TEST(ScaleLevelPlay, AMissingCameraIsSkipped) {
    Screen::setSize(1080, 1920);
    Scene scene;
    Entity& fitter = scene.createEntity("GameScreen");
    ScaleLevelPlay& fit = fitter.addComponent<ScaleLevelPlay>();
    EXPECT_FLOAT_EQ(fit.scaleheight, 1.0f);
}

}  // namespace
}  // namespace carom
