#include "game/menus/rate_controller.h"

#include "engine/store/store.h"
#include "game/save/prefs.h"

namespace carom {

bool RateController::HasRate() { return Prefs::store().getBool(HasRateKey, false); }
void RateController::setHasRate(bool rated) { Prefs::store().setBool(HasRateKey, rated); }
int RateController::RateLevel() { return Prefs::store().getInt(RateLevelKey, 0); }
void RateController::setRateLevel(int level) { Prefs::store().setInt(RateLevelKey, level); }

void RateController::onCreated() { instance = this; }

void RateController::onRemoved() {
    if (instance == this) instance = nullptr;
}

// The prompt is not in the game yet: it is never due.
bool RateController::CheckRateStatus() { return false; }

}  // namespace carom
