#pragma once

#include <vector>

namespace carom {

// Counts every entry's `ticksLeft` down by one tick and moves out, in order, those that reached 0.
// The caller acts on them after the list is settled, so its actions may add new entries.
template <class T>
std::vector<T> countDownOneTick(std::vector<T>& entries) {
    std::vector<T> done;
    for (auto it = entries.begin(); it != entries.end();) {
        if (--it->ticksLeft > 0) {
            ++it;
            continue;
        }
        done.push_back(std::move(*it));
        it = entries.erase(it);
    }
    return done;
}

}  // namespace carom
