#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {

class RenderTexture;

// What a camera clears before it draws: the sky, one colour, only the depth (so it draws over the cameras
// before it), or nothing.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A part of the camera's target as fractions of its size, from the bottom-left corner, y up.
struct ViewportRect {
    float x = 0;
    float y = 0;
    float width = 1;
    float height = 1;

    constexpr bool operator==(const ViewportRect&) const = default;
};

// A camera looking along its forward (+z) axis, orthographically or in perspective, onto its viewport rect of
// the screen (Screen) or of its target texture.
// Screen points are pixels of the target from its bottom-left corner, y up, so a camera whose viewport does
// not start at the corner sees points offset by its pixel rect; z is the distance in front of the camera.
// Viewport points are fractions of the camera's pixel rect.
class Camera : public Behaviour {
public:
    bool IsOrthographic() const { return mOrthographic; }
    void SetOrthographic(bool orthographic) { mOrthographic = orthographic; }
    // Half the height of the view in world units.
    float GetOrthographicSize() const { return mOrthographicSize; }
    void SetOrthographicSize(float size) { mOrthographicSize = size; }
    // The vertical angle of view of a perspective camera, in degrees.
    float GetFieldOfView() const { return mFieldOfView; }
    void SetFieldOfView(float degrees) { mFieldOfView = degrees; }
    float GetNearClipPlane() const { return mNearClipPlane; }
    void SetNearClipPlane(float distance) { mNearClipPlane = distance; }
    float GetFarClipPlane() const { return mFarClipPlane; }
    void SetFarClipPlane(float distance) { mFarClipPlane = distance; }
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
    const ViewportRect& GetRect() const { return mRect; }
    void SetRect(ViewportRect rect) { mRect = rect; }
    // Null draws to the screen.
    const std::shared_ptr<RenderTexture>& GetTargetTexture() const { return mTargetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { mTargetTexture = std::move(texture); }

    // The enabled cameras on active objects, by depth, then by the order in which they were enabled.
    static std::vector<Camera*> GetAllCameras();

    // The size of what the camera draws into: its target texture, else the screen.
    int GetTargetWidth() const;
    int GetTargetHeight() const;
    // The viewport rect in target pixels, from the bottom-left corner.
    ViewportRect GetPixelRect() const;
    int GetPixelWidth() const;
    int GetPixelHeight() const;
    float GetAspect() const;

    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // The ray from the near plane through the screen point: along the forward axis when orthographic, away
    // from the camera's position in perspective.
    Ray ScreenPointToRay(Vector3 screen) const;
    // A world point in the draw list's coordinates: target pixels from the top-left corner, y down.
    Vector2 WorldToDrawPoint(Vector3 world) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the view's width and height in world units at the distance (the distance plays no part when
    // orthographic).
    Vector2 HalfExtentsAt(float distance) const;

    bool mOrthographic = true;
    float mOrthographicSize = 5;
    float mFieldOfView = 60;
    float mNearClipPlane = 0.3f;
    float mFarClipPlane = 1000;
    CameraClearFlags mClearFlags = CameraClearFlags::Skybox;
    Color mBackgroundColor = Color::Black();
    float mDepth = 0;
    std::uint32_t mCullingMask = 0xFFFFFFFFu;
    ViewportRect mRect;
    std::shared_ptr<RenderTexture> mTargetTexture;
    std::uint64_t mEnableOrder = 0;
};

}  // namespace engine
