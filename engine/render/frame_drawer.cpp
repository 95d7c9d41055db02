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

}  // namespace

FrameDrawer::FrameDrawer(SDL_Renderer* renderer, const AssetRoot& root)
    : renderer_(renderer), bias_(vertexBias(renderer)), sprites_(root), text_(renderer, root) {}

void FrameDrawer::draw(const Scene& scene, int width, int height) {
    drawScene(scene, width, height, sprites_, list_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const DrawList::Item& item : list_.items()) {
        if (const Mesh* mesh = std::get_if<Mesh>(&item))
            drawMesh(renderer_, *mesh, bias_);
        else
            text_.draw(std::get<TextItem>(item));
    }
    text_.endFrame();
}

}  // namespace carom
