#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Renderer.h"

namespace engine {

// Draws a polyline through world points as a band of the given world width facing the camera, one quad a
// segment, its texture running along the whole line (u 0 to 1).
class LineRenderer : public Renderer {
public:
    const std::vector<Vector3>& GetPositions() const { return mPositions; }
    void SetPositions(std::vector<Vector3> positions) { mPositions = std::move(positions); }
    int GetPositionCount() const { return static_cast<int>(mPositions.size()); }
    // Out-of-range indices are ignored.
    void SetPosition(int index, Vector3 position);
    float GetWidth() const { return mWidth; }
    void SetWidth(float width) { mWidth = width; }
    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }

protected:
    void Draw(const CameraProjection& view, DrawList& list) override;

private:
    std::vector<Vector3> mPositions;
    float mWidth = 1;
    Color mColor = Color::White();
};

}  // namespace engine
