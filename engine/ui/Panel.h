#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/DrawList.h"
#include "engine/core/Math.h"
#include "engine/core/Texture.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace engine::ui {

class Widget;

// A clip region in a panel's local units.
struct ClipRegion {
    Vector2 center{};
    Vector2 size{};
};

// A clipping panel: what lies outside its clip region (in the panel's local space, shifted by the clip
// offset) is not shown. It draws the widgets that have it as their nearest panel, by depth, runs of widgets
// of one material, texture and shader sharing a draw call.
class Panel : public Behaviour {
public:
    enum class Clipping { None, Hard, Soft };

    // One draw call: the run of widgets [firstWidget, firstWidget + widgetCount) of the sorted widget list.
    struct DrawCall {
        std::string materialName;
        std::shared_ptr<const Texture> texture;
        std::string shader;
        std::size_t firstWidget = 0;
        std::size_t widgetCount = 0;
    };

    using ClipMoveHandler = std::function<void(Panel& panel)>;

    Panel();
    ~Panel() override;

    // The nearest enabled panel on the object or above it; null when none.
    static Panel* Find(const GameObject& object);
    // The nearest enabled panel above this panel's object.
    Panel* GetParentPanel() const;

    // Panels draw by (sorting layer, sorting order when used, depth); widgets inside by their depth.
    int GetDepth() const { return mDepth; }
    void SetDepth(int depth) { mDepth = depth; }
    const std::string& GetSortingLayerName() const { return mSortingLayerName; }
    void SetSortingLayerName(std::string name) { mSortingLayerName = std::move(name); }
    int GetSortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(int order) { mSortingOrder = order; }
    bool GetUseSortingOrder() const { return mUseSortingOrder; }
    void SetUseSortingOrder(bool use) { mUseSortingOrder = use; }
    // The order its draw calls carry: the sorting order when used, else 0.
    int GetEffectiveSortingOrder() const { return mUseSortingOrder ? mSortingOrder : 0; }
    // Breaks ties between panels of equal layer, order and depth.
    std::uint64_t GetCreationOrder() const { return mCreationOrder; }

    float GetAlpha() const { return mAlpha; }
    void SetAlpha(float alpha) { mAlpha = alpha; }
    // The panel's alpha multiplied by those of the panels it sits in.
    float GetFinalAlpha() const;

    Clipping GetClipping() const { return mClipping; }
    void SetClipping(Clipping clipping) { mClipping = clipping; }
    bool IsClipping() const { return mClipping != Clipping::None; }
    // The soft edge's width inside the clip region, in local units. Soft edges draw as hard ones.
    Vector2 GetClipSoftness() const { return mClipSoftness; }
    void SetClipSoftness(Vector2 softness) { mClipSoftness = softness; }

    void SetClipRegion(Vector2 center, Vector2 size);
    Vector2 GetClipCenter() const { return mClipCenter; }
    Vector2 GetClipSize() const { return mClipSize; }
    Vector2 GetClipOffset() const { return mClipOffset; }
    void SetClipOffset(Vector2 offset);
    // Called whenever the clip region or its offset moves (one handler; setting another replaces it).
    void SetOnClipMove(ClipMoveHandler handler) { mOnClipMove = std::move(handler); }
    // The region shown, in local units: its own region shifted by the offset when it clips, cut down to the
    // regions of the clipping panels it sits in.
    ClipRegion GetFinalClipRegion() const;
    // The scissor for the camera in target pixels (top-left origin, y down): this panel's and its enclosing
    // panels' clip regions intersected; none when no panel on the way clips.
    std::optional<ScreenRect> GetScreenClip(const Camera& camera) const;
    bool IsVisibleTo(const Camera& camera) const;

    // Bottom-left, top-left, top-right, bottom-right corners of the clip region in world space.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The shift, in local space, that brings the box [min, max] into place: a box larger than the clip region
    // must cover it, a smaller one must lie inside it.
    Vector3 CalculateConstrainOffset(Vector2 min, Vector2 max) const;

    // Every widget's geometry is filled again and the draw calls are rebuilt.
    void RebuildAllDrawCalls();
    // Sorts the widgets when needed, refills changed geometry and groups the runs into draw calls.
    void UpdateDrawCalls();
    const std::vector<Widget*>& GetWidgets() const { return mWidgets; }
    const std::vector<DrawCall>& GetDrawCalls() const { return mDrawCalls; }
    // The draw call holding (or, for a widget with nothing to draw, last before) each sorted widget.
    std::size_t GetDrawCallOf(std::size_t widgetIndex) const { return mWidgetCalls[widgetIndex]; }
    // The render queue of the first draw call, given by the UI's draw order.
    int GetFirstRenderQueue() const { return mFirstRenderQueue; }
    void SetFirstRenderQueue(int queue) { mFirstRenderQueue = queue; }
    DrawSortKey GetDrawCallKey(std::size_t drawCall) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Widget;

    void AddWidget(Widget& widget);
    void RemoveWidget(Widget& widget);
    void MarkOrderChanged() { mOrderChanged = true; }
    void ClipMoved();
    void ReleaseWidgets();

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
    std::uint64_t mCreationOrder;
    ClipMoveHandler mOnClipMove;

    bool mEnabledForDrawing = false;
    bool mOrderChanged = false;
    std::vector<Widget*> mWidgets;
    std::vector<std::size_t> mWidgetCalls;
    std::vector<DrawCall> mDrawCalls;
    int mFirstRenderQueue = 3000;
    int mLayerIndex = 0;
};

}  // namespace engine::ui
