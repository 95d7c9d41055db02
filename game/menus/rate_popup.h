#pragma once

#include "engine/assets/refs.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

// The rating prompt: five stars to choose from and a rate control on one panel, a thank-you
// panel, and a nudge panel for a press of rate with no star chosen. Four or five stars open the
// game's store page and end the prompting; fewer only thank. Closing it opens the win popup of
// the level just won. Keys: 1 to 5 or the arrows choose stars, Enter rates, Escape closes.
class RatePopup : public Component {
public:
    // The star panel, the thank-you panel and the nudge panel.
    EntityHandle container, container1, container2;
    // The five stars, left to right, and the nudge panel's hint.
    EntityHandle im1, im2, im3, im4, im5;
    EntityHandle im;
    // A chosen star and an empty one.
    SpriteRef sp, sp1;
    // The stars chosen, 0 when none.
    int k = 0;

    // Reads the keys while the prompt is open.
    void onUpdate() override;

    void OnOpen();
    // Choose 1 to 5 stars; four and five rate at once.
    void ClickStar1();
    void ClickStar2();
    void ClickStar3();
    void ClickStar4();
    void ClickStar5();
    void OnRateButtonClick();
    // The thank-you panel, then the close.
    void ThankRate();
    // The nudge panel, then the stars again.
    void ClickRate();
    void OnClose();
    void ResetStar();

private:
    enum class Panel { Stars, Nudge, Thanks };

    void chooseStars(int n);
    EntityHandle star(int n) const;

    // Which panel answers: stars are chosen only on the star panel, and a rating once sent is sent.
    Panel panel_ = Panel::Stars;
};

}  // namespace carom
