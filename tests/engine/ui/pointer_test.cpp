/*
 * Checks which widget a press or click reaches, and what buttons and the event system report about
 * it. The fixture's press, move, release and tap take points in canvas units from the centre,
 * while raycastAll takes screen points, hence screenOf. Overlapping buttons with separate counters
 * show who won: sibling order, canvas sorting order and canvas groups all have a say. The last
 * test leaves the pointer aside and follows a widget's position between its rectangle and its
 * transform.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "tests/engine/ui/ui_fixture.h"

namespace carom::test {
namespace {

class Pointer : public UiFixture {};

TEST_F(Pointer, ClickOnAButtonRunsItsActionOnce) {
    int clicks = 0, presses = 0, releases = 0;
    Button& b = button("Play", nullptr, {0, 0}, {300, 120}, clicks);
    b.onPress += [&] { ++presses; };
    b.onRelease += [&] { ++releases; };
    press({10, 10});
    EXPECT_TRUE(b.pressedLook());
    // The press alone changes the look; the action waits for the release.
    EXPECT_EQ(clicks, 0);
    release({10, 10});
    // Ticks on after the release, so a click or release reported again on a later tick would show
    // in the counts.
    for (int i = 0; i < 5; ++i) scene.tick();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(b.pressedLook());
}

TEST_F(Pointer, ReleasingAwayFromTheButtonCancelsTheClick) {
    int clicks = 0;
    Button& b = button("Play", nullptr, {0, 0}, {300, 120}, clicks);
    press({0, 0});
    move({0, 400});
    // The look is dropped as soon as the pointer leaves, while it is still held down.
    EXPECT_FALSE(b.pressedLook());
    release({0, 400});
    EXPECT_EQ(clicks, 0);
    // A press that starts off the button and ends on it is not a click either.
    press({0, 400});
    release({0, 0});
    EXPECT_EQ(clicks, 0);
}

// First covers x -150..150 and Second -50..250. The tap at 50 lies in both and goes to Second; the
// one at -120 lies in First alone, which shows the covered button still works where it is free.
TEST_F(Pointer, LaterSiblingsAreOnTop) {
    int first = 0, second = 0;
    button("First", nullptr, {0, 0}, {300, 120}, first);
    button("Second", nullptr, {100, 0}, {300, 120}, second);
    tap({50, 0});
    tap({-120, 0});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// A popup over a button: a full-screen veil with its own button where the one below is.
struct PopupCase {
    const char* name;
    float alpha;
    bool blocksRaycasts;
    bool interactable;
    // Clicks expected on the popup's button and on the one below it after a single tap. Both may
    // be 0, when the popup stops the tap without acting on it.
    int popupClicks;
    int belowClicks;
};

void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.name; }

class PopupGroup : public Pointer, public ::testing::WithParamInterface<PopupCase> {};

// Close lies exactly over Below, and the veil fills the canvas behind it. The group sits on the
// veil, so its settings hold for the veil's image and for Close alike.
TEST_P(PopupGroup, DecidesWhoTakesTheClick) {
    const PopupCase& c = GetParam();
    int below = 0, popup = 0;
    button("Below", nullptr, {0, 0}, {300, 120}, below);
    UiRect& veil = filler("Popup", nullptr);
    veil.entity().addComponent<Image>().color = {0, 0, 0, 0.6f};
    CanvasGroup& group = veil.entity().addComponent<CanvasGroup>();
    group.alpha = c.alpha;
    group.blocksRaycasts = c.blocksRaycasts;
    group.interactable = c.interactable;
    button("Close", &veil.entity(), {0, 0}, {300, 120}, popup);
    tap({0, 0});
    EXPECT_EQ(popup, c.popupClicks);
    EXPECT_EQ(below, c.belowClicks);
}

// An alpha of 0 lets the tap through even with blocksRaycasts on. Switching interactable off does
// not: the popup still takes the tap, and neither button runs.
INSTANTIATE_TEST_SUITE_P(Pointer, PopupGroup,
                         ::testing::Values(PopupCase{"shown", 1, true, true, 1, 0},
                                           PopupCase{"faded_out", 0, true, true, 0, 1},
                                           PopupCase{"not_blocking", 1, false, true, 0, 1},
                                           PopupCase{"not_interactable", 1, true, false, 0, 0}),
                         [](const ::testing::TestParamInfo<PopupCase>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(Pointer, HigherSortingOrderTakesTheClickOverTheWidgetBelow) {
    Entity& popupCanvas = makeCanvas("PopupCanvas", 10);
    int below = 0, popup = 0;
    button("Below", nullptr, {0, 0}, {300, 120}, below);
    button("Ok", &popupCanvas, {0, 0}, {300, 120}, popup);
    // Hits come topmost first, each with the sorting order of its canvas.
    std::vector<UiHit> hits = scene.system<EventSystem>().raycastAll(screenOf({0, 0}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].entity->name(), "Ok");
    EXPECT_EQ(hits[0].sortingOrder, 10);
    EXPECT_EQ(hits[1].entity->name(), "Below");
    tap({0, 0});
    EXPECT_EQ(popup, 1);
    EXPECT_EQ(below, 0);
    // The first canvas of the hierarchy, sorted higher, now stands on top.
    canvas->getComponent<Canvas>()->sortingOrder = 20;
    tap({0, 0});
    EXPECT_EQ(below, 1);
    EXPECT_EQ(popup, 1);
}

// Popup is a later sibling and covers the item completely, so it would win by sibling order. The
// item's own canvas lifts it above that for as long as overrideSorting is on.
TEST_F(Pointer, NestedCanvasWithItsOwnOrderStandsAboveALaterPopup) {
    int control = 0, popup = 0;
    Entity& item = widget("ItemPlay", nullptr, {0, 0}, {300, 120}).entity();
    Canvas& own = item.addComponent<Canvas>();
    own.overrideSorting = true;
    own.sortingOrder = 13;
    item.addComponent<Image>();
    item.addComponent<Button>().onClick += [&] { ++control; };
    button("Popup", nullptr, {0, 0}, {600, 600}, popup);
    tap({0, 0});
    EXPECT_EQ(control, 1);
    // sortingOrder stays at 13 but no longer counts, and sibling order decides again.
    own.overrideSorting = false;
    tap({0, 0});
    EXPECT_EQ(popup, 1);
}

// The widget stands at the screen's corner (0, 0), away from both points asked about. A scale of 0
// has no inverse, so a hit test that maps the point back into the widget could otherwise match
// anywhere on the screen.
TEST_F(Pointer, AWidgetScaledToNothingTakesNoPress) {
    int clicks = 0;
    Button& b = button("Closed", nullptr, {-540, -960}, {300, 120}, clicks);
    b.transform().setLocalScale({0, 0, 1});
    EXPECT_TRUE(scene.system<EventSystem>().raycastAll(screenOf({0, 0})).empty());
    EXPECT_TRUE(scene.system<EventSystem>().raycastAll({0, 1920}).empty());
}

// Two ways to switch a button off: its whole entity, or just its response. They stand 600 apart,
// so each tap concerns one button.
TEST_F(Pointer, InactiveAndNotInteractableButtonsDoNothing) {
    int off = 0, locked = 0;
    button("Off", nullptr, {0, 300}, {300, 120}, off).entity().setActive(false);
    button("Locked", nullptr, {0, -300}, {300, 120}, locked).interactable = false;
    tap({0, 300});
    tap({0, -300});
    EXPECT_EQ(off, 0);
    EXPECT_EQ(locked, 0);
}

// The button reaches 60 above and below the centre, so a press at 500 belongs to the game. The
// answer about the press outlasts the release by that one tick, which keeps the game from taking
// the end of a button press as its own.
TEST_F(Pointer, TheGameCanAskWhetherThePointerIsOnTheInterface) {
    int clicks = 0;
    button("Play", nullptr, {0, 0}, {300, 120}, clicks);
    EventSystem& events = scene.system<EventSystem>();
    press({0, 500});
    EXPECT_FALSE(events.pressOnUi());
    EXPECT_FALSE(events.pointerOverUi());
    release({0, 500});
    press({0, 0});
    EXPECT_TRUE(events.pressOnUi());
    EXPECT_TRUE(events.pointerOverUi());
    release({0, 0});
    EXPECT_TRUE(events.pressOnUi());  // the release tick still belongs to the interface
    scene.tick();
    EXPECT_FALSE(events.pressOnUi());
}

TEST_F(Pointer, LayoutWritesTheTransformAndATweenOfItMovesTheWidget) {
    UiRect& r = widget("Panel", nullptr, {100, 50}, {200, 200});
    // Both anchors at one corner make the position count from there: (100 - 540, 50 - 960) is
    // (-440, -910).
    r.anchorMin = r.anchorMax = {0, 0};
    scene.tick();
    // Anchored at the canvas's bottom-left corner, which is (-540, -960) from its centre.
    EXPECT_EQ(r.transform().localPosition().xy(), Vec2(-440, -910));
    EXPECT_EQ(r.screenBox(), (UiBox{{0, -50}, {200, 150}}));
    // Moves the transform up by 100 behind the rectangle's back, as a tween would. The anchored
    // position reads 150 at once, and the next tick takes it over into the field instead of
    // putting the widget back.
    r.transform().setLocalPosition({-440, -810, 0});
    EXPECT_EQ(r.currentAnchoredPosition(), Vec2(100, 150));
    scene.tick();
    EXPECT_EQ(r.anchoredPosition, Vec2(100, 150));
}

}  // namespace
}  // namespace carom::test
