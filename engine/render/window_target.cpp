#include "engine/render/window_target.h"

#include <SDL.h>

#include <optional>

#include "engine/core/log.h"
#include "engine/render/frame_drawer.h"

namespace carom {

struct WindowTarget::Impl {
    SDL_Renderer* renderer = nullptr;
    std::optional<FrameDrawer> drawer;

    ~Impl() {
        drawer.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
    }
};

WindowTarget::WindowTarget(SDL_Window* window, const AssetRoot& root) {
    auto impl = std::make_unique<Impl>();
    impl->renderer = SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        Log::error(std::string("cannot make a renderer for the window: ") + SDL_GetError());
        return;
    }
    impl->drawer.emplace(impl->renderer, root);
    impl_ = std::move(impl);
}

WindowTarget::~WindowTarget() = default;

std::string WindowTarget::rendererName() const {
    SDL_RendererInfo info{};
    if (!impl_ || SDL_GetRendererInfo(impl_->renderer, &info) != 0 || !info.name) return "unknown";
    return info.name;
}

// SDL's software renderer reports the vsync it was asked for, but it draws into the window's
// surface, whose update nothing holds back (the window loop paces it by the clock instead).
bool WindowTarget::vsync() const {
    SDL_RendererInfo info{};
    if (!impl_ || SDL_GetRendererInfo(impl_->renderer, &info) != 0) return false;
    return (info.flags & SDL_RENDERER_PRESENTVSYNC) && !(info.flags & SDL_RENDERER_SOFTWARE);
}

int WindowTarget::width() const {
    int w = 0, h = 0;
    if (impl_) SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return w;
}

int WindowTarget::height() const {
    int w = 0, h = 0;
    if (impl_) SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return h;
}

void WindowTarget::render(const Scene& scene) {
    if (!impl_) return;
    int w = width(), h = height();
    if (w <= 0 || h <= 0) return;
    SDL_Renderer* r = impl_->renderer;
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    impl_->drawer->draw(scene, w, h);
}

Picture WindowTarget::capture() {
    Picture p;
    if (!impl_) return p;
    p.width = width();
    p.height = height();
    p.argb.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
    if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, p.argb.data(),
                             p.width * 4) != 0) {
        Log::error(std::string("cannot read the window's frame: ") + SDL_GetError());
        return {};
    }
    // A window's back buffer need not keep alpha; the frame is opaque.
    for (std::uint32_t& pixel : p.argb) pixel |= 0xFF000000u;
    return p;
}

void WindowTarget::present() {
    if (impl_) SDL_RenderPresent(impl_->renderer);
}

}  // namespace carom
