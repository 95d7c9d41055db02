/*
 * Keeps the pen unlocks and the current pen in the preference store and shows the chosen pen in
 * the scene. The static calls work without an instance. ChoosePen and the first frame both end in
 * takeInHand, which makes the visible change.
 */
#include "game/player/control_pen.h"

#include "engine/core/entity.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/store.h"
#include "game/save/prefs.h"

namespace carom {

std::string ControlPen::penKey(int n) { return n == 0 ? "pen" : "pen" + std::to_string(n); }

bool ControlPen::penOpenAt(int n) {
    return n >= 0 && n < kPenCount && Prefs::store().getInt(penKey(n), 0) == 1;
}

void ControlPen::setPenOpenAt(int n, bool open) {
    if (n < 0 || n >= kPenCount) return;
    Prefs::store().setBool(penKey(n), open);
    // Counts each write in range, locking and repeats included.
    ++unlocks_;
}

int ControlPen::CurrentPen() { return Prefs::store().getInt(kCurrentPenKey, 1); }

void ControlPen::setCurrentPen(int pen) { Prefs::store().setInt(kCurrentPenKey, pen); }

void ControlPen::onCreated() { instance = this; }

void ControlPen::onRemoved() {
    if (instance == this) instance = nullptr;
}

void ControlPen::onStart() { takeInHand(CurrentPen()); }

void ControlPen::ChoosePen(int pen) {
    if (pen < 0 || pen >= kPenCount) return;
    setCurrentPen(pen);
    takeInHand(pen);
}

void ControlPen::takeInHand(int pen) {
    // The stored number may be out of range, so each list is checked by its own size: with 5
    // colours and 8 buttons, pen 6 takes the default colour yet still gets the frame.
    const bool known = pen >= 0 && pen < static_cast<int>(colors.size());
    const Color color = known ? colors[static_cast<std::size_t>(pen)] : Color{};
    if (LineRenderer* l = line.component<LineRenderer>()) l->color = color;
    if (SpriteRenderer* s = tip.component<SpriteRenderer>()) s->color = color;
    Entity* marker = frame.get();
    Entity* button = pen >= 0 && pen < static_cast<int>(buttons.size())
                         ? buttons[static_cast<std::size_t>(pen)].get()
                         : nullptr;
    if (marker && button) marker->setParent(button, false);
    if (marker) marker->setActive(button != nullptr);
}

}  // namespace carom
