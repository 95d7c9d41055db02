/*
 * Holds a borrowed pointer to the store in use and a count of the hand-overs, both as
 * function-local statics, so they are ready whenever they are first asked for.
 */
#include "game/save/prefs.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/store/store.h"

namespace carom {
namespace {

Store*& current() {
    static Store* store = nullptr;
    return store;
}

unsigned& runCount() {
    static unsigned count = 0;
    return count;
}

Store& fallback() {
    // The initializer runs once, so the error is logged once however often store() falls back.
    static std::unique_ptr<Store> store = [] {
        Log::error("prefs: no store was set up; keeping the progress in memory only");
        return Store::openInMemory();
    }();
    return *store;
}

}  // namespace

void Prefs::use(Store* store) {
    current() = store;
    // Handing over nullptr or the same store again counts too, so remembered values are read
    // afresh.
    ++runCount();
}

Store& Prefs::store() { return current() ? *current() : fallback(); }

unsigned Prefs::run() { return runCount(); }

}  // namespace carom
