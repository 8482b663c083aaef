/*
 * Textures are uploaded through a software renderer to check when the cache reuses, updates or
 * drops an SDL texture. The pointer returned by Get tells a reused upload from a new one, and Size
 * counts the entries.
 */
#include "engine/render/SdlTextureCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Texture.h"

namespace engine {
namespace {

// A software renderer on a small surface: uploads without a display.
class SdlTextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_TRUE(surface) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(renderer) << SDL_GetError();
        cache.emplace(renderer);
    }
    void TearDown() override {
        // Destroying a renderer also frees its textures, so the cache lets go of them first; the
        // surface goes last because the renderer draws into it.
        cache.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::optional<SdlTextureCache> cache;
};

TEST_F(SdlTextureCacheTest, UploadsOncePerVersionAndForgetsTexturesNobodyHolds) {
    auto texture = Texture::Create("swatch", 2, 2);
    SDL_Texture* first = cache->Get(texture);
    ASSERT_TRUE(first);
    EXPECT_EQ(cache->Get(texture), first);
    texture->MarkChanged();
    EXPECT_EQ(cache->Get(texture), first) << "a new version of the same size updates the upload in place";

    auto other = Texture::Create("other", 4, 4);
    EXPECT_NE(cache->Get(other), first);
    EXPECT_EQ(cache->Size(), 2u);
    // With its last holder gone this texture is Prune's to drop, while the other is still held and
    // keeps its upload.
    other.reset();
    cache->Prune();
    EXPECT_EQ(cache->Size(), 1u);
    EXPECT_EQ(cache->Get(texture), first);
}

}  // namespace
}  // namespace engine
