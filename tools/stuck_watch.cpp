#include "tools/stuck_watch.h"

#include <cstdio>

#include "engine/core/time.h"

namespace carom {
namespace {

std::string seconds(int ticks) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(ticks) * static_cast<double>(Time::kTick));
    return text;
}

// The application in the background and a full-screen ad stop game time on purpose.
bool heldOnPurpose(const ScreenState& s) { return s.paused || s.ad; }

}  // namespace

std::vector<StuckState> StuckWatch::observe(const ScreenState& s, std::uint64_t tick) {
    std::vector<StuckState> found;
    for (auto stuck : {watchClock(s, tick), watchDecision(s, tick), watchReplay(s, tick)})
        if (stuck) found.push_back(*stuck);
    return found;
}

std::optional<StuckState> StuckWatch::watchClock(const ScreenState& s, std::uint64_t tick) {
    const bool advanced = !lastClock_ || s.clock > *lastClock_;
    lastClock_ = s.clock;
    if (advanced) {
        stillTicks_ = 0;
        lastStep_ = tick;
        return std::nullopt;
    }
    // A popup, the settings, the menu overlay or an ad may hold the world while the player reads.
    if (heldOnPurpose(s) || s.popup || s.settings || s.menu) return std::nullopt;
    if (++stillTicks_ != limits_.clockTicks) return std::nullopt;
    return StuckState{StuckKind::ClockStopped,
                      "the world clock stood still for " + seconds(stillTicks_) +
                          " with no popup, menu overlay or ad on screen",
                      s.levelNumber, tick, lastStep_};
}

std::optional<StuckState> StuckWatch::watchDecision(const ScreenState& s, std::uint64_t tick) {
    if (decision_.level != s.level) decision_ = Decision{s.level, std::nullopt};
    if (s.popup) decision_.popupSeen = true;
    if (!s.decided || decision_.popupSeen || decision_.reported) return std::nullopt;
    if (!decision_.decidedAt) decision_.decidedAt = tick;
    // A decision that falls due behind the menu is made afresh when play resumes, and a win
    // popup waits for the rating prompt's close: the wait starts again then.
    if (s.menu || s.ratePrompt) decision_.waited = 0;
    if (heldOnPurpose(s) || s.menu || s.ratePrompt) return std::nullopt;
    if (++decision_.waited != limits_.popupTicks) return std::nullopt;
    decision_.reported = true;
    return StuckState{StuckKind::NoPopup,
                      "the level was won or lost " + seconds(decision_.waited) +
                          " ago and no win or lose popup is on screen",
                      s.levelNumber, tick, *decision_.decidedAt};
}

std::optional<StuckState> StuckWatch::watchReplay(const ScreenState& s, std::uint64_t tick) {
    // The replay of the heads-up display stands aside once the level is decided or the menu
    // overlay covers it, even while its press is under way (a press on the menu just before it
    // goes first): the popup or the menu then offers the way on.
    const bool hudStandsAside = s.decided || s.menu;
    const bool hudCounts = s.hudReplays > 0 && !hudStandsAside;
    if (!replay_ && (hudCounts || s.popupReplays > 0)) replay_ = Replay{s.level, tick, s.popupReplays > 0};
    if (!replay_) return std::nullopt;
    const bool restarted = s.level && s.level != replay_->from;
    if (restarted || (hudStandsAside && !replay_->fromPopup)) {
        replay_.reset();
        return std::nullopt;
    }
    if (heldOnPurpose(s) || ++replay_->waited != limits_.replayTicks) return std::nullopt;
    const std::string control = replay_->fromPopup ? "a popup's replay" : "the heads-up display's replay";
    const std::uint64_t pressedAt = replay_->pressedAt;
    replay_.reset();
    return StuckState{
        StuckKind::ReplayIgnored,
        "a press on " + control + " did not restart the level within " + seconds(limits_.replayTicks),
        s.levelNumber, tick, pressedAt};
}

}  // namespace carom
