#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <string>

#include "engine/core/Texture.h"

namespace engine {

void GlyphAtlas::StartPage() {
    mPages.push_back(Texture::Create("glyphs " + std::to_string(mPages.size()), mPageSize, mPageSize));
    mPenX = kPadding;
    mPenY = kPadding;
    mRowHeight = 0;
}

std::optional<GlyphAtlas::Placement> GlyphAtlas::Add(int width, int height,
                                                     std::span<const std::uint8_t> coverage) {
    const int room = mPageSize - 2 * kPadding;
    if (width <= 0 || height <= 0 || width > room || height > room ||
        coverage.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return std::nullopt;
    }
    if (mPages.empty()) {
        StartPage();
    }
    if (mPenX + width + kPadding > mPageSize) {
        mPenX = kPadding;
        mPenY += mRowHeight + kPadding;
        mRowHeight = 0;
    }
    if (mPenY + height + kPadding > mPageSize) {
        StartPage();
    }
    Texture& page = *mPages.back();
    const auto pixels = page.GetPixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(mPenY + y) * mPageSize + mPenX + x) * 4];
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = coverage[static_cast<std::size_t>(y) * width + x];
        }
    }
    page.MarkChanged();
    const float size = static_cast<float>(mPageSize);
    Placement placement{
        mPages.back(),
        {static_cast<float>(mPenX) / size, static_cast<float>(mPenY) / size},
        {static_cast<float>(mPenX + width) / size, static_cast<float>(mPenY + height) / size}};
    mPenX += width + kPadding;
    mRowHeight = std::max(mRowHeight, height);
    return placement;
}

}  // namespace engine
