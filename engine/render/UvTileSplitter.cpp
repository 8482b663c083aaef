/*
 * Cuts triangles into pieces by texture tile and rebuilds them as a new vertex and index list. For
 * each triangle, SplitTriangle lists the bands its coordinates touch on both axes, clips it to a
 * column, clips that column to each row and hands what is left to Emit. The working polygons are
 * members reused from one triangle to the next, so an instance handles one Split at a time and its
 * results last until the next one.
 */
#include "engine/render/UvTileSplitter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kOpen = std::numeric_limits<float>::infinity();

float Along(const DrawVertex& vertex, int axis) {
    return axis == 0 ? vertex.uv.x : vertex.uv.y;
}

DrawVertex Between(const DrawVertex& from, const DrawVertex& to, float t) {
    return {from.position + (to.position - from.position) * t, from.uv + (to.uv - from.uv) * t,
            from.color + (to.color - from.color) * t};
}

// Counts the tiles a range touches: 0.25 to 2.5 gives 3. A range with no extent on a tile edge
// would give 0, and is raised to 1 so that it still gets a band.
float TileSpan(float min, float max) {
    return std::max(1.0f, std::ceil(max) - std::floor(min));
}

}  // namespace

// A range of -0.5 to 1.2 gives the bands -1..0, 0..1 and 1..2, each shifted by its own lower end.
// SplitTriangle's tile limit bounds the loop.
void UvTileSplitter::RepeatBands(float min, float max, std::vector<Band>& bands) {
    bands.clear();
    const float first = std::floor(min);
    const float count = TileSpan(min, max);
    for (float i = 0; i < count; ++i) {
        bands.push_back({first + i, first + i + 1, first + i});
    }
}

void UvTileSplitter::ClampBands(float min, float max, std::vector<Band>& bands) {
    bands.clear();
    // The comparisons are strict, so a triangle that just touches 0 or 1 gets no extra band
    // outside. The shift stays 0, since Emit's clamp brings the open ends to the edge texels.
    if (min < 0) {
        bands.push_back({-kOpen, 0, 0});
    }
    if (max > 0 && min < 1) {
        bands.push_back({0, 1, 0});
    }
    if (max > 1) {
        bands.push_back({1, kOpen, 0});
    }
    if (bands.empty()) {  // a triangle with no extent on the axis, on a tile edge
        bands.push_back({-kOpen, kOpen, 0});
    }
}

bool UvTileSplitter::InsideTheTexture(std::span<const DrawVertex> vertices,
                                      std::span<const std::uint32_t> indices) {
    return std::all_of(indices.begin(), indices.end(), [&](std::uint32_t index) {
        // An index past the vertices does not force a split, because Split would skip that
        // triangle. A NaN coordinate fails the comparisons below and does force one.
        if (index >= vertices.size()) {
            return true;
        }
        const Vector2 uv = vertices[index].uv;
        return uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1;
    });
}

void UvTileSplitter::Split(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
                           const Texture& texture) {
    mVertices.clear();
    mIndices.clear();
    // Half a texel: a texture 4 texels wide keeps its coordinates within 0.125 to 0.875.
    mFirstTexel = {0.5f / static_cast<float>(texture.GetWidth()),
                   0.5f / static_cast<float>(texture.GetHeight())};
    mLastTexel = Vector2{1, 1} - mFirstTexel;
    const TextureWrapMode mode = texture.GetWrapMode();
    // One or two indices left over at the end form no triangle and are ignored.
    for (std::size_t t = 0; t + 3 <= indices.size(); t += 3) {
        if (indices[t] >= vertices.size() || indices[t + 1] >= vertices.size() ||
            indices[t + 2] >= vertices.size()) {
            continue;
        }
        const DrawVertex corners[3] = {vertices[indices[t]], vertices[indices[t + 1]],
                                       vertices[indices[t + 2]]};
        SplitTriangle(corners, mode);
    }
}

void UvTileSplitter::SplitTriangle(const DrawVertex (&corners)[3], TextureWrapMode mode) {
    Vector2 min = corners[0].uv;
    Vector2 max = corners[0].uv;
    for (const DrawVertex& corner : corners) {
        if (!std::isfinite(corner.uv.x) || !std::isfinite(corner.uv.y)) {
            return;  // no tile to show
        }
        min = {std::min(min.x, corner.uv.x), std::min(min.y, corner.uv.y)};
        max = {std::max(max.x, corner.uv.x), std::max(max.y, corner.uv.y)};
    }
    // 32 by 32 tiles still repeat, while 40 by 30 make 1200 and are clamped. As each span is at
    // least 1, the limit holds for each axis too.
    const bool repeats = mode == TextureWrapMode::Repeat &&
                         TileSpan(min.x, max.x) * TileSpan(min.y, max.y) <= kMaxTilesPerTriangle;
    const auto bandsOf = repeats ? &RepeatBands : &ClampBands;
    bandsOf(min.x, max.x, mAcross);
    bandsOf(min.y, max.y, mDown);
    const Polygon triangle(std::begin(corners), std::end(corners));
    for (const Band& column : mAcross) {
        // The column is cut once and reused for each row, so the row clipping writes to mCell and
        // leaves mBand intact.
        ClipToBand(triangle, 0, column.low, column.high, mBand);
        if (mBand.size() < 3) {
            continue;
        }
        for (const Band& row : mDown) {
            ClipToBand(mBand, 1, row.low, row.high, mCell);
            if (mCell.size() >= 3) {
                Emit(mCell, {column.shift, row.shift});
            }
        }
    }
}

// Walks the edges in order, keeping inside corners and adding a point where an edge crosses the
// bound. Corners on the bound count as inside from both directions, so neighbouring pieces meet
// without a gap. The output is cleared first and must not be the input polygon.
void UvTileSplitter::ClipTo(const Polygon& polygon, int axis, float bound, bool keepBelow, Polygon& out) {
    out.clear();
    const auto inside = [&](const DrawVertex& vertex) {
        return keepBelow ? Along(vertex, axis) <= bound : Along(vertex, axis) >= bound;
    };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const DrawVertex& from = polygon[i];
        const DrawVertex& to = polygon[(i + 1) % polygon.size()];
        const bool fromInside = inside(from);
        if (fromInside) {
            out.push_back(from);
        }
        if (fromInside != inside(to)) {
            // The ends lie on different sides, so the divisor is not zero. From 0.5 to 1.5 with a
            // bound of 1, t is 0.5.
            const float t = (bound - Along(from, axis)) / (Along(to, axis) - Along(from, axis));
            out.push_back(Between(from, to, t));
        }
    }
}

void UvTileSplitter::ClipToBand(const Polygon& polygon, int axis, float low, float high, Polygon& out) {
    if (low == -kOpen) {
        mScratch = polygon;
    } else {
        ClipTo(polygon, axis, low, false, mScratch);
    }
    if (high == kOpen) {
        out = mScratch;
    } else {
        ClipTo(mScratch, axis, high, true, out);
    }
}

void UvTileSplitter::Emit(const Polygon& piece, Vector2 shift) {
    const auto first = static_cast<std::uint32_t>(mVertices.size());
    for (DrawVertex vertex : piece) {
        // Clamped, the open ends take the edge texels. Kept within the outermost texel centres, the
        // coordinates sample the same texels they would at the edges, never one past them.
        vertex.uv = {Mathf::Clamp(vertex.uv.x - shift.x, mFirstTexel.x, mLastTexel.x),
                     Mathf::Clamp(vertex.uv.y - shift.y, mFirstTexel.y, mLastTexel.y)};
        mVertices.push_back(vertex);
    }
    // Clipping a triangle leaves a convex polygon, so a fan from its first corner covers it: five
    // corners give 0-1-2, 0-2-3 and 0-3-4.
    for (std::uint32_t i = 1; i + 1 < piece.size(); ++i) {
        mIndices.insert(mIndices.end(), {first, first + i, first + i + 1});
    }
}

}  // namespace engine
