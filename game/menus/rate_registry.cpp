/*
 * Registers the two rating components under text names, pairing each name with a member pointer.
 * The compiler does not check a name against the member beside it, so renaming a member in C++
 * leaves its text name unchanged.
 */
#include "game/menus/rate_registry.h"

#include "engine/assets/registry.h"
#include "game/menus/rate_controller.h"
#include "game/menus/rate_popup.h"

namespace carom {

void registerRatingComponents(ComponentRegistry& registry) {
    registry.add<RateController>("RateController")
        .field("popupTemplate", &RateController::popupTemplate)
        .field("panelPopup", &RateController::panelPopup)
        .method("FadeInPanel", &RateController::FadeInPanel)
        .method("FadeInPanelForLoading", &RateController::FadeInPanelForLoading)
        .method("FadeOutPanel", &RateController::FadeOutPanel);
    using P = RatePopup;
    // ThankRate, ClickRate and ResetStar have no entry because RatePopup calls them itself, from
    // the rate button's handler and from OnClose. The star count `k` is not bound either; it
    // starts at 0 and ResetStar returns it there.
    registry.add<RatePopup>("RatePopup")
        .field("container", &P::container).field("container1", &P::container1).field("container2", &P::container2)
        .field("im1", &P::im1).field("im2", &P::im2).field("im3", &P::im3).field("im4", &P::im4).field("im5", &P::im5)
        .field("im", &P::im).field("sp", &P::sp).field("sp1", &P::sp1)
        .method("OnOpen", &P::OnOpen)
        .method("ClickStar1", &P::ClickStar1).method("ClickStar2", &P::ClickStar2)
        .method("ClickStar3", &P::ClickStar3).method("ClickStar4", &P::ClickStar4)
        .method("ClickStar5", &P::ClickStar5)
        .method("OnRateButtonClick", &P::OnRateButtonClick)
        .method("OnClose", &P::OnClose);
}

}  // namespace carom
