#pragma once

#include <array>

#include "engine/assets/refs.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace carom {

class RatePopup;

// Asks for a rating after the win of a milestone level, once per milestone and never again once
// the player has given four or five stars. The prompt is built from its template under this
// entity the first time it is due; behind it a full-screen panel dims the game.
class RateController : public Component {
public:
    static inline RateController* instance = nullptr;
    static constexpr const char* HasRateKey = "HasRateKey";
    static constexpr const char* RateLevelKey = "RateLevelKey";
    // The levels whose win may bring the prompt, in the order a player meets them.
    static constexpr std::array<int, 4> kMilestones{5, 12, 25, 45};

    // The prompt's template (its root carries the RatePopup).
    TemplateRef popupTemplate;
    // The full-screen dimming panel (an image, hidden while clear).
    EntityHandle panelPopup;
    // The prompt, once built.
    EntityHandle ratePopup;

    void onCreated() override;
    void onRemoved() override;

    // Called when a level is won, its stars decided: whether the prompt is due for the level being
    // played and, if so, opens it a tenth of a second later and returns true; the prompt then
    // opens the win popup when it closes. False (the win popup is the caller's to open) when it is
    // not due or when the prompt cannot be built (its template missing or broken).
    bool CheckRateStatus();
    // Whether the prompt is on screen.
    static bool promptOpen();

    // Shows the panel and fades it in to 190/255 over 0.2 s (150/255 over 0.1 s for loading).
    void FadeInPanel();
    void FadeInPanelForLoading();
    // Fades the panel out over 0.2 s from where it is, then hides it.
    void FadeOutPanel();

    // The player has rated with four or five stars.
    static bool HasRate();
    static void setHasRate(bool rated);
    // The level at which the prompt was last opened (0: never).
    static int RateLevel();
    static void setRateLevel(int level);

private:
    // The prompt, built now if it is not yet; nullptr (logged) when it cannot be.
    RatePopup* popup();
    void open();
    // Per-tick routines of the panel's alpha; a new fade stops the one under way.
    void fadeIn(float alpha, float seconds);
    void fadeOut(float seconds);

    RoutineHandle fade_;
};

}  // namespace carom
