#pragma once

#include <vector>

#include "engine/assets/asset_root.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_changes.h"
#include "engine/render/sprite_library.h"
#include "engine/render/text_cache.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace carom {

class Scene;

// The drawing shared by the window and the offscreen picture: a scene's frame drawn on the CPU
// into the 32-bit pixels of one SDL software renderer, sprites and text textures kept between
// frames. Triangles go straight into the pixels (SDL's own would put every corner on a whole
// pixel and copy each triangle through a scratch surface); text goes through SDL.
//
// Most of a frame is the same as the last one, so only what changed is drawn again: the list of
// what the frame draws is kept, and the areas of the pieces that changed, came or went are
// cleared and drawn again, everything in them in order. The pixels then hold the whole frame,
// the same as if all of it had been drawn.
class FrameDrawer {
public:
    // `renderer` is a software renderer drawing into `surface`, or, with no surface, a window's
    // software renderer drawing into the window's surface (looked up each frame, as a resize
    // replaces it). The surface's pixels must be 32-bit, 0x··RRGGBB.
    FrameDrawer(SDL_Renderer* renderer, const AssetRoot& root, SDL_Surface* surface = nullptr);

    // Brings the pixels, width × height, to the frame of `scene`. Returns the areas drawn: the
    // whole picture for the first frame, after a change of size or of pixels and after
    // redrawAll(); none when nothing changed, or when there are no pixels to draw into.
    const std::vector<PixelArea>& draw(const Scene& scene, int width, int height);
    // The next frame is drawn whole.
    void redrawAll() { whole_ = true; }

private:
    // The pixels to draw into this frame; null when there are none of the expected kind.
    SDL_Surface* pixelsOfFrame() const;
    // Clears the area and draws everything of the frame's list that falls in it.
    void paint(SDL_Surface* pixels, const PixelArea& area, int width, int height);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    SpriteLibrary sprites_;
    TextCache text_;
    DrawList list_;
    std::vector<DrawnPiece> pieces_;
    std::vector<PixelArea> drawn_;
    // What the pixels showed last: their surface, size and pieces.
    const SDL_Surface* lastPixels_ = nullptr;
    int lastWidth_ = 0, lastHeight_ = 0;
    std::vector<DrawnPiece> lastPieces_;
    bool whole_ = true;
};

}  // namespace carom
