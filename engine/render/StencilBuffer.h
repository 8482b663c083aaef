#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/DrawList.h"

namespace engine {

// Whole pixels of the render target, from its top-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelRect&) const = default;
};

// An 8-bit stencil buffer kept on the CPU beside a target that has none: masks are rasterised into it, and a
// tested command is drawn through the rectangles of pixels that pass, so its picture is cut exactly to them.
// A pixel is covered when its centre lies inside a triangle.
class StencilBuffer {
public:
    // Clears the buffer to zero at that size; a buffer no mask wrote since the last reset is already clear,
    // so most passes, which draw no mask, skip the clearing.
    void Reset(int width, int height);
    int GetWidth() const { return mWidth; }
    int GetHeight() const { return mHeight; }
    std::uint8_t At(int x, int y) const { return mValues[static_cast<std::size_t>(y * mWidth + x)]; }

    // Writes the reference under the command's triangles inside the clip.
    void Write(const DrawList& list, const DrawCommand& command, const PixelRect& clip,
               std::uint8_t reference);
    // The pixels under the command's bounds and inside the clip that pass its test, as rectangles: rows with
    // the same runs of passing pixels merge into one rectangle.
    std::vector<PixelRect> PassingRects(const DrawList& list, const DrawCommand& command,
                                        const PixelRect& clip, const StencilState& state) const;

private:
    // The command's bounding pixels inside the clip; empty when they do not meet.
    PixelRect Bounds(const DrawList& list, const DrawCommand& command, const PixelRect& clip) const;

    int mWidth = 0;
    int mHeight = 0;
    std::vector<std::uint8_t> mValues;
    bool mWritten = false;
};

}  // namespace engine
