/*
 * Draws scenes into a memory surface through a FrameDrawer and keeps a tightly packed copy of the
 * result. The surface, renderer and drawer are made together on the first render, and after that
 * only the areas the drawer reports are copied.
 */
#include "engine/render/offscreen_target.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/core/log.h"
#include "engine/render/frame_drawer.h"

namespace carom {

struct OffscreenTarget::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::optional<FrameDrawer> drawer;

    // The drawer holds the renderer, and the renderer draws into the surface, so they go in that
    // order.
    ~Impl() {
        drawer.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

OffscreenTarget::OffscreenTarget(int width, int height, const AssetRoot& root)
    : root_(root), width_(std::max(width, 1)), height_(std::max(height, 1)) {}

OffscreenTarget::~OffscreenTarget() = default;

bool OffscreenTarget::open() {
    if (impl_) return true;
    if (failed_) return false;
    auto impl = std::make_unique<Impl>();
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (impl->surface) impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
    if (!impl->renderer) {
        Log::error(std::string("cannot make the offscreen picture: ") + SDL_GetError());
        // Remembered so later frames return at once instead of retrying and logging again.
        failed_ = true;
        return false;
    }
    impl->drawer.emplace(impl->renderer, root_, impl->surface);
    impl_ = std::move(impl);
    return true;
}

void OffscreenTarget::render(const Scene& scene) {
    if (!open()) return;
    SDL_Surface* s = impl_->surface;
    changed_ = impl_->drawer->draw(scene, s->w, s->h);
    picture_.width = s->w;
    picture_.height = s->h;
    picture_.argb.resize(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
    SDL_LockSurface(s);
    // The copy keeps its size between frames, so pixels outside these areas are still right. An
    // area from x 10 to 14 copies 16 bytes a row, starting 40 bytes in.
    for (const PixelArea& a : changed_)
        for (int y = a.y0; y < a.y1; ++y)
            std::memcpy(&picture_.argb[static_cast<std::size_t>(y * s->w + a.x0)],
                        static_cast<const char*>(s->pixels) + y * s->pitch + a.x0 * 4,
                        static_cast<std::size_t>(a.x1 - a.x0) * 4);
    SDL_UnlockSurface(s);
}

void OffscreenTarget::redrawAll() {
    // Before the first render there is nothing to mark: a new drawer starts with a whole frame
    // anyway.
    if (impl_) impl_->drawer->redrawAll();
}

}  // namespace carom
