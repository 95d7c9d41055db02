/*
 * Brings a surface's pixels up to date with a scene. The scene becomes a list of items, the list a
 * vector of keyed pieces, and comparing these with the previous frame's pieces gives the
 * rectangles to repaint. Each rectangle is cleared and the list replayed over it in order, meshes
 * written straight into the pixels and texts queued on the SDL renderer.
 */
#include "engine/render/frame_drawer.h"

#include <SDL.h>

#include "engine/render/draw_pieces.h"
#include "engine/render/mesh_raster.h"
#include "engine/render/scene_drawer.h"

namespace carom {
namespace {

// Formats whose 32-bit pixels read 0x··RRGGBB.
bool holdsRgb(const SDL_Surface* s) {
    return s->format->format == SDL_PIXELFORMAT_ARGB8888 || s->format->format == SDL_PIXELFORMAT_RGB888;
}

SDL_Rect rectOf(const PixelArea& a) { return {a.x0, a.y0, a.x1 - a.x0, a.y1 - a.y0}; }

void rasteriseInto(SDL_Surface* surface, const Mesh& mesh, const PixelArea& cut) {
    if (mesh.empty() || SDL_LockSurface(surface) != 0) return;
    PixelCanvas canvas{static_cast<std::uint32_t*>(surface->pixels),
                       surface->w,
                       surface->h,
                       surface->pitch / 4,
                       cut.x0,
                       cut.y0,
                       cut.x1,
                       cut.y1};
    rasterise(mesh, canvas);
    SDL_UnlockSurface(surface);
}

}  // namespace

FrameDrawer::FrameDrawer(SDL_Renderer* renderer, const AssetRoot& root, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface), sprites_(root), text_(renderer, root) {}

SDL_Surface* FrameDrawer::pixelsOfFrame() const {
    SDL_Window* window = surface_ ? nullptr : SDL_RenderGetWindow(renderer_);
    SDL_Surface* s = window ? SDL_GetWindowSurface(window) : surface_;
    return s && holdsRgb(s) ? s : nullptr;
}

const std::vector<PixelArea>& FrameDrawer::draw(const Scene& scene, int width, int height) {
    drawn_.clear();
    SDL_Surface* pixels = pixelsOfFrame();
    // Returning here leaves the last pieces and the whole-frame request as they were, so a pending
    // full redraw survives until there are pixels.
    if (!pixels || width > pixels->w || height > pixels->h) return drawn_;
    drawScene(scene, width, height, sprites_, list_);
    pieces_ = piecesOf(list_, width, height, [this](const TextItem& text) { return text_.area(text); });
    // The last pieces describe these pixels only while surface and size are unchanged; otherwise a
    // comparison would leave stale areas.
    const bool whole = whole_ || pixels != lastPixels_ || width != lastWidth_ || height != lastHeight_;
    drawn_ = whole ? std::vector<PixelArea>{{0, 0, width, height}}
                   : changedAreas(lastPieces_, pieces_, width, height);
    for (const PixelArea& area : drawn_) paint(pixels, area, width, height);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderFlush(renderer_);
    text_.endFrame();
    // Must follow painting, which still reads pieces_.
    std::swap(lastPieces_, pieces_);
    lastPixels_ = pixels;
    lastWidth_ = width;
    lastHeight_ = height;
    whole_ = false;
    return drawn_;
}

void FrameDrawer::paint(SDL_Surface* pixels, const PixelArea& area, int width, int height) {
    // Texts go through SDL's queue: what it holds lands before triangles go into the pixels.
    SDL_RenderFlush(renderer_);
    const SDL_Rect clear = rectOf(area);
    SDL_FillRect(pixels, &clear, SDL_MapRGB(pixels->format, 0, 0, 0));
    bool queued = false;
    PixelArea cut = area;
    const std::vector<DrawList::Item>& items = list_.items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (const ClipItem* clip = std::get_if<ClipItem>(&items[i])) {
            // Each clip replaces the one before rather than narrowing it. With an area spanning x
            // 100 to 200, a clip of 150 to 300 leaves 150 to 200, and a piece covering 0 to 140 is
            // then skipped.
            cut = intersection(cutOf(*clip, width, height), area);
        } else if (!overlap(pieces_[i].area, cut)) {
            continue;
        } else if (const Mesh* mesh = std::get_if<Mesh>(&items[i])) {
            // A text earlier in the list must land before this mesh covers it; with none waiting,
            // consecutive meshes need no flush.
            if (queued) SDL_RenderFlush(renderer_);
            queued = false;
            rasteriseInto(pixels, *mesh, cut);
        } else {
            const SDL_Rect rect = rectOf(cut);
            SDL_RenderSetClipRect(renderer_, &rect);
            text_.draw(std::get<TextItem>(items[i]));
            queued = true;
        }
    }
}

}  // namespace carom
