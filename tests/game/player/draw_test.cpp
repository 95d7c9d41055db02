/*
 * Checks the drawing screen: a held pointer draws a line, pen buttons choose the pen, and covers
 * open locked pens. Events pass through the input queue and the camera or the widgets, as in play,
 * and the tests then read the line, the current pen and the covers. Pen state is kept in the store
 * behind Prefs, so opening the screen again on the same store shows what was saved.
 */
#include "game/player/draw.h"

#include <gtest/gtest.h>

#include "engine/core/entity.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/ads/bridge.h"
#include "game/audio/music_manager.h"
#include "game/player/control_pen.h"
#include "game/player/pen_ads.h"
#include "game/save/prefs.h"
#include "tests/game/player/drawing_scene.h"

namespace carom::test {
namespace {

class DrawTest : public DrawingScene {
protected:
    void SetUp() override {
        DrawingScene::SetUp();
        open("Scenes/DrawPen");
        draw = &part<Draw>(at("Drawing"));
        line = &part<LineRenderer>(at("Drawing/Line"));
        MusicManager& music = *MusicManager::Instance();
        music.clickSound = {ClipRef{kHitWall}};
        // Clicks get a source of their own, outside the tree that open() builds, so clicked()
        // hears nothing else and the source outlives a second open().
        Entity& source = scene.createEntity("Clicks");
        clicks = &source.addComponent<AudioSource>();
        music.soundSource = source.handle();
    }
    // Whether a click started since the last question.
    bool clicked() {
        // Asking also stops the source, so one click is reported once and a second question
        // returns false.
        const bool heard = clicks->isPlaying();
        clicks->stop();
        return heard;
    }
    void pressAt(Vec2 world) { press(screenOf(world)); }
    void moveTo(Vec2 world) { move(screenOf(world)); }
    bool penShown() const { return at("Drawing/Pen").activeSelf(); }
    std::string cover(int pen) const { return "Canvas/Pens/Pen" + std::to_string(pen) + "/Cover"; }
    bool coverShown(int pen) const { return at(cover(pen)).activeSelf(); }

    // Both pointers lead into the tree built in SetUp(). After another open() that tree is gone,
    // so a test that reopens the screen must look its parts up again.
    Draw* draw = nullptr;
    LineRenderer* line = nullptr;
    AudioSource* clicks = nullptr;
};

TEST_F(DrawTest, TheLineFollowsTheHeldPointerInStepsOfMoreThanThreeHundredthsAndClearsOnRelease) {
    pressAt({0, 0});
    EXPECT_TRUE(draw->drawing);
    EXPECT_EQ(line->positionCount(), 0);  // the press itself only starts the line
    run(1);
    ASSERT_EQ(line->positionCount(), 1);
    EXPECT_TRUE(penShown());
    struct Step {
        float x;
        int points;
    };
    // Each step is measured from the last point added, not from the last pointer position.
    const Step steps[] = {{0.02f, 1}, {0.029f, 1}, {0.04f, 2}, {0.06f, 2}, {0.1f, 3}, {0.2f, 4}};
    for (const Step& s : steps) {
        moveTo({s.x, 0});
        EXPECT_EQ(line->positionCount(), s.points) << s.x;
    }
    const Vec3 pen = at("Drawing/Pen").transform().position();
    EXPECT_NEAR(pen.x, 0.2f, 1e-3f);
    EXPECT_EQ(pen.z, Draw::kPenDepth);
    EXPECT_NEAR(line->positions.back().x, 0.2f, 1e-3f);

    release(screenOf({0.2f, 0}));
    EXPECT_FALSE(draw->drawing);
    EXPECT_EQ(line->positionCount(), 0);
    EXPECT_FALSE(penShown());
    // Further ticks with the pointer up must not bring the line back.
    run(5);
    EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(DrawTest, ANewPressStartsANewLine) {
    pressAt({-1, 1});
    moveTo({1, 1});
    release(screenOf({1, 1}));
    pressAt({0, -1});
    run(1);
    ASSERT_EQ(line->positionCount(), 1);
    // The height tells the two lines apart: a point kept from the first would be at y = 1.
    EXPECT_NEAR(line->positions[0].y, -1, 1e-3f);
    EXPECT_EQ(draw->pointsList.size(), 1u);
}

TEST_F(DrawTest, APressOnAPenButtonPicksThatPenAndDrawsNothing) {
    EXPECT_EQ(ControlPen::CurrentPen(), 1);
    press(middleOf("Canvas/Pens/Pen2"));
    // The button is held for several ticks, long enough for a line to start if the press reached
    // the drawing.
    run(3);
    release(middleOf("Canvas/Pens/Pen2"));
    EXPECT_EQ(line->positionCount(), 0);
    EXPECT_FALSE(penShown());
    EXPECT_EQ(ControlPen::CurrentPen(), 2);
    EXPECT_EQ(line->color, ControlPen::instance->colors[2]);
    EXPECT_EQ(part<SpriteRenderer>(at("Drawing/Pen/Colour")).color, ControlPen::instance->colors[2]);
    // The real check is the lookup, which throws unless Frame sits under Pen2.
    EXPECT_EQ(at("Canvas/Pens/Pen2/Frame").name(), "Frame");
    EXPECT_TRUE(clicked());
}

// Opening a cover opens its pen and pen 0, the bonus pen, whose cover goes too; the next visit
// finds both open. With the shortcut off the pen comes with a video (granted at once here).
TEST_F(DrawTest, OpeningPenFivesCoverOpensPensZeroAndFiveForGood) {
    for (bool shortcut : {true, false}) {
        store = Store::openInMemory();
        // Each pass begins with an empty store, and Prefs must point to it before the screen is
        // built, or the second pass would find the pens already open.
        Prefs::use(store.get());
        open("Scenes/DrawPen");
        // The PenAds component comes with the template, so the switch can be set only after
        // open(), and it must be set before the tap.
        part<PenAds>(at(cover(5))).test = shortcut;
        tap(middleOf(cover(5)));
        run(1);
        EXPECT_TRUE(ControlPen::penOpen()) << shortcut;
        EXPECT_TRUE(ControlPen::penOpen5()) << shortcut;
        EXPECT_FALSE(ControlPen::penOpen6()) << shortcut;
        EXPECT_FALSE(coverShown(5)) << shortcut;
        EXPECT_FALSE(coverShown(0)) << shortcut;
        EXPECT_TRUE(coverShown(6)) << shortcut;
        EXPECT_EQ(ControlPen::CurrentPen(), 1) << "the cover takes the press, not the pen";
        // The store is kept this time, so covers missing from a freshly built screen prove that
        // the opening was saved.
        open("Scenes/DrawPen");
        EXPECT_FALSE(coverShown(5)) << shortcut;
        EXPECT_FALSE(coverShown(0)) << shortcut;
        EXPECT_TRUE(coverShown(6)) << shortcut;
    }
}

TEST_F(DrawTest, WithoutTheShortcutOrAVideoACoverOnlyClicks) {
    scene.destroy(Bridge::instance->entity());
    // The tick completes the removal, and the ASSERT makes sure that no bridge is left to grant a
    // video.
    run(1);
    ASSERT_EQ(Bridge::instance, nullptr);
    tap(middleOf(cover(5)));
    EXPECT_TRUE(clicked());
    EXPECT_TRUE(coverShown(5));
    for (int n = 0; n < ControlPen::kPenCount; ++n) EXPECT_FALSE(ControlPen::penOpenAt(n)) << n;
}

}  // namespace
}  // namespace carom::test
