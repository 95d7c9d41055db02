#include "game/player/pen_ads.h"

#include "engine/core/entity.h"
#include "game/ads/bridge.h"
#include "game/audio/music_manager.h"
#include "game/player/control_pen.h"

namespace carom {

void PenAds::onStart() { hideIfOpen(); }

void PenAds::onUpdate() {
    if (seenUnlocks_ != ControlPen::unlockCount()) hideIfOpen();
}

void PenAds::hideIfOpen() {
    seenUnlocks_ = ControlPen::unlockCount();
    if (ControlPen::penOpenAt(id)) entity().setActive(false);
}

void PenAds::PenOpenAds() {
    if (MusicManager* music = MusicManager::Instance()) music->RandomizeSfx(music->clickSound);
    if (test) {
        unlock();
        return;
    }
    // The bridge grants at once when the video shows (or when advertising is locked), so the
    // cover is still there to be hidden.
    if (Bridge* bridge = Bridge::instance) bridge->ShowReward([this] { unlock(); });
}

void PenAds::unlock() {
    ControlPen::setPenOpen(true);
    entity().setActive(false);
    ControlPen::setPenOpenAt(id, true);
}

}  // namespace carom
