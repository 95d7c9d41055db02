/*
 * Carries pictures to and from PNG files through SDL surfaces in ARGB8888, whose 32-bit words
 * match the picture's own, so channels need no reordering. Saving lends the pixel vector to a
 * surface, while loading copies a converted surface into a new vector. Both free their surfaces
 * before returning.
 */
#include "engine/render/picture.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.h"

namespace carom {
namespace {

// With p = 0xFF804020, shift 16 leaves 0x80 after the mask, and 128 / 255 gives about 0.502.
float channel(std::uint32_t p, int shift) { return static_cast<float>((p >> shift) & 0xFFu) / 255.0f; }

}  // namespace

Color Picture::color(int x, int y) const {
    std::uint32_t p = pixel(x, y);
    return {channel(p, 16), channel(p, 8), channel(p, 0), channel(p, 24)};
}

bool savePng(const Picture& picture, const std::string& path) {
    if (picture.empty()) {
        Log::error("cannot write screenshot " + path + ": no frame was drawn");
        return false;
    }
    // The surface borrows the vector's memory, so the picture must stay alive and unresized until
    // it is freed. Rows are packed, hence a pitch of width * 4 bytes.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(picture.argb.data()), picture.width,
                                           picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_ARGB8888);
    bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::error("cannot write screenshot " + path + ": " + SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

Picture loadPng(const std::string& path) {
    Picture out;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    // The conversion made a separate surface, so the loaded one can go now; SDL accepts null here.
    SDL_FreeSurface(loaded);
    if (!surface) {
        Log::error("cannot read picture " + path + ": " + SDL_GetError());
        return out;
    }
    out.width = surface->w;
    out.height = surface->h;
    out.argb.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    SDL_LockSurface(surface);
    for (int y = 0; y < out.height; ++y) {
        // The pitch counts bytes and may include padding after the pixels, so rows are found by
        // bytes and copied one at a time.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                 y * surface->pitch);
        std::copy(row, row + out.width, out.argb.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return out;
}

}  // namespace carom
