#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;

// White glyph images packed in rows onto shared atlas pages, the coverage in the alpha channel, so that the
// text of a frame batches into few draw commands. A full page is kept and a new one started.
class GlyphAtlas {
public:
    struct Placement {
        std::shared_ptr<const Texture> page;
        Vector2 uvMin;
        Vector2 uvMax;
    };

    explicit GlyphAtlas(int pageSize = 1024) : mPageSize(pageSize) {}

    // Coverage is one byte a pixel, rows from the top. None for an image larger than a page.
    std::optional<Placement> Add(int width, int height, std::span<const std::uint8_t> coverage);
    std::size_t PageCount() const { return mPages.size(); }

private:
    static constexpr int kPadding = 1;  // keeps filtered samples from reaching the neighbours

    void StartPage();

    int mPageSize;
    std::vector<std::shared_ptr<Texture>> mPages;
    int mPenX = 0;
    int mPenY = 0;
    int mRowHeight = 0;
};

}  // namespace engine
