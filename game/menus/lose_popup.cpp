/*
 * Fills the lose popup's two labels and leaves all its motion to the shared popup functions, with
 * this component's own entity as the popup and `card` as the moving panel.
 */
#include "game/menus/lose_popup.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/menus/popup_motion.h"
#include "game/util/widgets.h"

namespace carom {

void LosePopup::Prepare(int starTotal) {
    setLabel(textStarLose, std::to_string(starTotal));
    const int count = static_cast<int>(titleRandomsLose.size());
    const int drawn = drawTitle ? drawTitle(count) : scene().random().range(0, count);
    // The clamp keeps any drawn index inside the titles: with four of them, a drawTitle that
    // returns 4 gives index 3.
    setLabel(textTitleLose, titleRandomsLose[static_cast<std::size_t>(std::clamp(drawn, 0, count - 1))]);
}

void LosePopup::Open(float fadeSeconds) { openPopup(entity().handle(), card, fadeSeconds, nullptr); }

void LosePopup::Leave() { leavePopup(card); }

void LosePopup::Close() { closePopup(entity().handle(), card); }

bool LosePopup::isOpen() const { return isShown(entity().handle()); }

}  // namespace carom
