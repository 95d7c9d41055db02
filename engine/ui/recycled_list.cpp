/*
 * Keeps views for just the cells that overlap the viewport, over content sized for the whole list.
 * reloadData asks the source for the count and sizes, turns them into start offsets and sets the
 * scroll position; refresh compares those offsets with the viewport, recycles views that left and
 * asks the source for views of cells that came in. Views move between active_, keyed by cell
 * index, and pool_, where they wait inactive. A new source or new sizes change the layout only
 * when reloadData is called.
 */
#include "engine/ui/recycled_list.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/json_text.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/ui/recycled_list_source.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"

namespace carom {

void RecycledList::onCreated() {
    // Kept in a member so that onRemoved can take the same callback off again.
    listener_ = [this](Vec2) { refresh(); };
    if (ScrollView* s = scroll())
        s->onValueChanged += listener_;
    else
        Log::error("RecycledList on " + entity().name() + ": no ScrollView on the same entity");
}

void RecycledList::onRemoved() {
    if (ScrollView* s = scroll()) s->onValueChanged -= listener_;
}

void RecycledList::onUpdate() { refresh(); }

ScrollView* RecycledList::scroll() const { return entity().getComponent<ScrollView>(); }

// Remembers the entity of a source that is a component, so that source() can tell when it has gone
// without touching the pointer.
void RecycledList::setSource(RecycledListSource* source) {
    source_ = source;
    auto* owner = dynamic_cast<Component*>(source);
    sourceIsComponent_ = owner != nullptr;
    sourceEntity_ = owner ? owner->entity().handle() : EntityHandle{};
}

RecycledListSource* RecycledList::source() const {
    if (sourceIsComponent_ && (!sourceEntity_ || sourceEntity_->removing())) return nullptr;
    return source_;
}

bool RecycledList::verticalList() const {
    ScrollView* s = scroll();
    return !s || s->vertical;
}

float RecycledList::viewportLength() const {
    ScrollView* s = scroll();
    UiRect* v = s ? s->viewportRect() : nullptr;
    if (!v) return 0;
    Vec2 size = v->size();
    return verticalList() ? size.y : size.x;
}

float RecycledList::scrollLength() const { return std::max(length_ - viewportLength(), 0.0f); }

float RecycledList::cellStart(int index) const {
    return index >= 0 && index < cellCount() ? starts_[static_cast<std::size_t>(index)] : 0.0f;
}

float RecycledList::cellLength(int index) const {
    return index >= 0 && index < cellCount() ? lengths_[static_cast<std::size_t>(index)] : 0.0f;
}

// Scrolling on moves vertical content up (y grows) and horizontal content left (x falls), so 300
// units in is y = 300 or x = -300.
float RecycledList::scrollPosition() const {
    ScrollView* s = scroll();
    UiRect* c = s ? s->contentRect() : nullptr;
    if (!c) return 0;
    Vec2 at = c->currentAnchoredPosition();
    return verticalList() ? at.y : -at.x;
}

void RecycledList::setScrollPosition(float distance) {
    ScrollView* s = scroll();
    UiRect* c = s ? s->contentRect() : nullptr;
    if (!c) return;
    float d = std::clamp(distance, 0.0f, scrollLength());
    Vec2 at = c->currentAnchoredPosition();
    c->setAnchoredPosition(verticalList() ? Vec2{at.x, d} : Vec2{-d, at.y});
    // The content was moved here directly, not by the scroll view, so a flick still running is
    // stopped and the cells are refreshed by hand.
    s->stopMovement();
    refresh();
}

void RecycledList::layoutContent() {
    RecycledListSource* src = source();
    int n = src ? std::max(src->cellCount(*this), 0) : 0;
    lengths_.assign(static_cast<std::size_t>(n), 0);
    starts_.assign(static_cast<std::size_t>(n), 0);
    float at = paddingStart;
    // With paddingStart 10, cells of 50 and 70, spacing 5 and paddingEnd 10, the starts are 10 and
    // 65 and the length is 145.
    for (int i = 0; i < n; ++i) {
        auto k = static_cast<std::size_t>(i);
        starts_[k] = at;
        lengths_[k] = std::max(src->cellSize(*this, i), 0.0f);
        at += lengths_[k] + (i + 1 < n ? spacing : 0);
    }
    length_ = at + paddingEnd;
    ScrollView* s = scroll();
    UiRect* c = s ? s->contentRect() : nullptr;
    if (!c) return;
    if (verticalList()) {
        c->anchorMin = {0, 1};
        c->anchorMax = {1, 1};
        c->pivot = {0.5f, 1};
        c->sizeDelta = {0, length_};
    } else {
        c->anchorMin = {0, 0};
        c->anchorMax = {0, 1};
        c->pivot = {0, 0.5f};
        c->sizeDelta = {length_, 0};
    }
}

// The order matters: views go to the pool first so that the source sets up the cells in sight
// afresh, and the layout sets the length that scrollLength needs.
void RecycledList::reloadData(float position) {
    while (!active_.empty()) recycle(active_.begin()->first);
    layoutContent();
    setScrollPosition(std::clamp(position, 0.0f, 1.0f) * scrollLength());
}

void RecycledList::jumpTo(int index, float viewportOffset, float cellOffset) {
    if (cellCount() == 0) return;
    index = std::clamp(index, 0, cellCount() - 1);
    // Centring a cell 100 long that starts at 500 in a viewport 400 long gives 500 + 50 - 200 =
    // 350, which setScrollPosition limits to the list.
    setScrollPosition(cellStart(index) + cellOffset * cellLength(index) - viewportOffset * viewportLength());
}

void RecycledList::jumpTo(int index, CellAlign align) {
    float at = align == CellAlign::Start ? 0.0f : align == CellAlign::Center ? 0.5f : 1.0f;
    jumpTo(index, at, at);
}

Entity* RecycledList::recycledCell() {
    // Handles whose entity was removed while it waited are dropped on the way.
    while (!pool_.empty()) {
        EntityHandle h = pool_.back();
        pool_.pop_back();
        if (Entity* e = h.get(); e && !e->removing()) {
            e->setActive(true);
            return e;
        }
    }
    return nullptr;
}

Entity* RecycledList::cellFromTemplate() {
    if (Entity* e = recycledCell()) return e;
    Assets* assets = Assets::current();
    ScrollView* s = scroll();
    Entity* parent = s ? s->content.get() : nullptr;
    Entity* e =
        assets && !cellTemplate.empty() ? assets->instantiate(scene(), cellTemplate.path, parent) : nullptr;
    if (e)
        ++made_;
    else if (!warned_)
        Log::error("RecycledList on " + escaped(entity().name()) + ": cannot make a cell from " +
                   quote(cellTemplate.path));
    // Stays set after the first failure, so a template that fails on each refresh logs once.
    warned_ = warned_ || !e;
    return e;
}

Entity* RecycledList::viewOf(int index) const {
    auto it = active_.find(index);
    return it == active_.end() ? nullptr : it->second.get();
}

void RecycledList::recycle(int index) {
    auto it = active_.find(index);
    if (it == active_.end()) return;
    if (Entity* e = it->second.get(); e && !e->removing()) {
        e->setActive(false);
        pool_.push_back(it->second);
    }
    active_.erase(it);
}

void RecycledList::show(int index) {
    ScrollView* s = scroll();
    Entity* content = s ? s->content.get() : nullptr;
    RecycledListSource* src = source();
    if (!content || !src) return;
    Entity* view = src->cellView(*this, index);
    // A cell left without a view stays out of active_, so the next refresh asks for it again.
    if (!view) return;
    if (view->parent() != content) view->setParent(content, false);
    view->setActive(true);
    UiRect* r = view->getComponent<UiRect>();
    if (!r) r = &view->addComponent<UiRect>();
    float start = cellStart(index), length = cellLength(index);
    if (verticalList()) {
        r->anchorMin = {0, 1};
        r->anchorMax = {1, 1};
        r->pivot = {0.5f, 1};
        r->sizeDelta = {0, length};
        r->setAnchoredPosition({0, -start});
    } else {
        r->anchorMin = {0, 0};
        r->anchorMax = {0, 1};
        r->pivot = {0, 0.5f};
        r->sizeDelta = {length, 0};
        r->setAnchoredPosition({start, 0});
    }
    active_[index] = view->handle();
}

void RecycledList::refresh() {
    int n = cellCount();
    float from = scrollPosition(), to = from + viewportLength();
    // Cells that merely touch an edge are out: with the viewport at 100 to 500, a cell from 60 to
    // 100 is not in sight.
    auto inSight = [&](int i) { return cellStart(i) < to && cellStart(i) + cellLength(i) > from; };
    // Collected first, since recycle erases from the map being walked; recycling before showing
    // lets incoming cells reuse these views in the same pass.
    std::vector<int> gone;
    for (const auto& [index, view] : active_)
        if (index >= n || !inSight(index) || !view) gone.push_back(index);
    for (int index : gone) recycle(index);
    for (int i = 0; i < n; ++i)
        if (inSight(i) && !active_.count(i)) show(i);
}

}  // namespace carom
