#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/DrawList.h"
#include "engine/core/Math.h"
#include "engine/core/Texture.h"

namespace engine {

// SDL samples a texture only at coordinates inside 0..1 and refuses a triangle with any other. This cuts
// triangles along the texture's tile edges into pieces that each lie in one tile, and moves each piece's
// coordinates into 0..1: a repeating texture shows its tile again, a clamped one its edge texels. A piece's
// corners are interpolated along the cut edges, so the screen shows the same picture a sampler that wraps or
// clamps would.
class UvTileSplitter {
public:
    // More tiles than this under one triangle (on both axes together) are drawn clamped: finer detail than
    // that is lost in the pixels anyway, and the pieces would cost more than they show.
    static constexpr int kMaxTilesPerTriangle = 1024;

    // Whether every corner the indices name samples inside 0..1, so the triangles can be drawn as they are.
    static bool InsideTheTexture(std::span<const DrawVertex> vertices,
                                 std::span<const std::uint32_t> indices);

    // Replaces the pieces held with those of the triangles the indices name (indices past the vertices are
    // skipped), as the texture wraps.
    void Split(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
               const Texture& texture);

    const std::vector<DrawVertex>& Vertices() const { return mVertices; }
    const std::vector<std::uint32_t>& Indices() const { return mIndices; }

private:
    using Polygon = std::vector<DrawVertex>;
    // A range of coordinates on one axis (infinite at an open end) and the shift that brings it into 0..1.
    struct Band {
        float low;
        float high;
        float shift;
    };

    // The bands a coordinate range touches: for a repeating texture one per tile, for a clamped one the
    // texture and the open ends beside it.
    static void RepeatBands(float min, float max, std::vector<Band>& bands);
    static void ClampBands(float min, float max, std::vector<Band>& bands);
    void SplitTriangle(const DrawVertex (&corners)[3], TextureWrapMode mode);
    // Keeps the part of the polygon on the side of the line coordinate = bound that keepBelow names.
    static void ClipTo(const Polygon& polygon, int axis, float bound, bool keepBelow, Polygon& out);
    // The part of the polygon between the two bounds on the axis (an open end when the bound is infinite).
    void ClipToBand(const Polygon& polygon, int axis, float low, float high, Polygon& out);
    void Emit(const Polygon& piece, Vector2 shift);

    // The coordinates of the texture's outermost texel centres: SDL samples a coordinate of 1 one texel past
    // the edge.
    Vector2 mFirstTexel;
    Vector2 mLastTexel;

    std::vector<DrawVertex> mVertices;
    std::vector<std::uint32_t> mIndices;
    std::vector<Band> mAcross;
    std::vector<Band> mDown;
    Polygon mBand;
    Polygon mCell;
    Polygon mScratch;
};

}  // namespace engine
