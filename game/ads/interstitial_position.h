#pragma once

#include <string>

namespace carom {

// The place in the game flow that asks for an interstitial.
enum class InterstitialPosition {
    LoadLevel = 0,
    NextButtonClick = 1,
    ShowWinPopup = 2,
    BackButtonClick = 3,
    BackToMainMenu = 4,
    ShowFailedPopup = 5,
    RePlayClick = 6,
    SelectLevelClick = 7,
};

// The position's name as the log writes it ("ShowWinPopup"); a value outside the list gives its number.
std::string interstitialPositionName(InterstitialPosition position);

}  // namespace carom
