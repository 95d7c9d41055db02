#pragma once

namespace carom {

class Store;

// The one way the game reaches its saved values. The app hands over its store at start
// (tests hand over an in-memory one); everything under game/ reads and writes through store().
class Prefs {
public:
    // Borrows `store` until the next call; it must outlive its use. nullptr forgets it.
    static void use(Store* store);
    // The store handed over by use(). Without one, a process-wide in-memory store, so a
    // forgotten set-up loses the progress of the run (with a log line) but never crashes.
    static Store& store();
    // Which run of the game is playing: each call of use() starts a new one. Values that belong
    // to one run (SessionInt) are read from the store again when it changes.
    static unsigned run();
};

}  // namespace carom
