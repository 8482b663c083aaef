#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/DrawList.h"
#include "engine/core/Math.h"
#include "engine/core/Texture.h"
#include "engine/ui/WidgetGeometry.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace engine::ui {

class Panel;

// Where a widget's rectangle sits against its transform's position.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The pivot as a fraction of the size, from the bottom-left corner.
Vector2 PivotOffset(Pivot pivot);

// A rectangle in a widget's local units.
struct LocalRect {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    float Width() const { return right - left; }
    float Height() const { return top - bottom; }
    constexpr bool operator==(const LocalRect&) const = default;
};

// Base of everything the UI draws: a tint, an alpha, a depth within its panel and a size placed on its
// transform by its pivot. A widget draws through the nearest enabled panel on its object or above it; its
// geometry is filled again only after it was marked as changed.
class Widget : public Behaviour {
public:
    // Which side follows the other when the size changes: keeps width / height at the aspect ratio.
    enum class AspectRatioSource { Free, BasedOnWidth, BasedOnHeight };
    // Called after each fill with the number of vertices before the fill, so a caller may edit the geometry.
    using PostFillHandler =
        std::function<void(Widget& widget, std::size_t firstVertex, WidgetGeometry& geometry)>;

    static constexpr const char* kDefaultShader = "Unlit/Transparent Colored";

    Widget();
    ~Widget() override;

    Vector2 GetSize() const { return mSize; }
    // Kept to the aspect ratio when one side follows the other.
    void SetSize(Vector2 size);
    float GetWidth() const { return mSize.x; }
    float GetHeight() const { return mSize.y; }
    AspectRatioSource GetKeepAspectRatio() const { return mKeepAspect; }
    void SetKeepAspectRatio(AspectRatioSource source);
    // Width over height; taken from the current size when keeping starts.
    float GetAspectRatio() const { return mAspectRatio; }
    void SetAspectRatio(float ratio);

    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }
    // The widget's own alpha, multiplied into its colour's and its panels' alphas when drawn.
    float GetAlpha() const { return mColor.a; }
    void SetAlpha(float alpha) { mColor.a = alpha; }
    int GetDepth() const { return mDepth; }
    void SetDepth(int depth);
    Pivot GetPivot() const { return mPivot; }
    void SetPivot(Pivot pivot);
    Vector2 GetPivotOffset() const { return PivotOffset(mPivot); }
    // Breaks ties in the draw order and in hit tests: earlier widgets draw first.
    std::uint64_t GetCreationOrder() const { return mCreationOrder; }

    // The rectangle drawn, in local units: the size placed by the pivot unless a kind of widget says
    // otherwise.
    virtual LocalRect GetDrawingDimensions() const;
    // The rectangle the widget takes up, in local units: its drawing rectangle unless a kind of widget
    // places its corners otherwise.
    virtual LocalRect GetCornerRect() const { return GetDrawingDimensions(); }
    // Bottom-left, top-left, top-right, bottom-right corners of the corner rectangle in world space.
    std::array<Vector3, 4> GetWorldCorners() const { return WorldCornersOf(GetCornerRect()); }

    // What the widget is drawn with. Runs of widgets with the same material, texture and shader share a draw
    // call.
    virtual const std::string& GetMaterialName() const { return mMaterialName; }
    virtual void SetMaterialName(std::string name);
    virtual const std::shared_ptr<const Texture>& GetMainTexture() const { return mMainTexture; }
    virtual void SetMainTexture(std::shared_ptr<const Texture> texture);
    virtual const std::string& GetShaderName() const;
    virtual void SetShaderName(std::string name);

    void SetOnPostFill(PostFillHandler handler);
    // The geometry is filled again before the next draw.
    virtual void MarkAsChanged() { mChanged = true; }
    bool HasChanged() const { return mChanged; }
    // The local geometry, filled again first when the widget changed.
    const WidgetGeometry& UpdateGeometry();

    Panel* GetPanel() const { return mPanel; }
    // Leaves the panel (the widget stops drawing) and joins the nearest enabled panel again.
    void RemoveFromPanel();
    void JoinPanel();
    // Call after moving the widget under another parent, so it draws through the panel it now belongs to.
    void ParentHasChanged();

    // The widget's place in the last draw order built (hit tests use it: the topmost is the greatest); none
    // while it has no panel or before its panel first drew.
    std::optional<DrawSortKey> GetDrawSortKey() const { return mDrawSortKey; }
    // The scissor its panels put on it for the camera, in target pixels (top-left origin); none when
    // unclipped.
    std::optional<ScreenRect> GetScreenClip(const Camera& camera) const;

    // Join and leave the panel; kinds that override them call these first.
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Appends the widget's quads in local units; a plain widget draws nothing.
    virtual void OnFill(WidgetGeometry& geometry);
    // The rectangle's corners in world space, in the order GetWorldCorners gives them.
    std::array<Vector3, 4> WorldCornersOf(const LocalRect& rect) const;

private:
    friend class Panel;
    friend class UIDrawSource;

    Vector2 mSize{};
    Color mColor = Color::White();
    int mDepth = 0;
    Pivot mPivot = Pivot::Center;
    AspectRatioSource mKeepAspect = AspectRatioSource::Free;
    float mAspectRatio = 1;
    std::uint64_t mCreationOrder;

    std::string mMaterialName;
    std::shared_ptr<const Texture> mMainTexture;
    std::string mShaderName;
    PostFillHandler mOnPostFill;

    bool mChanged = true;
    WidgetGeometry mGeometry;
    Panel* mPanel = nullptr;
    const Transform* mParentAtJoin = nullptr;
    std::optional<DrawSortKey> mDrawSortKey;
};

}  // namespace engine::ui
