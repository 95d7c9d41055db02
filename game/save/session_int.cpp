/*
 * Keeps a stored integer in memory and reads it again when the run number from Prefs has changed.
 */
#include "game/save/session_int.h"

#include "engine/store/store.h"
#include "game/save/prefs.h"

namespace carom {

int SessionInt::get() {
    // run_ starts empty, which equals no number, so the first get() reads the store.
    if (run_ != Prefs::run()) {
        value_ = Prefs::store().getInt(key_, def_);
        run_ = Prefs::run();
    }
    return value_;
}

void SessionInt::set(int value) {
    Prefs::store().setInt(key_, value);
    value_ = value;
    // Marks value_ as current, so the next get() does not read the store over it.
    run_ = Prefs::run();
}

}  // namespace carom
