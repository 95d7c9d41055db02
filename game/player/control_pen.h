#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace carom {

// The drawing pens. Which pens are unlocked and the current pen live in the store: a pen is
// unlocked when its key ("pen" for pen 0, "pen" followed by N for pen N) holds exactly 1.
// On a drawing screen the component also puts the chosen pen in hand: the line and the pen's
// tip take its colour, and the selection frame moves to its button.
class ControlPen : public Component {
public:
    static constexpr int kPenCount = 18;
    static constexpr const char* kCurrentPenKey = "currenPen";

    static inline ControlPen* instance = nullptr;

    // Set in the scene. The pens' colours by pen number; a pen without one draws white.
    std::vector<Color> colors;
    // The drawn line (a LineRenderer) and the pen's tip (a SpriteRenderer) that take the colour.
    EntityHandle line, tip;
    // The pens' buttons by pen number, and the frame that marks the chosen one.
    std::vector<EntityHandle> buttons;
    EntityHandle frame;

    // Becomes `instance`.
    void onCreated() override;
    // First frame: the stored current pen in hand.
    void onStart() override;
    // Clears `instance` if it is this one.
    void onRemoved() override;
    // Pen `pen` (0 to 17) becomes the current pen and goes in hand; any other number is ignored.
    void ChoosePen(int pen);
    // How many unlocks have been written in this run, so the covers can tell when to look again.
    static int unlockCount() { return unlocks_; }

    // Pen n (0 to 17) unlocked; any other n reads locked.
    static bool penOpenAt(int n);
    // Writes 1 or 0 under pen n's key; any other n writes nothing.
    static void setPenOpenAt(int n, bool open);

    static bool penOpen() { return penOpenAt(0); }
    static void setPenOpen(bool open) { setPenOpenAt(0, open); }
    static bool penOpen1() { return penOpenAt(1); }
    static void setPenOpen1(bool open) { setPenOpenAt(1, open); }
    static bool penOpen2() { return penOpenAt(2); }
    static void setPenOpen2(bool open) { setPenOpenAt(2, open); }
    static bool penOpen3() { return penOpenAt(3); }
    static void setPenOpen3(bool open) { setPenOpenAt(3, open); }
    static bool penOpen4() { return penOpenAt(4); }
    static void setPenOpen4(bool open) { setPenOpenAt(4, open); }
    static bool penOpen5() { return penOpenAt(5); }
    static void setPenOpen5(bool open) { setPenOpenAt(5, open); }
    static bool penOpen6() { return penOpenAt(6); }
    static void setPenOpen6(bool open) { setPenOpenAt(6, open); }
    static bool penOpen7() { return penOpenAt(7); }
    static void setPenOpen7(bool open) { setPenOpenAt(7, open); }
    static bool penOpen8() { return penOpenAt(8); }
    static void setPenOpen8(bool open) { setPenOpenAt(8, open); }
    static bool penOpen9() { return penOpenAt(9); }
    static void setPenOpen9(bool open) { setPenOpenAt(9, open); }
    static bool penOpen10() { return penOpenAt(10); }
    static void setPenOpen10(bool open) { setPenOpenAt(10, open); }
    static bool penOpen11() { return penOpenAt(11); }
    static void setPenOpen11(bool open) { setPenOpenAt(11, open); }
    static bool penOpen12() { return penOpenAt(12); }
    static void setPenOpen12(bool open) { setPenOpenAt(12, open); }
    static bool penOpen13() { return penOpenAt(13); }
    static void setPenOpen13(bool open) { setPenOpenAt(13, open); }
    static bool penOpen14() { return penOpenAt(14); }
    static void setPenOpen14(bool open) { setPenOpenAt(14, open); }
    static bool penOpen15() { return penOpenAt(15); }
    static void setPenOpen15(bool open) { setPenOpenAt(15, open); }
    static bool penOpen16() { return penOpenAt(16); }
    static void setPenOpen16(bool open) { setPenOpenAt(16, open); }
    static bool penOpen17() { return penOpenAt(17); }
    static void setPenOpen17(bool open) { setPenOpenAt(17, open); }

    static int CurrentPen();
    static void setCurrentPen(int pen);

private:
    static std::string penKey(int n);
    void takeInHand(int pen);

    static inline int unlocks_ = 0;
};

}  // namespace carom
