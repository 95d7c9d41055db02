#pragma once

namespace carom {

// Why the application may be in the background.
enum class PauseReason { Minimised, Background };

// The application is paused while any reason holds. Events for several reasons arrive together
// (a minimised window may also be sent to the background), and the game hears of the pause once.
class PauseState {
public:
    // Sets one reason; true when the paused flag changed.
    bool set(PauseReason reason, bool holds);
    bool paused() const { return reasons_ != 0; }

private:
    unsigned reasons_ = 0;
};

}  // namespace carom
