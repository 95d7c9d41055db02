#pragma once

#include "engine/core/math.h"

namespace carom {

class ScrollView;
class UiRect;

// Scrolls a scroll view so that one item sits in the middle of its viewport.
struct ScrollRectExtension {
    // Moves the normalized position so that the centre of `target` lands on the centre of the
    // viewport, along the axes that scroll, kept within 0…1 unless the movement is unrestricted.
    // Along an axis where the content is exactly as long as the view the position stays as it is.
    static void CenterOnItem(ScrollView& scroll, const UiRect& target);

private:
    // The centre of a rectangle in world (screen) space.
    static Vec3 GetWidgetWorldPoint(const UiRect& rect);
    // A world point in a rectangle's own space.
    static Vec3 GetWorldPointInWidget(const UiRect& rect, Vec3 worldPoint);
};

}  // namespace carom
