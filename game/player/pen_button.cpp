/*
 * Plays the click if there is a MusicManager, then passes `id` to the current ControlPen.
 */
#include "game/player/pen_button.h"

#include "game/audio/music_manager.h"
#include "game/player/control_pen.h"

namespace carom {

void PenButton::Choose() {
    if (MusicManager* music = MusicManager::Instance()) music->RandomizeSfx(music->clickSound);
    if (ControlPen* pens = ControlPen::instance) pens->ChoosePen(id);
}

}  // namespace carom
