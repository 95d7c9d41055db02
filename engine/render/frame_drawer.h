#pragma once

#include "engine/assets/asset_root.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_library.h"
#include "engine/render/text_cache.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace carom {

class Scene;

// The drawing shared by the window and the offscreen picture: a scene's frame through one SDL
// renderer, sprites and text textures kept between frames. Where SDL draws in software, the
// triangles go straight into its pixels instead (SDL's own would put every corner on a whole
// pixel and copy each triangle through a scratch surface); text still goes through SDL.
class FrameDrawer {
public:
    // `surface` is the one a software renderer was made on; a window's is found by itself.
    FrameDrawer(SDL_Renderer* renderer, const AssetRoot& root, SDL_Surface* surface = nullptr);

    // Draws the frame on the renderer's current target, which is width × height pixels. The
    // target was just cleared through the renderer.
    void draw(const Scene& scene, int width, int height);

private:
    // The pixels to draw triangles into this frame, or null to hand them to SDL.
    SDL_Surface* pixelsOfFrame() const;

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    bool software_;
    SpriteLibrary sprites_;
    TextCache text_;
    DrawList list_;
};

}  // namespace carom
