#include "engine/ui/recycled_list.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/ui/recycled_list_source.h"
#include "engine/ui/scroll_view.h"
#include "tests/engine/ui/ui_fixture.h"

namespace carom::test {
namespace {

// Rows made in code, counting how many views it made and how often each view was set up.
class CountingSource : public RecycledListSource {
public:
    explicit CountingSource(Scene& scene) : scene_(scene) {}

    int cellCount(const RecycledList&) const override { return count; }
    float cellSize(const RecycledList&, int) const override { return size; }
    Entity* cellView(RecycledList& list, int index) override {
        Entity* view = list.recycledCell();
        if (!view) {
            view = &scene_.createEntity("cell");
            ++made;
        }
        view->setName("Row " + std::to_string(index));
        ++setups[view];
        return view;
    }

    int count = 17;
    float size = 200;
    int made = 0;
    std::map<const Entity*, int> setups;

private:
    Scene& scene_;
};

// A vertical list 800 × 1000 at the centre of the canvas (screen rows 460 to 1460).
class RecycledRows : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Entity& view = widget("List", nullptr, {0, 0}, {800, 1000}).entity();
        view.addComponent<Image>();  // what the pointer hits to drag the list
        scroll = &view.addComponent<ScrollView>();
        scroll->horizontal = false;
        scroll->content = widget("Content", &view, {0, 0}, {0, 0}).entity().handle();
        list = &view.addComponent<RecycledList>();
        list->setSource(&source);
    }

    // Every row in sight has its own view, named for it, and nothing else has one.
    void expectRowsInSight() {
        float from = list->scrollPosition(), to = from + list->viewportLength();
        std::set<const Entity*> views;
        for (int i = 0; i < list->cellCount(); ++i) {
            bool inSight = list->cellStart(i) < to && list->cellStart(i) + list->cellLength(i) > from;
            Entity* v = list->viewOf(i);
            ASSERT_EQ(v != nullptr, inSight) << "row " << i << " at " << from;
            if (!v) continue;
            EXPECT_EQ(v->name(), "Row " + std::to_string(i));
            EXPECT_TRUE(v->activeInHierarchy());
            views.insert(v);
        }
        EXPECT_EQ(views.size(), list->viewsInUse());
    }

    // A row's top edge on the screen, in canvas units from the canvas's centre.
    float rowTop(int index) { return list->viewOf(index)->getComponent<UiRect>()->screenBox().max.y - 960; }
    float rowCentre(int index) {
        return list->viewOf(index)->getComponent<UiRect>()->screenBox().center().y - 960;
    }

    CountingSource source{scene};
    ScrollView* scroll = nullptr;
    RecycledList* list = nullptr;
};

TEST_F(RecycledRows, MakesViewsOnlyForRowsInSightAndReusesThem) {
    list->reloadData();
    EXPECT_EQ(list->viewsInUse(), 5u);
    expectRowsInSight();
    EXPECT_FLOAT_EQ(rowTop(0), 500);
    for (float at = 0; at <= list->scrollLength(); at += 37) {
        list->setScrollPosition(at);
        expectRowsInSight();
        ASSERT_LE(list->viewsInUse(), 6u);
    }
    // The viewport holds five rows; one more covers a row half out at each end.
    EXPECT_LE(source.made, 6);
    int reused = 0;
    for (const auto& [view, setups] : source.setups) reused += setups > 1;
    EXPECT_EQ(reused, source.made);
    // The last position shows rows 12 to 16, each where its place in the list says.
    list->setScrollPosition(list->scrollLength());
    EXPECT_FLOAT_EQ(rowTop(12), 500);
    EXPECT_FLOAT_EQ(rowTop(16), 500 - 4 * 200);
}

TEST_F(RecycledRows, DraggingTheScrollViewBringsRowsIn) {
    list->reloadData();
    press({0, -400});
    for (int i = 1; i <= 10; ++i) move({0, -400 + 60.0f * static_cast<float>(i)});
    release({0, 200});
    for (int i = 0; i < 30; ++i) {
        scene.tick();
        expectRowsInSight();
    }
    EXPECT_GT(list->scrollPosition(), 500);
    EXPECT_LE(source.made, 6);
}

struct JumpCase {
    const char* name;
    int row;
    CellAlign align;
    float position;
};

void PrintTo(const JumpCase& c, std::ostream* os) { *os << c.name; }

class RecycledJump : public RecycledRows, public ::testing::WithParamInterface<JumpCase> {};

// 17 rows of 200 with 10 between them: row n starts at 210 n and the list is 3560 long, so it
// scrolls 2560.
TEST_P(RecycledJump, LandsWhereAsked) {
    const JumpCase& c = GetParam();
    list->spacing = 10;
    list->reloadData();
    list->jumpTo(c.row, c.align);
    EXPECT_FLOAT_EQ(list->scrollPosition(), c.position);
    EXPECT_EQ(scroll->velocity(), Vec2());
    expectRowsInSight();
}

INSTANTIATE_TEST_SUITE_P(
    RecycledRows, RecycledJump,
    ::testing::Values(JumpCase{"row_8_centred", 8, CellAlign::Center, 8 * 210 + 100 - 500},
                      JumpCase{"last_row_at_the_end", 16, CellAlign::End, 2560},
                      JumpCase{"row_15_centred_is_held_at_the_end", 15, CellAlign::Center, 2560},
                      JumpCase{"first_row_centred_is_held_at_the_start", 0, CellAlign::Center, 0},
                      JumpCase{"row_3_at_the_start", 3, CellAlign::Start, 630}),
    [](const ::testing::TestParamInfo<JumpCase>& p) { return std::string(p.param.name); });

TEST_F(RecycledRows, JumpedRowsSitOnTheViewport) {
    list->spacing = 10;
    list->reloadData();
    list->jumpTo(8, CellAlign::Center);
    EXPECT_NEAR(rowCentre(8), 0, 1e-3);
    list->jumpTo(16, CellAlign::End);
    EXPECT_NEAR(rowTop(16) - 200, -500, 1e-3);
}

TEST_F(RecycledRows, ReloadingSetsUpTheRowsInSightAgain) {
    list->reloadData();
    list->setScrollPosition(700);
    int before = 0;
    for (const auto& [view, setups] : source.setups) before += setups;
    source.count = 4;
    list->reloadData(1);
    int after = 0;
    for (const auto& [view, setups] : source.setups) after += setups;
    EXPECT_EQ(after - before, 4);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0);
    expectRowsInSight();
}

}  // namespace
}  // namespace carom::test
