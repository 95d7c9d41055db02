/*
 * Supplies the steps that switches combine in their contact handlers. They hold no state of their
 * own: a press shows only in which entities are active.
 */
#include "game/objects/crate_switch.h"

#include "engine/core/entity.h"
#include "game/audio/music_manager.h"
#include "game/audio/sound_manager.h"

namespace carom {
namespace {

// An empty handle, or one whose entity is gone, is passed over.
void setActive(EntityHandle handle, bool active) {
    if (Entity* e = handle.get()) e->setActive(active);
}

}  // namespace

void CrateSwitch::showPressed() const {
    setActive(btn, false);
    setActive(btn1, true);
}

void CrateSwitch::swapObjects() const {
    setActive(obBefore, false);
    setActive(obAfter, true);
}

void CrateSwitch::clickOnSoundManager() const {
    if (SoundManager* s = SoundManager::instance) s->PlayAudioClip(tick);
}

void CrateSwitch::clickOnMusicManager() const {
    if (MusicManager* m = MusicManager::Instance()) m->PlayAudioEffect(tick);
}

}  // namespace carom
