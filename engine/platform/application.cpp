#include "engine/platform/application.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/frame_stats.h"
#include "engine/platform/gl_probe.h"
#include "engine/platform/pause_state.h"
#include "engine/render/offscreen_target.h"
#include "engine/render/screen.h"
#include "engine/render/window_target.h"

namespace carom {
namespace {

// The cap on frames a second where there is no vsync.
constexpr double kFrameSeconds = 1.0 / 60;

double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// CPU seconds used so far: by the whole process (a frame's drawing may run on the GL driver's
// threads too) or by this thread (the simulation runs on it alone).
double cpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Waits in whole milliseconds, rounded down: the pacer's schedule makes up the rest next frame.
void waitFor(double seconds) {
    if (seconds >= 0.001) SDL_Delay(static_cast<Uint32>(seconds * 1000));
}

// Asks SDL for the planned renderer. A named driver would switch SDL's batching of draw calls off
// unless it is asked for. SDL's software renderer draws into a plain window surface: letting SDL
// put that surface on an OpenGL texture would bring the software rasteriser back in. The
// environment's SDL_RENDER_BATCHING and SDL_FRAMEBUFFER_ACCELERATION still win.
void askFor(const RendererPlan& plan) {
    if (!plan.driver.empty())
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, plan.driver.c_str(),
                                plan.forced ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // On Mesa's llvmpipe a frame is a few small texture uploads and copies, cheaper on the calling
    // thread than handed to its pool of rasteriser threads (about a third of a frame's time here);
    // other drivers do not read the variable, and a player's own setting wins.
    setenv("LP_NUM_THREADS", "1", 0);
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver && SDL_strcasecmp(driver, "software") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// The display's refresh period, or 0 when it does not say.
double refreshSeconds(SDL_Window* window) {
    SDL_DisplayMode mode{};
    return SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0 ? 1.0 / mode.refresh_rate
                                                                                 : 0;
}

}  // namespace

struct Application::Impl {
    Scene& scene;
    AssetRoot root;
    bool sdlStarted = false;
    SDL_Window* window = nullptr;
    std::optional<WindowTarget> windowTarget;
    std::optional<OffscreenTarget> offscreen;
    SdlInputTranslator translator;
    FrameClock clock{Time::kTick};
    std::optional<FramePacer> pacer;
    FrameStats stats;
    bool measuring = false;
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
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                if (windowTarget) windowTarget->redrawAll();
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

    void tick() {
        const double start = measuring ? cpuSeconds(CLOCK_THREAD_CPUTIME_ID) : 0;
        scene.tick();
        if (measuring) stats.addTick(cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - start);
    }

    // Opens the renderer the plan asks for and logs which one it is and why.
    bool openRenderer(const RendererPlan& plan) {
        askFor(plan);
        windowTarget.emplace(window, root);
        if (!windowTarget->ok()) return false;
        Log::line("window renderer: " + windowTarget->rendererName() +
                  (plan.reason.empty() ? "" : " (" + plan.reason + ")"));
        pacer.emplace(kFrameSeconds, windowTarget->vsync(), refreshSeconds(window));
        Log::line(pacer->vsync()
                      ? "frame pacing: vsync"
                      : "frame pacing: 60 frames a second by the clock (the renderer has no vsync)");
        return true;
    }

    void drawFrame() {
        const double start = measuring ? cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) : 0;
        windowTarget->render(scene);
        windowTarget->present();
        const double end = secondsNow();
        if (measuring) stats.addFrame(end, cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - start);
        const bool vsync = pacer->vsync();
        waitFor(pacer->afterPresent(end));
        if (vsync && !pacer->vsync())
            Log::line(
                "frame pacing: vsync is not really on here (frames come back quicker than the display "
                "refreshes), so 60 frames a second by the clock");
    }

    // Runs until the window closes or `limit` ticks have run, if there is a limit.
    std::uint64_t runWindow(std::optional<std::uint64_t> limit) {
        std::uint64_t ran = 0;
        double last = secondsNow();
        while (!quit && (!limit || ran < *limit)) {
            pollEvents();
            followWindowSize();
            const double now = secondsNow();
            std::uint64_t due = static_cast<std::uint64_t>(clock.ticksFor(now - last));
            last = now;
            if (limit) due = std::min(due, *limit - ran);
            for (std::uint64_t i = 0; i < due; ++i) tick();
            ran += due;
            // A minimised window is not drawn; the ticks go on (the game has frozen its time).
            if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) {
                SDL_Delay(10);
                continue;
            }
            drawFrame();
        }
        return ran;
    }
};

Application::Application(Scene& scene, AssetRoot root)
    : impl_(std::make_unique<Impl>(scene, std::move(root))) {}

Application::~Application() = default;

bool Application::openWindow(const WindowSettings& settings) {
    const char* environmentDriver = std::getenv("SDL_RENDER_DRIVER");
    // Asking OpenGL takes a while: it goes on while SDL starts and the window opens.
    std::optional<GlProbe> probe;
    if (needsGlProbe(settings.renderer, environmentDriver)) probe.emplace();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("cannot start SDL video: ") + SDL_GetError());
        return false;
    }
    impl_->sdlStarted = true;
    impl_->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     std::max(settings.width, 1), std::max(settings.height, 1),
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl_->window) {
        Log::error(std::string("cannot open the window: ") + SDL_GetError());
        return false;
    }
    const RendererPlan plan = planRenderer(settings.renderer, environmentDriver,
                                           [&probe] { return probe ? probe->answer() : std::nullopt; });
    if (!impl_->openRenderer(plan)) return false;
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
    for (std::uint64_t i = 0; i < ticks; ++i) impl_->tick();
    return ticks;
}

std::uint64_t Application::runUntilClosed() {
    return impl_->windowTarget ? impl_->runWindow(std::nullopt) : 0;
}

void Application::collectStats() { impl_->measuring = true; }

const FrameStats& Application::stats() const { return impl_->stats; }

bool Application::screenshot(const std::string& path) {
    if (impl_->offscreen) {
        impl_->offscreen->render(impl_->scene);
        return savePng(impl_->offscreen->picture(), path);
    }
    if (!impl_->windowTarget) {
        Log::error("cannot write screenshot " + path + ": nothing is open");
        return false;
    }
    impl_->windowTarget->render(impl_->scene);
    Picture frame = impl_->windowTarget->capture();
    impl_->windowTarget->present();
    return savePng(frame, path);
}

}  // namespace carom
