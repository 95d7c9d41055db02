#include "engine/platform/application.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/pause_state.h"
#include "engine/render/offscreen_target.h"
#include "engine/render/screen.h"
#include "engine/render/window_target.h"

namespace carom {

struct Application::Impl {
    Scene& scene;
    AssetRoot root;
    bool sdlStarted = false;
    SDL_Window* window = nullptr;
    std::optional<WindowTarget> windowTarget;
    std::optional<OffscreenTarget> offscreen;
    SdlInputTranslator translator;
    FrameClock clock{Time::kTick};
    PauseState pause;
    bool quit = false;

    Impl(Scene& s, AssetRoot r) : scene(s), root(std::move(r)) {}
    ~Impl() {
        windowTarget.reset();
        offscreen.reset();
        if (window) SDL_DestroyWindow(window);
        if (sdlStarted) SDL_Quit();
    }

    void setPaused(PauseReason reason, bool holds) {
        if (pause.set(reason, holds)) scene.setApplicationPaused(pause.paused());
    }

    // A desktop window that only loses the focus plays on, as desktop games do; minimising it
    // (or the system sending it to the background) pauses.
    void windowEvent(const SDL_WindowEvent& e) {
        switch (e.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
                setPaused(PauseReason::Minimised, true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                setPaused(PauseReason::Minimised, false);
                break;
            case SDL_WINDOWEVENT_CLOSE:
                quit = true;
                break;
            default:
                break;
        }
    }

    void pollEvents() {
        Input& input = scene.system<Input>();
        for (SDL_Event e; SDL_PollEvent(&e);) {
            if (translator.translate(e, input)) continue;
            switch (e.type) {
                case SDL_QUIT:
                case SDL_APP_TERMINATING:
                    quit = true;
                    break;
                case SDL_APP_WILLENTERBACKGROUND:
                    setPaused(PauseReason::Background, true);
                    break;
                case SDL_APP_DIDENTERFOREGROUND:
                    setPaused(PauseReason::Background, false);
                    break;
                case SDL_WINDOWEVENT:
                    windowEvent(e.window);
                    break;
                default:
                    break;
            }
        }
    }

    // The drawable's size in pixels can change at any time (a resize, a move to another display).
    void followWindowSize() {
        int w = windowTarget->width(), h = windowTarget->height(), pw = 0, ph = 0;
        SDL_GetWindowSize(window, &pw, &ph);
        if (w <= 0 || h <= 0 || pw <= 0 || ph <= 0) return;
        Screen::setSize(w, h);
        translator.setPixels(
            {static_cast<float>(w) / static_cast<float>(pw), static_cast<float>(h) / static_cast<float>(ph)},
            {static_cast<float>(w), static_cast<float>(h)});
    }

    // Runs until the window closes or `limit` ticks have run, if there is a limit.
    std::uint64_t runWindow(std::optional<std::uint64_t> limit) {
        std::uint64_t ran = 0;
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        Uint64 last = SDL_GetPerformanceCounter();
        while (!quit && (!limit || ran < *limit)) {
            pollEvents();
            followWindowSize();
            Uint64 now = SDL_GetPerformanceCounter();
            std::uint64_t due =
                static_cast<std::uint64_t>(clock.ticksFor(static_cast<double>(now - last) / frequency));
            last = now;
            if (limit) due = std::min(due, *limit - ran);
            for (std::uint64_t i = 0; i < due; ++i) scene.tick();
            ran += due;
            // A minimised window is not drawn; the ticks go on (the game has frozen its time).
            if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) {
                SDL_Delay(10);
                continue;
            }
            windowTarget->render(scene);
            windowTarget->present();
            // Without a vertical sync the loop would spin; a frame with no tick can wait a little.
            if (due == 0) SDL_Delay(1);
        }
        return ran;
    }
};

Application::Application(Scene& scene, AssetRoot root)
    : impl_(std::make_unique<Impl>(scene, std::move(root))) {}

Application::~Application() = default;

bool Application::openWindow(const WindowSettings& settings) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::line(std::string("cannot start SDL video: ") + SDL_GetError());
        return false;
    }
    impl_->sdlStarted = true;
    impl_->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     std::max(settings.width, 1), std::max(settings.height, 1),
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl_->window) {
        Log::line(std::string("cannot open the window: ") + SDL_GetError());
        return false;
    }
    impl_->windowTarget.emplace(impl_->window, impl_->root);
    if (!impl_->windowTarget->ok()) return false;
    impl_->followWindowSize();
    return true;
}

bool Application::openHeadless(int width, int height) {
    impl_->offscreen.emplace(width, height, impl_->root);
    Screen::setSize(impl_->offscreen->width(), impl_->offscreen->height());
    return impl_->offscreen->ok();
}

std::uint64_t Application::run(std::uint64_t ticks) {
    if (impl_->windowTarget) return impl_->runWindow(ticks);
    for (std::uint64_t i = 0; i < ticks; ++i) impl_->scene.tick();
    return ticks;
}

std::uint64_t Application::runUntilClosed() {
    return impl_->windowTarget ? impl_->runWindow(std::nullopt) : 0;
}

bool Application::screenshot(const std::string& path) {
    if (impl_->offscreen) {
        impl_->offscreen->render(impl_->scene);
        return savePng(impl_->offscreen->picture(), path);
    }
    if (!impl_->windowTarget) {
        Log::line("cannot write screenshot " + path + ": nothing is open");
        return false;
    }
    impl_->windowTarget->render(impl_->scene);
    Picture frame = impl_->windowTarget->capture();
    impl_->windowTarget->present();
    return savePng(frame, path);
}

}  // namespace carom
