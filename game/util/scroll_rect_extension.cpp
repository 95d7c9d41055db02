/*
 * Centres an item in a scroll view by shifting the view's normalized position. The centres of the
 * item and the viewport go to screen space and from there into the view's own space, so their
 * distance can be divided by a difference of sizes.
 */
#include "game/util/scroll_rect_extension.h"

#include <algorithm>
#include <cmath>

#include "engine/core/entity.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"

namespace carom {

Vec3 ScrollRectExtension::GetWidgetWorldPoint(const UiRect& rect) {
    Vec2 size = rect.size();
    // Steps from the pivot to the centre: with a width of 200, pivot x 0 adds 100, pivot 0.5 adds
    // nothing and pivot 1 subtracts 100.
    Vec2 centre =
        rect.localPlacement() + Vec2{(0.5f - rect.pivot.x) * size.x, (0.5f - rect.pivot.y) * size.y};
    // The centre was worked out in the parent's space, hence the parent's transform and not the
    // rectangle's own.
    return {rect.parentToScreen().apply(centre), 0};
}

Vec3 ScrollRectExtension::GetWorldPointInWidget(const UiRect& rect, Vec3 worldPoint) {
    return {rect.toScreen().inverse().apply(worldPoint.xy()), worldPoint.z};
}

void ScrollRectExtension::CenterOnItem(ScrollView& scroll, const UiRect& target) {
    const UiRect* view = scroll.entity().getComponent<UiRect>();
    const UiRect* content = scroll.contentRect();
    const UiRect* viewport = scroll.viewportRect();
    if (!view || !content || !viewport) return;
    Vec3 item = GetWorldPointInWidget(*view, GetWidgetWorldPoint(target));
    Vec3 middle = GetWorldPointInWidget(*view, GetWidgetWorldPoint(*viewport));
    // The length that the normalized range 0 to 1 covers. Content of 1000 in a view of 400 leaves
    // 600, so an item 150 beyond the middle raises the position by 0.25.
    Vec2 spare = content->size() - view->size();
    Vec2 position = scroll.normalizedPosition();
    // An axis whose content is as long as the view has nowhere to scroll: dividing by the
    // difference would make the position infinite or undefined.
    if (scroll.horizontal && spare.x != 0) position.x -= (middle.x - item.x) / spare.x;
    if (scroll.vertical && spare.y != 0) position.y -= (middle.y - item.y) / spare.y;
    // An item near an end therefore stops short of the middle: a position of 1.2 becomes 1.
    if (scroll.movementType != ScrollMovement::Unrestricted)
        position = {std::clamp(position.x, 0.0f, 1.0f), std::clamp(position.y, 0.0f, 1.0f)};
    scroll.setNormalizedPosition(position);
}

}  // namespace carom
