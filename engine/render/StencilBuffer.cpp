/*
 * Masks go in through Write, and PassingRects later reads the same values to tell where a tested
 * command may draw. Both start with Bounds, which checks the command's indices and limits the work
 * to pixels inside the clip and the buffer, so the loops after it can index without checks. Reset
 * has to give the buffer its size first, since a new buffer has no pixels.
 */
#include "engine/render/StencilBuffer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Twice the signed area of the triangle a, b, p; the sign tells on which side of the line p lies.
// For a (0, 0), b (4, 0) and p (1, 1) it is 4, and with a and b swapped it is -4.
float Edge(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Inside with either winding: a list may hold triangles turned either way.
bool Covers(Vector2 a, Vector2 b, Vector2 c, Vector2 p) {
    const float ab = Edge(a, b, p);
    const float bc = Edge(b, c, p);
    const float ca = Edge(c, a, p);
    // Zero fits both signs, so a centre exactly on an edge is inside, and two triangles sharing
    // that edge leave no gap between them.
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet get size 0 rather than a negative one: columns 0 to 3 and 6 to 7
    // give left 6 and right 4, so width 0.
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

bool IndexInRange(const DrawList& list, const DrawCommand& command) {
    // Widened before the addition, so a sum beyond 32 bits does not wrap where size_t is larger.
    return static_cast<std::size_t>(command.firstIndex) + command.indexCount <= list.Indices().size();
}

}  // namespace

void StencilBuffer::Reset(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // Negative sizes were raised to 0 above, so they compare equal to an already empty buffer.
    if (!mWritten && width == mWidth && height == mHeight) {
        return;
    }
    mWidth = width;
    mHeight = height;
    mValues.assign(static_cast<std::size_t>(mWidth) * static_cast<std::size_t>(mHeight), 0);
    mWritten = false;
}

PixelRect StencilBuffer::Bounds(const DrawList& list, const DrawCommand& command,
                                const PixelRect& clip) const {
    if (!IndexInRange(list, command) || command.indexCount == 0) {
        return {};
    }
    // The minimum starts at the far edge and the maximum at 0, so the first vertices inside the
    // buffer replace both.
    float minX = static_cast<float>(mWidth);
    float minY = static_cast<float>(mHeight);
    float maxX = 0;
    float maxY = 0;
    const auto& vertices = list.Vertices();
    for (std::uint32_t i = 0; i < command.indexCount; ++i) {
        const std::uint32_t index = list.Indices()[command.firstIndex + i];
        if (index >= vertices.size()) {
            // One index past the vertices rejects the whole command, not just its triangle.
            return {};
        }
        const Vector2 p = vertices[index].position;
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    const int left = static_cast<int>(std::floor(minX));
    const int top = static_cast<int>(std::floor(minY));
    // The size includes the pixel at the rounded-up end: x from 1.2 to 3.5 gives left 1 and width
    // 4 - 1 + 1 = 4. A pixel too many does no harm, as Write tests centres and PassingRects tests
    // values.
    const PixelRect bounds{left, top, static_cast<int>(std::ceil(maxX)) - left + 1,
                           static_cast<int>(std::ceil(maxY)) - top + 1};
    return Intersect(Intersect(bounds, clip), {0, 0, mWidth, mHeight});
}

void StencilBuffer::Write(const DrawList& list, const DrawCommand& command, const PixelRect& clip,
                          std::uint8_t reference) {
    const PixelRect area = Bounds(list, command, clip);
    if (area.width == 0 || area.height == 0) {
        return;
    }
    // Set even if no centre turns out to be covered; the next Reset then clears once more than
    // needed.
    mWritten = true;
    const auto& vertices = list.Vertices();
    const std::uint32_t* indices = list.Indices().data() + command.firstIndex;
    // Indices left over after the last full triangle are ignored: 7 indices draw 2 triangles.
    for (std::uint32_t t = 0; t + 3 <= command.indexCount; t += 3) {
        const Vector2 a = vertices[indices[t]].position;
        const Vector2 b = vertices[indices[t + 1]].position;
        const Vector2 c = vertices[indices[t + 2]].position;
        // Only the triangle's own box is scanned, cut to the command's area, so small triangles in
        // a large command stay cheap.
        const int left = std::max(area.x, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int right =
            std::min(area.x + area.width, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))) + 1);
        const int top = std::max(area.y, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        const int bottom =
            std::min(area.y + area.height, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))) + 1);
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if (Covers(a, b, c, {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f})) {
                    mValues[static_cast<std::size_t>(y * mWidth + x)] = reference;
                }
            }
        }
    }
}

// Works on the command's bounds, not its triangles, and changes nothing in the buffer. If columns
// 2 to 4 pass in rows 0 and 1 and columns 2 to 3 in row 2, the result is {2, 0, 3, 2} and {2, 2,
// 2, 1}. The rectangles never overlap, so no pixel is drawn twice through them.
std::vector<PixelRect> StencilBuffer::PassingRects(const DrawList& list, const DrawCommand& command,
                                                   const PixelRect& clip, const StencilState& state) const {
    std::vector<PixelRect> done;
    const PixelRect area = Bounds(list, command, clip);
    // Rectangles still growing downward, one per run of the previous row.
    std::vector<PixelRect> open;
    std::vector<std::pair<int, int>> runs;
    for (int y = area.y; y < area.y + area.height; ++y) {
        runs.clear();
        // The loop has no step of its own: a failing pixel moves x by one, and a run moves it past
        // its end.
        for (int x = area.x; x < area.x + area.width;) {
            if (!state.Passes(At(x, y))) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < area.x + area.width && state.Passes(At(x, y))) {
                ++x;
            }
            runs.emplace_back(start, x - start);
        }
        std::vector<PixelRect> next;
        for (const auto& run : runs) {
            const int start = run.first;
            const int width = run.second;
            // A rectangle grows only if both start and width match; any other run starts a new
            // one.
            const auto grown = std::find_if(open.begin(), open.end(), [start, width](const PixelRect& rect) {
                return rect.x == start && rect.width == width;
            });
            if (grown != open.end()) {
                ++grown->height;
                next.push_back(*grown);
                // Copied to next before the erase, which makes the iterator invalid. What remains
                // in open found no matching run in this row, so it is finished.
                open.erase(grown);
            } else {
                next.push_back({start, y, width, 1});
            }
        }
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    // Rectangles that reach the last row have no later row to close them.
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

}  // namespace engine
