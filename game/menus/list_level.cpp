#include "game/menus/list_level.h"

#include <algorithm>
#include <string>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/recycled_list.h"
#include "game/audio/music_manager.h"
#include "game/flow/main_home_controller.h"
#include "game/flow/main_home_scene.h"
#include "game/menus/level_cell_view.h"
#include "game/menus/level_row_cell_view.h"
#include "game/save/data_manager.h"
#include "game/util/widgets.h"

namespace carom {

namespace {

// Every row is this tall, in the list's canvas units.
constexpr float kRowHeight = 200;
constexpr int kRows =
    (DataManager::TotalLevel + ListLevel::numberOfCellsPerRow - 1) / ListLevel::numberOfCellsPerRow;

int rowOf(int level) { return (level - 1) / ListLevel::numberOfCellsPerRow; }

// While the screen fades in or out, keys wait: a second Enter must not start a second level.
bool fading() {
    const MainHomeScene* screen = MainHomeScene::instance;
    return screen && screen->fading();
}

}  // namespace

void ListLevel::onCreated() { instance = this; }

void ListLevel::onRemoved() {
    if (instance == this) instance = nullptr;
}

void ListLevel::onStart() {
    feedList();
    // Opened already (the game screen calls OnOpen in the tick it shows the screen): keep its row.
    if (showing) return;
    if (Entity* l = scroller.get(); l && l->activeInHierarchy()) JumpToData(true, false);
}

RecycledList* ListLevel::list() const {
    return scroller.component<RecycledList>();
}

void ListLevel::feedList() {
    if (RecycledList* l = list()) l->setSource(this);
}

void ListLevel::OnOpen(bool scrollToFirst, bool firstOpen) {
    setShown(container, true);
    feedList();
    LoadData();
    showing = true;
    JumpToData(firstOpen, scrollToFirst);
}

void ListLevel::LoadData() {
    data_.clear();
    for (int row = 1; row <= kRows; ++row) data_.push_back(std::make_unique<RowData>(row));
    if (RecycledList* l = list()) l->reloadData(0);
}

void ListLevel::JumpToData(bool firstOpen, bool scrollToFirst) {
    int level = 1;
    if (firstOpen)
        level = DataManager::LastLevel();
    else if (!scrollToFirst)
        level = DataManager::CurrentLevel();
    level = std::clamp(level, 1, DataManager::TotalLevel);
    const int lastRow = rowOf(DataManager::TotalLevel);
    const int row = rowOf(level);
    // The last two rows cannot be centred: the list shows its end, the last row flush with the
    // end of the view but for the list's closing margin.
    RecycledList* l = list();
    if (l && (scrollToFirst || lastRow - row > 1))
        l->jumpTo(row, CellAlign::Center);
    else if (l)
        l->setScrollPosition(l->scrollLength());
    selected_ = level;
    showSelection();
}

void ListLevel::OnClose() {
    showing = false;
    setShown(container, false);
}

void ListLevel::OnClickBackToHome() {
    Log::line("Click");
    DataManager::setCurrentLevelSelect(DataManager::CurrentLevel());
    // The level comes back afresh, so the display does too (its ring and weapons).
    if (MainHomeScene* screen = MainHomeScene::instance) screen->OnRePlayGameUI();
    if (MainHomeController* controller = MainHomeController::instance) controller->PlaySelectLevel();
    if (MusicManager* music = MusicManager::Instance()) music->PlayClickSound();
}

int ListLevel::cellCount(const RecycledList&) const { return static_cast<int>(data_.size()); }

float ListLevel::cellSize(const RecycledList&, int) const { return kRowHeight; }

Entity* ListLevel::cellView(RecycledList& l, int index) {
    Entity* view = l.cellFromTemplate();
    if (!view) return nullptr;
    const int n = numberOfCellsPerRow;
    view->setName("Cell " + std::to_string(index * n + 1) + " to " + std::to_string((index + 1) * n));
    if (LevelCellView* row = view->getComponent<LevelCellView>()) row->SetData(index);
    return view;
}

void ListLevel::onUpdate() {
    const Input* input = scene().findSystem<Input>();
    if (!input || !showing || fading()) return;
    if (input->keyWentDown(Key::Escape)) {
        OnClickBackToHome();
        return;
    }
    if (input->keyWentDown(Key::Enter)) {
        // As a tap on the framed cell would: a locked one does nothing.
        if (LevelRowCellView* cell = visibleCell(selected_); cell && cell->open()) {
            cell->SoundLevelClick();
            cell->OnLevelButtonClick();
        }
        return;
    }
    const int n = numberOfCellsPerRow;
    const int step = input->keyWentDown(Key::Left)    ? -1
                     : input->keyWentDown(Key::Right) ? 1
                     : input->keyWentDown(Key::Up)    ? -n
                     : input->keyWentDown(Key::Down)  ? n
                                                      : 0;
    // A move off the grid's edge stays where it is.
    const int next = selected_ + step;
    if (step != 0 && next >= 1 && next <= DataManager::TotalLevel) select(next);
}

void ListLevel::select(int level) {
    selected_ = std::clamp(level, 1, DataManager::TotalLevel);
    revealSelection();
    showSelection();
}

void ListLevel::revealSelection() {
    RecycledList* l = list();
    if (!l) return;
    const int row = rowOf(selected_);
    const float start = l->cellStart(row), end = start + l->cellLength(row);
    const float from = l->scrollPosition(), to = from + l->viewportLength();
    // The first and last rows take their padding along.
    if (row == 0)
        l->setScrollPosition(0);
    else if (row == l->cellCount() - 1)
        l->setScrollPosition(l->scrollLength());
    else if (start < from)
        l->jumpTo(row, CellAlign::Start);
    else if (end > to)
        l->jumpTo(row, CellAlign::End);
}

void ListLevel::showSelection() const {
    RecycledList* l = list();
    if (!l) return;
    for (int row = 0; row < l->cellCount(); ++row)
        if (Entity* view = l->viewOf(row))
            if (const LevelCellView* cells = view->getComponent<LevelCellView>())
                cells->showSelection(selected_);
}

LevelRowCellView* ListLevel::visibleCell(int level) const {
    RecycledList* l = list();
    Entity* view = l ? l->viewOf(rowOf(level)) : nullptr;
    const LevelCellView* cells = view ? view->getComponent<LevelCellView>() : nullptr;
    return cells ? cells->cellOf(level) : nullptr;
}

}  // namespace carom
