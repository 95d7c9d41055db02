#include "engine/render/window_target.h"

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/frame_drawer.h"
#include "engine/render/offscreen_target.h"
#include "engine/render/partial_present.h"

namespace carom {
namespace {

// Frames swapped whole after the window's size changes, before parts of frames are shown.
constexpr int kSettleSwaps = 30;

SDL_Rect rectOf(const PixelArea& a) { return {a.x0, a.y0, a.x1 - a.x0, a.y1 - a.y0}; }

// Whether the frame can go straight into the window's surface: a software renderer, whose
// window surface has 32-bit 0x··RRGGBB pixels.
bool drawsIntoSurface(SDL_Window* window, SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return false;
    const SDL_Surface* s = SDL_GetWindowSurface(window);
    return s &&
           (s->format->format == SDL_PIXELFORMAT_ARGB8888 || s->format->format == SDL_PIXELFORMAT_RGB888);
}

}  // namespace

struct WindowTarget::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    AssetRoot root;
    // Straight into the window's surface, and the areas of it to show.
    std::optional<FrameDrawer> drawer;
    std::vector<PixelArea> shown;
    // Otherwise drawn in memory and shown through a texture of the same size: only its changed
    // areas drawn and shown where the window can show parts of a frame, all of it otherwise.
    std::optional<OffscreenTarget> canvas;
    SDL_Texture* texture = nullptr;
    std::optional<PartialPresent> partial;
    // How a frame that can be shown in parts goes to the screen next: swapped whole (the driver
    // learns the window's size only around a swap, so this goes on for a while after the size
    // last changed), copied whole (the back buffer after a swap holds nothing certain), or
    // copied where it changed.
    enum class Show { Swap, CopyWhole, CopyChanged };
    Show show = Show::Swap;
    int swapsLeft = 1;

    explicit Impl(AssetRoot r) : root(std::move(r)) {}
    ~Impl() {
        drawer.reset();
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
    }

    // A canvas and texture of w × h pixels; false (logged) when SDL cannot make the texture.
    bool fitCanvas(int w, int h) {
        if (canvas && canvas->width() == w && canvas->height() == h && texture) return true;
        if (texture) SDL_DestroyTexture(texture);
        // The first canvas fits the size the driver started with; a later one follows a resize.
        if (canvas) settle();
        canvas.emplace(w, h, root);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!texture) {
            Log::line(std::string("cannot make the window's frame texture: ") + SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        return true;
    }

    void renderThroughTexture(const Scene& scene, int w, int h) {
        if (partial && partial->lost()) settle();
        if (!fitCanvas(w, h)) return;
        canvas->render(scene);
        const Picture& frame = canvas->picture();
        const bool parts = partial && show == Show::CopyChanged;
        for (const PixelArea& a : canvas->changed()) {
            const SDL_Rect rect = rectOf(a);
            SDL_UpdateTexture(texture, &rect, &frame.argb[static_cast<std::size_t>(a.y0 * w + a.x0)], w * 4);
            if (!parts) continue;
            SDL_RenderCopy(renderer, texture, &rect, &rect);
            shown.push_back(a);
        }
        if (parts) return;
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        if (partial) shown = {{0, 0, w, h}};
    }

    // Swaps whole frames for a while, until the driver surely knows the window's size.
    void settle() {
        show = Show::Swap;
        swapsLeft = kSettleSwaps;
    }

    void presentTexture() {
        if (!partial || show == Show::Swap) {
            SDL_RenderPresent(renderer);
            if (partial && --swapsLeft <= 0) show = Show::CopyWhole;
        } else {
            SDL_RenderFlush(renderer);
            partial->show(shown, canvas ? canvas->height() : 0);
            show = Show::CopyChanged;
        }
        shown.clear();
    }
};

WindowTarget::WindowTarget(SDL_Window* window, const AssetRoot& root) {
    auto impl = std::make_unique<Impl>(root);
    impl->window = window;
    impl->renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        Log::error(std::string("cannot make a renderer for the window: ") + SDL_GetError());
        return;
    }
    if (drawsIntoSurface(window, impl->renderer))
        impl->drawer.emplace(impl->renderer, root);
    else
        impl->partial = PartialPresent::open(window);
    impl_ = std::move(impl);
}

WindowTarget::~WindowTarget() = default;

std::string WindowTarget::rendererName() const {
    SDL_RendererInfo info{};
    if (!impl_ || SDL_GetRendererInfo(impl_->renderer, &info) != 0 || !info.name) return "unknown";
    return info.name;
}

// SDL's software renderer reports the vsync it was asked for, but it draws into the window's
// surface, whose update nothing holds back; a copy of parts of the back buffer waits for nothing
// either (the window loop paces both by the clock instead).
bool WindowTarget::vsync() const {
    SDL_RendererInfo info{};
    if (!impl_ || impl_->partial || SDL_GetRendererInfo(impl_->renderer, &info) != 0) return false;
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
    if (!impl_->drawer) {
        impl_->renderThroughTexture(scene, w, h);
        return;
    }
    const std::vector<PixelArea>& drawn = impl_->drawer->draw(scene, w, h);
    impl_->shown.insert(impl_->shown.end(), drawn.begin(), drawn.end());
}

void WindowTarget::redrawAll() {
    if (!impl_) return;
    if (impl_->drawer) impl_->drawer->redrawAll();
    if (impl_->canvas) impl_->canvas->redrawAll();
    impl_->settle();
}

Picture WindowTarget::capture() {
    if (!impl_) return {};
    if (!impl_->drawer) return impl_->canvas ? impl_->canvas->picture() : Picture{};
    Picture p;
    p.width = width();
    p.height = height();
    p.argb.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
    if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, p.argb.data(),
                             p.width * 4) != 0) {
        Log::error(std::string("cannot read the window's frame: ") + SDL_GetError());
        return {};
    }
    // The window's surface need not keep alpha; the frame is opaque.
    for (std::uint32_t& pixel : p.argb) pixel |= 0xFF000000u;
    return p;
}

void WindowTarget::present() {
    if (!impl_) return;
    if (!impl_->drawer) {
        impl_->presentTexture();
        return;
    }
    // Only what was drawn goes to the screen; the rest of the window already shows the frame.
    if (!impl_->shown.empty()) {
        std::vector<SDL_Rect> rects;
        for (const PixelArea& a : impl_->shown) rects.push_back(rectOf(a));
        SDL_UpdateWindowSurfaceRects(impl_->window, rects.data(), static_cast<int>(rects.size()));
    }
    impl_->shown.clear();
}

}  // namespace carom
