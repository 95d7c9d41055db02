#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/render/draw_list.h"
#include "engine/render/offscreen_target.h"
#include "engine/render/picture.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/sprite_library.h"
#include "game/save/data_manager.h"
#include "tests/game/flow/game_screen.h"

namespace carom {
namespace {

using test::GameScreen;
namespace paths = test::paths;

const std::filesystem::path kHere = std::filesystem::path(CAROM_SOURCE_DIR) / "tests/engine/render";

// Away from text: a pixel counts as visibly off when one of its channels is this far from the
// reference. The frame may drift this much on average, and only this share of its pixels may be
// visibly off: an edge that lands a shade differently passes, jagged edges (about ten times
// this share) fail, and so does anything missing, moved or recoloured.
constexpr int kVisibleGap = 48;
constexpr double kMeanGapLimit = 2.0 / 255.0;
constexpr double kOffShareLimit = 0.0005;
// Text is rasterised at the size it is shown, where the reference frames rasterised it at four
// times that and averaged it down, so its stems land up to half a pixel apart. Each line of text
// is held to an average gap instead: a line with its glyphs shifted so passes, a line missing,
// moved or resized fails.
constexpr double kTextMeanGapLimit = 20.0 / 255.0;

struct FrameGap {
    double mean = 0;
    double offShare = 0;
};

int channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFFu); }

// The gap over the pixels where `mask` is `inside`.
FrameGap compare(const Picture& a, const Picture& b, const std::vector<bool>& mask, bool inside) {
    long long sum = 0, off = 0, pixels = 0;
    for (std::size_t i = 0; i < a.argb.size(); ++i) {
        if (mask[i] != inside) continue;
        int most = 0;
        for (int shift : {0, 8, 16}) {
            int d = std::abs(channel(a.argb[i], shift) - channel(b.argb[i], shift));
            sum += d;
            most = std::max(most, d);
        }
        off += most > kVisibleGap;
        ++pixels;
    }
    if (pixels == 0) return {};
    return {static_cast<double>(sum) / (3.0 * static_cast<double>(pixels) * 255),
            static_cast<double>(off) / static_cast<double>(pixels)};
}

struct PixelBox {
    int x0, y0, x1, y1;
};

// A box about each of the frame's lines of text, generous enough for any of its glyphs
// (DejaVu's are at most about 0.8 of the font size across and 1.2 of it high).
std::vector<PixelBox> textBoxes(const Scene& scene, int width, int height) {
    SpriteLibrary sprites{Assets::current()->root()};
    DrawList list;
    drawScene(scene, width, height, sprites, list);
    std::vector<PixelBox> boxes;
    for (const DrawList::Item& item : list.items()) {
        const TextItem* text = std::get_if<TextItem>(&item);
        if (!text) continue;
        const float w =
            0.8f * text->pixelSize * static_cast<float>(text->text.size()) + 2 * text->outlinePixels;
        const float h = 1.2f * text->pixelSize + 2 * text->outlinePixels;
        const float left = text->align == TextAlign::Left ? 0 : text->align == TextAlign::Center ? w / 2 : w;
        boxes.push_back({std::max(static_cast<int>(text->anchor.x - left) - 2, 0),
                         std::max(static_cast<int>(text->anchor.y - h / 2) - 2, 0),
                         std::min(static_cast<int>(text->anchor.x - left + w) + 2, width),
                         std::min(static_cast<int>(text->anchor.y + h / 2) + 2, height)});
    }
    return boxes;
}

std::vector<bool> maskOf(const std::vector<PixelBox>& boxes, int width, int height) {
    std::vector<bool> mask(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), false);
    for (const PixelBox& b : boxes)
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) mask[static_cast<std::size_t>(y * width + x)] = true;
    return mask;
}

// The largest mean gap of any one line of text.
double worstTextGap(const Picture& a, const Picture& b, const std::vector<PixelBox>& boxes) {
    double worst = 0;
    for (const PixelBox& box : boxes) {
        std::vector<bool> mask = maskOf({box}, a.width, a.height);
        worst = std::max(worst, compare(a, b, mask, true).mean);
    }
    return worst;
}

struct Look {
    const char* name;
    std::function<void(GameScreen&)> play;
};

void PrintTo(const Look& look, std::ostream* os) { *os << look.name; }

std::string screenReplay(const char* name) { return (kHere / "../../levels/screens" / name).string(); }

void startWith(GameScreen& game, const std::string& replay) {
    GameScreen::Options options;
    options.replay = replay;
    game.start(options);
}

// Each screen a player meets, brought up through the game's own input where there is one.
const Look kLooks[] = {
    {"level_1",
     [](GameScreen& game) {
         game.start();
         game.ticks(30);
     }},
    {"win_popup",
     [](GameScreen& game) {
         startWith(game, test::solutionOf(1));
         ASSERT_TRUE(game.runUntilDecided(600));
         game.seconds(4);
         ASSERT_TRUE(game.shown(paths::kWinPopup));
     }},
    // Level 5's walker comes back along the ground and shoots a player who does nothing.
    {"lose_popup",
     [](GameScreen& game) {
         game.start();
         DataManager::setCurrentLevel(5);
         game.tap(paths::kReplay);
         game.seconds(1);
         ASSERT_EQ(game.levelNumber(), 5);
         ASSERT_TRUE(game.runUntilDecided(1800));
         game.seconds(4);
         ASSERT_TRUE(game.shown(paths::kLosePopup));
     }},
    {"settings_popup",
     [](GameScreen& game) {
         startWith(game, screenReplay("settings.replay"));
         game.ticks(150);
         ASSERT_TRUE(game.shown(paths::kSettingPopup));
     }},
    {"menu",
     [](GameScreen& game) {
         startWith(game, screenReplay("menu.replay"));
         game.ticks(210);
         ASSERT_TRUE(game.screen().menuOpen());
     }},
};

class FrameLook : public ::testing::TestWithParam<Look> {
protected:
    GameScreen game;
};

// The reference frames were first drawn by the renderer that drew every frame at four times its
// size and averaged it down, and are drawn afresh only when a screen's look is meant to change (the
// level-select controls on the heads-up display and the popups); the renderer must keep them.
TEST_P(FrameLook, TheScreenLooksAsItsReferenceFrame) {
    const Look& look = GetParam();
    look.play(game);
    if (HasFatalFailure()) return;
    OffscreenTarget target(540, 960, Assets::current()->root());
    ASSERT_TRUE(target.ok());
    target.render(game.scene());
    const Picture& frame = target.picture();
    const std::string name = std::string(look.name) + ".png";
    const Picture reference = loadPng((kHere / "frames" / name).string());
    const std::string drawn = (std::filesystem::path(::testing::TempDir()) / name).string();
    ASSERT_FALSE(reference.empty()) << "no reference frame " << name << "; this frame is " << drawn
                                    << (savePng(frame, drawn) ? "" : " (not written)");
    ASSERT_EQ(frame.width, reference.width);
    ASSERT_EQ(frame.height, reference.height);
    const std::vector<PixelBox> lines = textBoxes(game.scene(), frame.width, frame.height);
    const FrameGap shapes = compare(frame, reference, maskOf(lines, frame.width, frame.height), false);
    const double text = worstTextGap(frame, reference, lines);
    RecordProperty("shapes_mean_gap_255", std::to_string(shapes.mean * 255));
    RecordProperty("shapes_off_percent", std::to_string(shapes.offShare * 100));
    RecordProperty("text_worst_gap_255", std::to_string(text * 255));
    const bool alike =
        shapes.mean < kMeanGapLimit && shapes.offShare < kOffShareLimit && text < kTextMeanGapLimit;
    EXPECT_TRUE(alike) << name << ": shapes' mean gap " << shapes.mean * 255 << "/255 with "
                       << shapes.offShare * 100
                       << "% of their pixels visibly off, worst line of text's mean gap " << text * 255
                       << "/255; this frame is " << drawn << (savePng(frame, drawn) ? "" : " (not written)");
}

INSTANTIATE_TEST_SUITE_P(Screens, FrameLook, ::testing::ValuesIn(kLooks),
                         [](const ::testing::TestParamInfo<Look>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace carom
