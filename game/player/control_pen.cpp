#include "game/player/control_pen.h"

#include "engine/store/store.h"
#include "game/save/prefs.h"

namespace carom {

std::string ControlPen::penKey(int n) { return n == 0 ? "pen" : "pen" + std::to_string(n); }

bool ControlPen::penOpenAt(int n) {
    return n >= 0 && n < kPenCount && Prefs::store().getInt(penKey(n), 0) == 1;
}

void ControlPen::setPenOpenAt(int n, bool open) {
    if (n >= 0 && n < kPenCount) Prefs::store().setBool(penKey(n), open);
}

int ControlPen::CurrentPen() { return Prefs::store().getInt(kCurrentPenKey, 1); }

void ControlPen::setCurrentPen(int pen) { Prefs::store().setInt(kCurrentPenKey, pen); }

}  // namespace carom
