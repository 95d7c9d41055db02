#pragma once

namespace carom {

// Names of the game's scenes.
struct GameUtils {
    static constexpr const char* MAIN_HOME_SCENE = "MainHome";
    static constexpr const char* START_LOADING_SCENE = "StartLoading";
};

}  // namespace carom
