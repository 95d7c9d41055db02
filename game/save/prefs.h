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
};

}  // namespace carom
