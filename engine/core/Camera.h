#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

// What a camera clears before it draws: the sky, one colour, only the depth (so it draws over the cameras
// before it), or nothing.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A camera rendering to the whole screen (Screen). The 2D renderer projects orthographically, so the point
// conversions below are those of an orthographic camera looking along its forward (+z) axis; the
// orthographic flag is kept for callers that ask.
// Screen points are pixels from the bottom-left corner, y up; z is the distance in front of the camera.
// Viewport points are the same as fractions of the pixel size.
class Camera : public Behaviour {
public:
    bool IsOrthographic() const { return mOrthographic; }
    void SetOrthographic(bool orthographic) { mOrthographic = orthographic; }
    // Half the height of the view in world units.
    float GetOrthographicSize() const { return mOrthographicSize; }
    void SetOrthographicSize(float size) { mOrthographicSize = size; }
    CameraClearFlags GetClearFlags() const { return mClearFlags; }
    void SetClearFlags(CameraClearFlags flags) { mClearFlags = flags; }
    Color GetBackgroundColor() const { return mBackgroundColor; }
    void SetBackgroundColor(Color color) { mBackgroundColor = color; }
    // Cameras draw in rising depth; a camera drawn later draws over the earlier ones.
    float GetDepth() const { return mDepth; }
    void SetDepth(float depth) { mDepth = depth; }
    // Bit n set: the camera draws (and routes touches to) objects of layer n.
    std::uint32_t GetCullingMask() const { return mCullingMask; }
    void SetCullingMask(std::uint32_t mask) { mCullingMask = mask; }
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && ((mCullingMask >> layer) & 1u) != 0; }

    // The enabled cameras on active objects, by depth, then by the order in which they were enabled.
    static std::vector<Camera*> GetAllCameras();

    int GetPixelWidth() const;
    int GetPixelHeight() const;
    float GetAspect() const;

    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool mOrthographic = true;
    float mOrthographicSize = 5;
    CameraClearFlags mClearFlags = CameraClearFlags::Skybox;
    Color mBackgroundColor = Color::Black();
    float mDepth = 0;
    std::uint32_t mCullingMask = 0xFFFFFFFFu;
    std::uint64_t mEnableOrder = 0;
};

}  // namespace engine
