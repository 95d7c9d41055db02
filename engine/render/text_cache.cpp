/*
 * Rasterises lines of text into SDL textures and copies them to the renderer's target. draw and
 * area both get their texture from Impl::entry, which makes it on first use, and their position
 * from placementOf, so what is reported matches what is drawn. Both stamp the entry with the
 * current frame count; endFrame advances that count and drops entries left unstamped too long.
 * Position, turn, mirroring and alpha are applied while copying, so texts differing only in those
 * share a texture.
 */
#include "engine/render/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "engine/assets/asset_root.h"
#include "engine/core/log.h"
#include "engine/render/text_item.h"

namespace carom {
namespace {

constexpr std::uint64_t kKeepFrames = 120;
const char* const kSystemFonts = "/usr/share/fonts/truetype/dejavu/";

const char* fileOf(TextFont font) {
    return font == TextFont::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
}

// Text is rasterised at its size in whole pixels and copied pixel for pixel, so it is as sharp as
// the font allows and the same through every renderer. A text whose size is animated makes a
// texture per size; unused ones go after a while.
int wholeSize(float pixels) { return std::clamp(static_cast<int>(std::lround(pixels)), 1, 2048); }

// Clamped before scaling, so a colour above 1 cannot wrap round: 1.2 gives 255, and 0.5 gives 128.
std::uint8_t byte(float c) { return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); }

// Alpha is left to draw, which fades the finished texture as a whole; fill and outline then fade
// together.
SDL_Color opaque(Color c) { return {byte(c.r), byte(c.g), byte(c.b), 255}; }

// Packs the colour as 0xRRGGBB for the key. Alpha is left out, so a fading text keeps its one
// texture.
std::uint32_t rgb(Color c) {
    return static_cast<std::uint32_t>(byte(c.r)) << 16 | static_cast<std::uint32_t>(byte(c.g)) << 8 |
           byte(c.b);
}

}  // namespace

struct TextCache::Impl {
    using Key = std::tuple<TextFont, int, int, std::uint32_t, std::uint32_t, std::string>;
    struct Entry {
        SDL_Texture* texture = nullptr;
        // The texture's size in pixels, outline included.
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };

    // Borrowed: the cache does not destroy it, and it must outlive the cache, whose textures
    // belong to it.
    SDL_Renderer* renderer;
    std::filesystem::path fontDir;
    std::map<TextFont, TTF_Font*> fonts;
    std::map<TextFont, bool> missing;
    std::map<Key, Entry> entries;
    std::uint64_t frame = 0;
    bool ttfReady = false;

    // Opens each face at most once, the asset root's folder first. If SDL_ttf did not start, it
    // returns nullptr without marking the face missing, as the constructor has already logged the
    // cause.
    TTF_Font* font(TextFont face) {
        if (auto it = fonts.find(face); it != fonts.end()) return it->second;
        if (missing[face] || !ttfReady) return nullptr;
        // The 32 is only a starting size; rasterise sets the real one before each use.
        for (const std::filesystem::path& dir : {fontDir, std::filesystem::path(kSystemFonts)})
            if (TTF_Font* f = TTF_OpenFont((dir / fileOf(face)).string().c_str(), 32)) return fonts[face] = f;
        Log::error(std::string("font not found: ") + fileOf(face) + " (looked in " + fontDir.string() +
                   " and " + kSystemFonts + ")");
        missing[face] = true;
        return nullptr;
    }

    // The caller frees the returned surface. One TTF_Font serves all sizes of a face, so size and
    // outline are set anew on each call.
    SDL_Surface* rasterise(TTF_Font* f, const TextItem& item, int size, int outline) {
        TTF_SetFontSize(f, size);
        TTF_SetFontOutline(f, 0);
        SDL_Surface* fill = TTF_RenderUTF8_Blended(f, item.text.c_str(), opaque(item.color));
        if (!fill || outline <= 0) return fill;
        TTF_SetFontOutline(f, outline);
        SDL_Surface* around = TTF_RenderUTF8_Blended(f, item.text.c_str(), opaque(item.outlineColor));
        TTF_SetFontOutline(f, 0);
        if (!around) return fill;
        // The outlined surface is larger by the outline's width on each side, so with an outline
        // of 2 the fill goes at (2, 2) to sit in the middle.
        SDL_Rect at{outline, outline, fill->w, fill->h};
        SDL_BlitSurface(fill, nullptr, around, &at);
        SDL_FreeSurface(fill);
        return around;
    }

    Entry* entry(const TextItem& item, int size) {
        TTF_Font* f = font(item.font);
        if (!f) return nullptr;
        // The outline shrinks or grows with the size actually used: 30 pixels at size 3000, which
        // is capped to 2048, becomes 20. Callers must have refused a pixelSize of 0, since it
        // divides here.
        int outline =
            static_cast<int>(std::lround(item.outlinePixels * static_cast<float>(size) / item.pixelSize));
        Key key{item.font, size, outline, rgb(item.color), rgb(item.outlineColor), item.text};
        if (auto it = entries.find(key); it != entries.end()) return &it->second;
        SDL_Surface* surface = rasterise(f, item, size, outline);
        if (!surface) return nullptr;
        Entry e{SDL_CreateTextureFromSurface(renderer, surface), surface->w, surface->h, frame};
        SDL_FreeSurface(surface);
        // A failure is not stored, so the next call tries again.
        if (!e.texture) return nullptr;
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
        // Map entries do not move, so the pointer holds until endFrame erases the entry.
        return &entries.emplace(key, e).first->second;
    }
};

TextCache::TextCache(SDL_Renderer* renderer, const AssetRoot& root) : impl_(std::make_unique<Impl>()) {
    impl_->renderer = renderer;
    impl_->fontDir = root.dir() / "Fonts";
    impl_->ttfReady = TTF_Init() == 0;
    if (!impl_->ttfReady) Log::error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

// Textures and fonts go before TTF_Quit, since closing a font needs SDL_ttf still running.
TextCache::~TextCache() {
    for (auto& [key, e] : impl_->entries) SDL_DestroyTexture(e.texture);
    for (auto& [face, f] : impl_->fonts) TTF_CloseFont(f);
    if (impl_->ttfReady) TTF_Quit();
}

namespace {

// Where a text's texture of w × h pixels goes: its top-left corner when it is not turned, and the
// point about which it turns, within it.
struct Placement {
    float left, top, pivotX, pivotY;
    bool straight;
};

// ox is the anchor's distance from the texture's left side: 0, 50 or 100 for a texture 100 wide.
// Mirroring flips the picture inside its box, so the aligned side swaps: a mirrored left-aligned
// text anchored at x 300 covers 200 to 300.
Placement placementOf(const TextItem& item, float w, float h) {
    float ox = item.align == TextAlign::Left ? 0 : item.align == TextAlign::Center ? w / 2 : w;
    if (item.mirrored) ox = w - ox;
    return {item.anchor.x - ox, item.anchor.y - h / 2, ox, h / 2,
            item.clockwiseDegrees == 0 && !item.mirrored};
}

}  // namespace

void TextCache::draw(const TextItem& item) {
    if (item.text.empty() || item.pixelSize <= 0) return;
    Impl::Entry* e = impl_->entry(item, wholeSize(item.pixelSize));
    if (!e) return;
    e->lastUsed = impl_->frame;
    float w = static_cast<float>(e->width), h = static_cast<float>(e->height);
    const Placement at = placementOf(item, w, h);
    // Set on every draw, because texts of different alpha may share the texture.
    SDL_SetTextureAlphaMod(e->texture, byte(item.color.a));
    if (at.straight) {
        // Whole-pixel corners and the texture's own size keep the copy one to one. area rounds the
        // same way and has to stay in step.
        SDL_Rect dst{static_cast<int>(std::lround(at.left)), static_cast<int>(std::lround(at.top)), e->width,
                     e->height};
        SDL_RenderCopy(impl_->renderer, e->texture, nullptr, &dst);
        return;
    }
    SDL_FRect dst{at.left, at.top, w, h};
    SDL_FPoint pivot{at.pivotX, at.pivotY};
    SDL_RenderCopyExF(impl_->renderer, e->texture, nullptr, &dst, item.clockwiseDegrees, &pivot,
                      item.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

PixelArea TextCache::area(const TextItem& item) {
    if (item.text.empty() || item.pixelSize <= 0) return {};
    Impl::Entry* e = impl_->entry(item, wholeSize(item.pixelSize));
    if (!e) return {};
    // A text in the frame keeps its texture even while the part of the frame it is in stays.
    e->lastUsed = impl_->frame;
    float w = static_cast<float>(e->width), h = static_cast<float>(e->height);
    const Placement at = placementOf(item, w, h);
    if (at.straight) {
        int x = static_cast<int>(std::lround(at.left)), y = static_cast<int>(std::lround(at.top));
        return {x, y, x + e->width, y + e->height};
    }
    // The turned box's corners, and two pixels of slack for the rounding of the turned copy.
    const float turn = item.clockwiseDegrees * kDegToRad, c = std::cos(turn), s = std::sin(turn);
    float x0 = item.anchor.x, y0 = item.anchor.y, x1 = x0, y1 = y0;
    for (Vec2 corner : {Vec2{0, 0}, Vec2{w, 0}, Vec2{w, h}, Vec2{0, h}}) {
        // Turned about the pivot with y growing downwards: at 90 degrees an offset of (10, 0)
        // becomes (0, 10), below the anchor, which is clockwise on the screen.
        const Vec2 d{corner.x - at.pivotX, corner.y - at.pivotY};
        const float x = item.anchor.x + d.x * c - d.y * s, y = item.anchor.y + d.x * s + d.y * c;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    // Limits the value first, as converting a float beyond the range of int is undefined.
    auto whole = [](float v) { return static_cast<int>(std::clamp(v, -1e6f, 1e6f)); };
    return {whole(std::floor(x0)) - 2, whole(std::floor(y0)) - 2, whole(std::ceil(x1)) + 2,
            whole(std::ceil(y1)) + 2};
}

void TextCache::endFrame() {
    ++impl_->frame;
    for (auto it = impl_->entries.begin(); it != impl_->entries.end();) {
        // An entry last used in frame 10 is kept when the count reaches 130 and dropped at 131.
        if (impl_->frame - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = impl_->entries.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t TextCache::size() const { return impl_->entries.size(); }

}  // namespace carom
