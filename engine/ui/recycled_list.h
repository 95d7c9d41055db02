#pragma once

#include <map>
#include <vector>

#include "engine/assets/refs.h"
#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

class RecycledListSource;
class ScrollView;
class UiRect;

// Where a jump puts a cell in the viewport.
enum class CellAlign { Start, Center, End };

// A long list over the ScrollView on the same entity that makes views only for the cells in
// sight, and hands views that scroll out of sight back to the source for cells coming in (each
// reuse runs the source's setup of the view again). It scrolls vertically (cells from the top
// down) when the scroll view does, else horizontally (from the left). It lays out the content:
// padding at each end, then the cells with `spacing` between them.
class RecycledList : public Component {
public:
    // The view that cellFromTemplate makes when no recycled one is waiting.
    TemplateRef cellTemplate;
    float spacing = 0;
    float paddingStart = 0;
    float paddingEnd = 0;

    // The source must stay alive while it is set; a source that is a component counts as unset
    // once its entity is removed.
    void setSource(RecycledListSource* source);
    // Forgets every cell, lays the content out again and shows the cells at `position`
    // (0: the start of the list, 1: its end).
    void reloadData(float position = 0);
    // Scrolls at once, so that the point `cellOffset` along cell `index` (0 its start, 1 its end)
    // sits at `viewportOffset` along the viewport, as far as the list allows.
    void jumpTo(int index, float viewportOffset, float cellOffset);
    void jumpTo(int index, CellAlign align);

    // A view that scrolled out of sight, taken out of the pool and shown again; nullptr if none.
    Entity* recycledCell();
    // A recycled view, or else a new one from cellTemplate (nullptr, with a log line, when the
    // template does not load).
    Entity* cellFromTemplate();

    // Distance from the start of the list to the start of the viewport, in canvas units.
    float scrollPosition() const;
    void setScrollPosition(float distance);
    // How far the list can scroll: its length past the viewport's.
    float scrollLength() const;
    float viewportLength() const;
    // Where a cell starts along the list, and how long it is.
    float cellStart(int index) const;
    float cellLength(int index) const;
    int cellCount() const { return static_cast<int>(lengths_.size()); }
    // The view showing cell `index`, or nullptr when it is out of sight.
    Entity* viewOf(int index) const;
    std::size_t viewsInUse() const { return active_.size(); }
    std::size_t viewsMade() const { return made_; }

    // Shows the cells in sight after each move of the scroll view and once per tick (the viewport
    // may have changed size).
    void onCreated() override;
    void onUpdate() override;
    void onRemoved() override;

private:
    ScrollView* scroll() const;
    RecycledListSource* source() const;
    bool verticalList() const;
    void layoutContent();
    void refresh();
    void recycle(int index);
    void show(int index);

    RecycledListSource* source_ = nullptr;
    EntityHandle sourceEntity_;
    bool sourceIsComponent_ = false;
    std::vector<float> lengths_;
    std::vector<float> starts_;
    float length_ = 0;
    std::map<int, EntityHandle> active_;
    std::vector<EntityHandle> pool_;
    std::size_t made_ = 0;
    bool warned_ = false;
    Callback<Vec2> listener_;
};

}  // namespace carom
