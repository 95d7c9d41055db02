#include "engine/render/window_target.h"

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/frame_drawer.h"

namespace carom {

struct WindowTarget::Impl {
    SDL_Renderer* renderer = nullptr;
    std::optional<FrameDrawer> drawer;
    // The frame at factor × the window size, then each halving down to twice the window size.
    std::vector<SDL_Texture*> levels;
    int width = 0, height = 0, factor = 1;

    ~Impl() {
        drawer.reset();
        dropLevels();
        if (renderer) SDL_DestroyRenderer(renderer);
    }
    void dropLevels() {
        for (SDL_Texture* t : levels) SDL_DestroyTexture(t);
        levels.clear();
    }
    // Remakes the textures when the drawable size has changed. A factor that would pass the card's
    // largest texture is halved until it fits.
    bool fit(int w, int h) {
        if (w == width && h == height && !levels.empty()) return true;
        dropLevels();
        width = w;
        height = h;
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        int most =
            info.max_texture_width > 0 ? std::min(info.max_texture_width, info.max_texture_height) : 16384;
        factor = kSupersample;
        while (factor > 1 && (w * factor > most || h * factor > most)) factor /= 2;
        for (int f = factor; f > 1; f /= 2) {
            SDL_Texture* t =
                SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w * f, h * f);
            if (!t) {
                Log::line(std::string("cannot make the frame texture: ") + SDL_GetError());
                dropLevels();
                return false;
            }
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            levels.push_back(t);
        }
        return true;
    }
};

WindowTarget::WindowTarget(SDL_Window* window, const AssetRoot& root) {
    auto impl = std::make_unique<Impl>();
    impl->renderer = SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        Log::line(std::string("cannot make a renderer for the window: ") + SDL_GetError());
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(impl->renderer, &info);
    Log::line(std::string("window renderer: ") + (info.name ? info.name : "unknown"));
    impl->drawer.emplace(impl->renderer, root);
    impl_ = std::move(impl);
}

WindowTarget::~WindowTarget() = default;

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
    if (w <= 0 || h <= 0 || !impl_->fit(w, h)) return;
    SDL_Renderer* r = impl_->renderer;
    SDL_SetRenderTarget(r, impl_->levels.empty() ? nullptr : impl_->levels.front());
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    impl_->drawer->draw(scene, w * impl_->factor, h * impl_->factor);
    // Each halving with linear filtering averages 2 × 2 pixels: a box filter.
    for (std::size_t i = 0; i < impl_->levels.size(); ++i) {
        SDL_Texture* next = i + 1 < impl_->levels.size() ? impl_->levels[i + 1] : nullptr;
        SDL_SetRenderTarget(r, next);
        SDL_SetTextureBlendMode(impl_->levels[i], SDL_BLENDMODE_NONE);
        SDL_RenderCopy(r, impl_->levels[i], nullptr, nullptr);
    }
}

Picture WindowTarget::capture() {
    Picture p;
    if (!impl_) return p;
    p.width = width();
    p.height = height();
    p.argb.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
    if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, p.argb.data(),
                             p.width * 4) != 0) {
        Log::line(std::string("cannot read the window's frame: ") + SDL_GetError());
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
