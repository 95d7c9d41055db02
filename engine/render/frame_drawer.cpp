#include "engine/render/frame_drawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/mesh_raster.h"
#include "engine/render/scene_drawer.h"

namespace carom {
namespace {

std::uint8_t byte(float c) { return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); }

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// Through SDL's renderer. SDL's software renderer cuts vertex positions down to whole pixels;
// half a pixel more makes that a rounding, so its pictures sit where the graphics card's do.
void drawMesh(SDL_Renderer* renderer, const Mesh& mesh, float bias) {
    if (mesh.empty()) return;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const Mesh::Vertex& v : mesh.vertices)
        vertices.push_back({{v.position.x + bias, v.position.y + bias},
                            {byte(v.color.r), byte(v.color.g), byte(v.color.b), byte(v.color.a)},
                            {0, 0}});
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       mesh.indices.data(), static_cast<int>(mesh.indices.size()));
}

// The whole pixels a cut leaves, within the picture (possibly none).
SDL_Rect cutOf(const ClipItem& clip, int width, int height) {
    if (!clip.on) return {0, 0, width, height};
    int x0 = std::max(static_cast<int>(std::floor(clip.min.x)), 0);
    int y0 = std::max(static_cast<int>(std::floor(clip.min.y)), 0);
    int x1 = std::min(static_cast<int>(std::ceil(clip.max.x)), width);
    int y1 = std::min(static_cast<int>(std::ceil(clip.max.y)), height);
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

// Formats whose 32-bit pixels read 0x··RRGGBB.
bool holdsRgb(const SDL_Surface* s) {
    return s->format->format == SDL_PIXELFORMAT_ARGB8888 || s->format->format == SDL_PIXELFORMAT_RGB888;
}

void rasteriseInto(SDL_Surface* surface, const Mesh& mesh, const SDL_Rect& cut) {
    if (mesh.empty() || SDL_LockSurface(surface) != 0) return;
    PixelCanvas canvas{static_cast<std::uint32_t*>(surface->pixels),
                       surface->w,
                       surface->h,
                       surface->pitch / 4,
                       cut.x,
                       cut.y,
                       cut.x + cut.w,
                       cut.y + cut.h};
    rasterise(mesh, canvas);
    SDL_UnlockSurface(surface);
}

// Straight into `pixels` when there are some, once what SDL was asked to draw before (`queued`:
// the clear, texts) has landed; else through SDL.
void drawTriangles(SDL_Renderer* renderer, SDL_Surface* pixels, const Mesh& mesh, const SDL_Rect& cut,
                   bool& queued) {
    if (!pixels) {
        drawMesh(renderer, mesh, isSoftware(renderer) ? 0.5f : 0.0f);
        return;
    }
    if (queued) SDL_RenderFlush(renderer);
    queued = false;
    rasteriseInto(pixels, mesh, cut);
}

}  // namespace

FrameDrawer::FrameDrawer(SDL_Renderer* renderer, const AssetRoot& root, SDL_Surface* surface)
    : renderer_(renderer),
      surface_(surface),
      software_(isSoftware(renderer)),
      sprites_(root),
      text_(renderer, root) {}

SDL_Surface* FrameDrawer::pixelsOfFrame() const {
    if (!software_) return nullptr;
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    SDL_Surface* s = window ? SDL_GetWindowSurface(window) : surface_;
    return s && holdsRgb(s) ? s : nullptr;
}

void FrameDrawer::draw(const Scene& scene, int width, int height) {
    drawScene(scene, width, height, sprites_, list_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_Surface* pixels = pixelsOfFrame();
    bool queued = true;
    SDL_Rect cut{0, 0, width, height};
    for (const DrawList::Item& item : list_.items()) {
        if (const ClipItem* clip = std::get_if<ClipItem>(&item)) {
            cut = cutOf(*clip, width, height);
            // SDL takes an empty rectangle for no cut at all; nothing is drawn under one anyway.
            bool some = cut.w > 0 && cut.h > 0;
            SDL_RenderSetClipRect(renderer_, clip->on && some ? &cut : nullptr);
        } else if (cut.w <= 0 || cut.h <= 0) {
            continue;
        } else if (const Mesh* mesh = std::get_if<Mesh>(&item)) {
            drawTriangles(renderer_, pixels, *mesh, cut, queued);
        } else {
            text_.draw(std::get<TextItem>(item));
            queued = true;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    text_.endFrame();
}

}  // namespace carom
