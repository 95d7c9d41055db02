#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/recycled_list_source.h"

namespace carom {

class LevelRowCellView;

// An item of the level-select list.
struct Data {
    virtual ~Data() = default;
};

// A row of the list, numbered from 1.
struct RowData : Data {
    explicit RowData(int row) : idRow(row) {}
    int idRow = 0;
};

// The level-select screen: the game's levels in rows of three over a recycled-cell list, which it
// feeds as the list's source. It opens on the row of the current level, starts a level from an open
// cell, and goes back to the level in progress. The arrow keys move a frame over the cells, Enter
// presses the framed one and Escape goes back.
class ListLevel : public Component, public RecycledListSource {
public:
    static inline ListLevel* instance = nullptr;
    static constexpr int numberOfCellsPerRow = 3;

    // The screen's root, shown and hidden as a whole.
    EntityHandle container;
    // The entity of the RecycledList.
    EntityHandle scroller;
    bool showing = false;

    void onCreated() override;
    // Feeds the list and, when the screen is already shown, opens on the highest level reached.
    void onStart() override;
    // Reads the keys while the screen is shown and no fade is under way.
    void onUpdate() override;
    void onRemoved() override;

    void OnOpen(bool scrollToFirst, bool firstOpen);
    // One item per row, enough rows for every level.
    void LoadData();
    // Scrolls to the row of the highest level reached (firstOpen), of the first level
    // (scrollToFirst) or of the current level: centred, or the last rows flush with the end.
    void JumpToData(bool firstOpen, bool scrollToFirst);
    void OnClose();
    // Back to the level in progress, behind the fade.
    void OnClickBackToHome();

    int cellCount(const RecycledList& list) const override;
    float cellSize(const RecycledList& list, int index) const override;
    Entity* cellView(RecycledList& list, int index) override;

    // The level the keyboard's frame is on.
    int selectedLevel() const { return selected_; }
    void select(int level);

private:
    RecycledList* list() const;
    void feedList();
    // Scrolls just far enough to bring the framed level's row fully into view.
    void revealSelection();
    void showSelection() const;
    LevelRowCellView* visibleCell(int level) const;

    std::vector<std::unique_ptr<Data>> data_;
    int selected_ = 1;
};

}  // namespace carom
