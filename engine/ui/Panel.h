#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine::ui {

// A clipping panel: what lies outside its clip region (in the panel's local space, shifted by the clip
// offset) is not shown.
class Panel : public Behaviour {
public:
    enum class Clipping { None, Hard, Soft };

    // Panels draw by (sorting layer, sorting order when used, depth); widgets inside by their depth.
    int GetDepth() const { return mDepth; }
    void SetDepth(int depth) { mDepth = depth; }
    const std::string& GetSortingLayerName() const { return mSortingLayerName; }
    void SetSortingLayerName(std::string name) { mSortingLayerName = std::move(name); }
    int GetSortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(int order) { mSortingOrder = order; }
    bool GetUseSortingOrder() const { return mUseSortingOrder; }
    void SetUseSortingOrder(bool use) { mUseSortingOrder = use; }
    float GetAlpha() const { return mAlpha; }
    void SetAlpha(float alpha) { mAlpha = alpha; }
    Clipping GetClipping() const { return mClipping; }
    void SetClipping(Clipping clipping) { mClipping = clipping; }
    // The soft edge's width inside the clip region, in local units.
    Vector2 GetClipSoftness() const { return mClipSoftness; }
    void SetClipSoftness(Vector2 softness) { mClipSoftness = softness; }

    void SetClipRegion(Vector2 center, Vector2 size) {
        mClipCenter = center;
        mClipSize = size;
    }
    Vector2 GetClipCenter() const { return mClipCenter; }
    Vector2 GetClipSize() const { return mClipSize; }
    Vector2 GetClipOffset() const { return mClipOffset; }
    void SetClipOffset(Vector2 offset) { mClipOffset = offset; }

    // Bottom-left, top-left, top-right, bottom-right corners of the clip region in world space.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The shift, in local space, that brings the box [min, max] into place: a box larger than the clip region
    // must cover it, a smaller one must lie inside it.
    Vector3 CalculateConstrainOffset(Vector2 min, Vector2 max) const;

private:
    Vector2 mClipCenter{};
    Vector2 mClipSize{};
    Vector2 mClipOffset{};
    int mDepth = 0;
    std::string mSortingLayerName = "Default";
    int mSortingOrder = 0;
    bool mUseSortingOrder = false;
    float mAlpha = 1;
    Clipping mClipping = Clipping::None;
    Vector2 mClipSoftness{};
};

}  // namespace engine::ui
