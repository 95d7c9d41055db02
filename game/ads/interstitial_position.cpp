/*
 * Turns a position into its log text through a switch, falling back to the bare number.
 */
#include "game/ads/interstitial_position.h"

namespace carom {

std::string interstitialPositionName(InterstitialPosition position) {
    // There is no default case, so a compiler that checks enum switches can point out a newly
    // added position that has no name here.
    switch (position) {
        case InterstitialPosition::LoadLevel:
            return "LoadLevel";
        case InterstitialPosition::NextButtonClick:
            return "NextButtonClick";
        case InterstitialPosition::ShowWinPopup:
            return "ShowWinPopup";
        case InterstitialPosition::BackButtonClick:
            return "BackButtonClick";
        case InterstitialPosition::BackToMainMenu:
            return "BackToMainMenu";
        case InterstitialPosition::ShowFailedPopup:
            return "ShowFailedPopup";
        case InterstitialPosition::RePlayClick:
            return "RePlayClick";
        case InterstitialPosition::SelectLevelClick:
            return "SelectLevelClick";
    }
    // Reached only by a value cast from outside the list: 9 gives "9".
    return std::to_string(static_cast<int>(position));
}

}  // namespace carom
