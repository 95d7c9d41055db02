#pragma once

#include <memory>

#include "engine/render/pixel_area.h"

struct SDL_Renderer;

namespace carom {

class AssetRoot;
struct TextItem;

// Lines of text rasterised with SDL_ttf and kept as textures of one renderer, so a text that
// stays the same is drawn from its texture frame after frame. The fonts are Fonts/DejaVuSans.ttf
// and Fonts/DejaVuSans-Bold.ttf under the asset root, else the system's DejaVu; a missing font
// is logged once and its texts are skipped.
class TextCache {
public:
    TextCache(SDL_Renderer* renderer, const AssetRoot& root);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Draws the text on the renderer's current target.
    void draw(const TextItem& item);
    // The pixels draw(item) may touch (none for a text it cannot show); makes its texture.
    PixelArea area(const TextItem& item);
    // Called once per frame: drops the textures no frame has used for a while.
    void endFrame();
    std::size_t size() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace carom
