/*
 * Swaps the waiting events out before raising them, so a callback may post during the loop.
 */
#include "engine/ads/ad_event_queue.h"

namespace carom {

void AdEventQueue::post(std::function<void()> event) { events_.push_back(std::move(event)); }

void AdEventQueue::drain() {
    std::vector<std::function<void()>> now;
    now.swap(events_);
    for (auto& event : now) event();
}

}  // namespace carom
