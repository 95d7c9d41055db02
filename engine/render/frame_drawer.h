#pragma once

#include "engine/assets/asset_root.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_library.h"
#include "engine/render/text_cache.h"

struct SDL_Renderer;

namespace carom {

class Scene;

// Frames are drawn at this many times the screen's size in each direction and averaged down,
// which gives shapes and lines their smooth edges.
constexpr int kSupersample = 4;

// The drawing shared by the window and the offscreen picture: a scene's frame through one SDL
// renderer, sprites and text textures kept between frames.
class FrameDrawer {
public:
    FrameDrawer(SDL_Renderer* renderer, const AssetRoot& root);

    // Draws the frame on the renderer's current target, which is width × height pixels.
    void draw(const Scene& scene, int width, int height);

private:
    SDL_Renderer* renderer_;
    float bias_;
    SpriteLibrary sprites_;
    TextCache text_;
    DrawList list_;
};

}  // namespace carom
