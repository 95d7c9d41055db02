#pragma once

#include <functional>
#include <vector>

namespace carom {

// The SDK's events waiting for the main thread. Providers post here instead of calling the game
// back at once, so no event is ever raised inside an SDK call or outside the tick.
class AdEventQueue {
public:
    void post(std::function<void()> event);
    // Raises the events posted before this call, oldest first; those they post wait for the next drain.
    void drain();
    std::size_t size() const { return events_.size(); }

private:
    std::vector<std::function<void()>> events_;
};

}  // namespace carom
