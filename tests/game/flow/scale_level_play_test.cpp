#include "game/flow/scale_level_play.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace carom {
namespace {

// The fitter and its camera, built as a template would: fields first, then the created hook.
struct Fitted {
    Scene scene;
    Camera* camera = nullptr;
    ScaleLevelPlay* fit = nullptr;

    Fitted(int width, int height) {
        Screen::setSize(width, height);
        Entity& camEntity = scene.createEntity("Main Camera");
        camera = &camEntity.addComponent<Camera>();
        Entity& fitter = scene.createEntity("GameScreen");
        auto owned = std::make_unique<ScaleLevelPlay>();
        fit = owned.get();
        fit->cam = camEntity.handle();
        fitter.attach(std::move(owned));
        fitter.awake(*fit);
    }
};

// Whether the camera shows the whole design area around it on the current screen.
bool showsTheDesignArea(const Camera& camera) {
    if (camera.orthographicSize <= 0) return false;  // shows nothing, every point at the middle
    const Vec2 half = ScaleLevelPlay::kDesignArea * 0.5f;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    for (Vec2 corner : {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{-half.x, half.y}, half}) {
        Vec3 p = camera.worldToScreenPoint({corner, 0});
        if (p.x < -0.01f || p.x > w + 0.01f || p.y < -0.01f || p.y > h + 0.01f) return false;
    }
    return true;
}

TEST(ScaleLevelPlay, CameraSizeIsTheTablesWhereItShowsTheLevelElseTheSmallestThatDoes) {
    struct Case {
        int width, height;
        float shape, size;
    };
    const Case cases[] = {
        {1080, 1920, 1.0f, 8.0f},        // 9:16: the table's 8
        {1080, 2160, 0.8889f, 9.1556f},  // 9:18: the table's, a little wider than the level
        {540, 1300, 0.7385f, 10.954f},   // the table's, 9.1 units wide
        {1080, 2340, 0.8205f, 9.75f},    // 9:19.5: the table's 9.477 would cut 0.13 off each wall
        {1536, 2048, 1.3333f, 8.0f},     // 3:4 tablet: the table's 6 would hide the ground
        {1000, 1000, 1.7778f, 8.0f},     // square: the table's 4.444 would show half the level
        {1920, 1080, 3.1605f, 8.0f},     // landscape: the table would go below zero
        {400, 1600, 0.4444f, 18.0f},     // very tall: the level's width decides
    };
    for (const Case& c : cases) {
        Fitted f(c.width, c.height);
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_NEAR(f.fit->scaleheight, c.shape, 1e-4f);
        EXPECT_NEAR(f.camera->orthographicSize, c.size, 1e-3f);
        EXPECT_TRUE(showsTheDesignArea(*f.camera));
        EXPECT_EQ(f.camera->shownArea, ScaleLevelPlay::kDesignArea);
    }
}

TEST(ScaleLevelPlay, EveryShapeShowsTheLevelAndKeepsTheTableWhereTheTableDoes) {
    for (int width = 250; width <= 4000; width += 25) {
        Fitted f(width, 1000);
        SCOPED_TRACE(testing::Message() << width << "x1000");
        EXPECT_TRUE(showsTheDesignArea(*f.camera));
        const float table = ScaleLevelPlay::cameraSize(f.fit->scaleheight);
        f.camera->orthographicSize = table;
        if (showsTheDesignArea(*f.camera)) {
            EXPECT_EQ(ScaleLevelPlay::fittedSize(width, 1000), table);
        }
    }
}

TEST(ScaleLevelPlay, RowsJumpWhereTheyMeet) {
    EXPECT_FLOAT_EQ(ScaleLevelPlay::cameraSize(0.9f), 8 + 1.3f * 0.9f);
    EXPECT_FLOAT_EQ(ScaleLevelPlay::cameraSize(0.9001f), 8);
    EXPECT_FLOAT_EQ(ScaleLevelPlay::cameraSize(1.0f), 8);
    EXPECT_FLOAT_EQ(ScaleLevelPlay::cameraSize(0.6f), 8 + 6.5f * 0.6f);
}

TEST(ScaleLevelPlay, ARefitFollowsTheNextTickAfterTheWindowChangesSize) {
    Fitted f(540, 960);
    f.scene.tick();
    EXPECT_FLOAT_EQ(f.camera->orthographicSize, 8);
    Screen::setSize(400, 1600);
    f.scene.tick();
    EXPECT_FLOAT_EQ(f.camera->orthographicSize, 18);
    EXPECT_NEAR(f.fit->scaleheight, 0.4444f, 1e-4f);
    Screen::setSize(540, 960);
    f.scene.tick();
    EXPECT_FLOAT_EQ(f.camera->orthographicSize, 8);
}

TEST(ScaleLevelPlay, AMissingCameraIsSkipped) {
    Screen::setSize(1080, 1920);
    Scene scene;
    Entity& fitter = scene.createEntity("GameScreen");
    ScaleLevelPlay& fit = fitter.addComponent<ScaleLevelPlay>();
    EXPECT_FLOAT_EQ(fit.scaleheight, 1.0f);
    Screen::setSize(1000, 1000);
    scene.tick();
    EXPECT_NEAR(fit.scaleheight, 1.7778f, 1e-4f);
    Screen::setSize(540, 960);
}

}  // namespace
}  // namespace carom
