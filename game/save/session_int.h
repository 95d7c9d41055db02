#pragma once

#include <optional>

namespace carom {

// A stored integer that belongs to one run of the game: read from the store once, then kept in
// memory and written through on every change. The store still records it for the next run, but
// another copy of the game playing on the same store cannot change it under this one.
class SessionInt {
public:
    SessionInt(const char* key, int def) : key_(key), def_(def) {}

    int get();
    void set(int value);

private:
    const char* key_;
    int def_;
    int value_ = 0;
    std::optional<unsigned> run_;  // the Prefs run that value_ belongs to
};

}  // namespace carom
