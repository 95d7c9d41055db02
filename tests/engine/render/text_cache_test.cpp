/*
 * Draws texts through a TextCache on a software renderer, which paints into a plain surface and so
 * needs no window. The tests watch the cache's size: a repeated text adds no entry, and entries
 * left undrawn go as endFrame() is called frame after frame.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/assets/assets.h"
#include "engine/render/text_cache.h"
#include "engine/render/text_item.h"

namespace carom {
namespace {

class TextCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        cache.emplace(renderer, AssetRoot(Assets::defaultRoot()));
    }
    void TearDown() override {
        // Teardown runs against the order of SetUp: the cache works with the renderer, and the
        // renderer draws into the surface, so each goes before what it depends on.
        cache.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    static TextItem text(const std::string& s) {
        TextItem t;
        t.text = s;
        t.pixelSize = 24;
        t.anchor = {100, 50};
        return t;
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::optional<TextCache> cache;
};

TEST_F(TextCacheTest, ATextIsRasterisedOnceAndDroppedWhenNoLongerDrawn) {
    for (int frame = 0; frame < 10; ++frame) {
        cache->draw(text("Level 1"));
        cache->endFrame();
    }
    EXPECT_EQ(cache->size(), 1u);
    // The same words in another font are an entry of their own, so the count goes from 1 to 3 with
    // "Level 2".
    TextItem bold = text("Level 1");
    bold.font = TextFont::Bold;
    cache->draw(bold);
    cache->draw(text("Level 2"));
    EXPECT_EQ(cache->size(), 3u);
    // Only "Level 2" goes on being drawn; the others go after a while.
    for (int frame = 0; frame < 200; ++frame) {
        cache->draw(text("Level 2"));
        cache->endFrame();
    }
    EXPECT_EQ(cache->size(), 1u);
}

}  // namespace
}  // namespace carom
