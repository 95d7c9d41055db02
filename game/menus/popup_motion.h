#pragma once

#include "engine/core/callback.h"
#include "engine/core/handle.h"

namespace carom {

// How the result popups come and go. Opening, the popup's canvas group (the veil and everything on
// it) fades in while its card grows from a little smaller with a slight overshoot. Leaving, the
// card shrinks away while the screen fade covers it; at full cover the popup is put away.
// `popup` carries the canvas group; `card` is the panel that grows and shrinks (may be missing).
void openPopup(EntityHandle popup, EntityHandle card, float fadeSeconds, Callback<> shown);
void leavePopup(EntityHandle card);
// Hidden at once, alpha 0 and the card back at its size, ready for the next opening.
void closePopup(EntityHandle popup, EntityHandle card);

}  // namespace carom
