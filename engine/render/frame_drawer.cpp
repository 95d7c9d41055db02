#include "engine/render/frame_drawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/scene_drawer.h"

namespace carom {
namespace {

std::uint8_t byte(float c) { return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); }

// SDL's software renderer cuts vertex positions down to whole pixels; half a pixel more makes
// that a rounding, so its pictures sit where the graphics card's do.
float vertexBias(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) ? 0.5f : 0.0f;
}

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

// Sets the renderer's cut; false when the rectangle has no pixels (SDL would take an empty
// rectangle for no cut at all, so the caller skips what it would hide).
bool applyClip(SDL_Renderer* renderer, const ClipItem& clip) {
    if (!clip.on) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return true;
    }
    int x0 = static_cast<int>(std::floor(clip.min.x)), y0 = static_cast<int>(std::floor(clip.min.y));
    int x1 = static_cast<int>(std::ceil(clip.max.x)), y1 = static_cast<int>(std::ceil(clip.max.y));
    if (x1 <= x0 || y1 <= y0) return false;
    SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer, &rect);
    return true;
}

}  // namespace

FrameDrawer::FrameDrawer(SDL_Renderer* renderer, const AssetRoot& root)
    : renderer_(renderer), bias_(vertexBias(renderer)), sprites_(root), text_(renderer, root) {}

void FrameDrawer::draw(const Scene& scene, int width, int height) {
    drawScene(scene, width, height, sprites_, list_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    bool hidden = false;
    for (const DrawList::Item& item : list_.items()) {
        if (const ClipItem* clip = std::get_if<ClipItem>(&item))
            hidden = !applyClip(renderer_, *clip);
        else if (hidden)
            continue;
        else if (const Mesh* mesh = std::get_if<Mesh>(&item))
            drawMesh(renderer_, *mesh, bias_);
        else
            text_.draw(std::get<TextItem>(item));
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    text_.endFrame();
}

}  // namespace carom
