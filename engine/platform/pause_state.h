#pragma once

namespace carom {

// Why the application may be in the background.
enum class PauseReason { Minimised, FocusLost, Background };

// The application is paused while any reason holds. Events for several reasons arrive together
// (minimising also takes the focus), and the game hears of the pause once.
class PauseState {
public:
    // Sets one reason; true when the paused flag changed.
    bool set(PauseReason reason, bool holds);
    bool paused() const { return reasons_ != 0; }

private:
    unsigned reasons_ = 0;
};

}  // namespace carom
