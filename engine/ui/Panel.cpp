/*
 * Groups the widgets that have joined a panel into ordered draw calls, and works out the clip that
 * nested panels put on them. UpdateDrawCalls sorts the list when mOrderChanged is set and merges
 * neighbours of one material; GetDrawCallKey reads the result, so the update has to come first.
 * Parents are looked up on each call, so alpha and clipping follow the current hierarchy. Enabling
 * a panel takes over the widgets that now belong to it, and disabling sends them to look for
 * another.
 */
#include "engine/ui/Panel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SortingLayers.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIDrawSource.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {

std::uint64_t NextPanelCreationOrder() {
    static std::uint64_t next = 0;
    return ++next;
}

// Returns the move that brings a range back to the clip: a smaller range must lie inside it, a
// larger one must cover it. For a clip of 0 to 100, -20 to 30 moves by 20, and 10 to 160 moves by
// -10. Both ends cannot fail at once, so one correction is enough.
float ConstrainAxis(float min, float max, float clipMin, float clipMax) {
    const bool coversClip = max - min > clipMax - clipMin;
    if (coversClip ? min > clipMin : min < clipMin) {
        return clipMin - min;
    }
    if (coversClip ? max < clipMax : max > clipMax) {
        return clipMax - max;
    }
    return 0;
}

bool SameMaterial(const Panel::DrawCall& call, const Widget& widget) {
    return call.texture == widget.GetMainTexture() && call.shader == widget.GetShaderName() &&
           call.materialName == widget.GetMaterialName();
}

}  // namespace

Panel::Panel() : mCreationOrder(NextPanelCreationOrder()) {}

Panel::~Panel() {
    // Clears the widgets' pointers to this panel, which would otherwise dangle.
    ReleaseWidgets();
    UIDrawSource::Get().RemovePanel(*this);
}

// The search starts at the object itself and passes over panels that are not enabled, so their
// widgets fall to the next one up.
Panel* Panel::Find(const GameObject& object) {
    for (const GameObject* current = &object; current; current = current->GetParent()) {
        for (int i = 0; i < current->GetComponentCount(); ++i) {
            auto* panel = dynamic_cast<Panel*>(&current->GetComponentAt(i));
            if (panel && panel->mEnabledForDrawing) {
                return panel;
            }
        }
    }
    return nullptr;
}

Panel* Panel::GetParentPanel() const {
    // Starts one object up, as Find would otherwise return this panel.
    const GameObject* parent = GetGameObject().GetParent();
    return parent ? Find(*parent) : nullptr;
}

float Panel::GetFinalAlpha() const {
    const Panel* parent = GetParentPanel();
    // Multiplies all the way up: 0.5 inside 0.5 gives 0.25.
    return parent ? mAlpha * parent->GetFinalAlpha() : mAlpha;
}

void Panel::SetClipRegion(Vector2 center, Vector2 size) {
    // The handler runs only on a real change and after the new values are stored, so setting the
    // same region from inside it does not recurse.
    if (center != mClipCenter || size != mClipSize) {
        mClipCenter = center;
        mClipSize = size;
        ClipMoved();
    }
}

void Panel::SetClipOffset(Vector2 offset) {
    if (offset != mClipOffset) {
        mClipOffset = offset;
        ClipMoved();
    }
}

void Panel::ClipMoved() {
    if (mOnClipMove) {
        mOnClipMove(*this);
    }
}

// Works in this panel's local space. Each clipping outer panel is reduced to the upright box
// around its corners, so a rotated one counts as larger than it is. When no panel clips, the
// panel's own stored region comes back.
ClipRegion Panel::GetFinalClipRegion() const {
    Vector2 min = mClipCenter + mClipOffset - mClipSize * 0.5f;
    Vector2 max = min + mClipSize;
    bool bounded = IsClipping();
    const Transform& transform = GetTransform();
    for (const Panel* outer = GetParentPanel(); outer; outer = outer->GetParentPanel()) {
        if (!outer->IsClipping()) {
            continue;
        }
        Vector2 outerMin{};
        Vector2 outerMax{};
        bool first = true;
        for (const Vector3& corner : outer->GetWorldCorners()) {
            const Vector3 local = transform.InverseTransformPoint(corner);
            outerMin = first ? Vector2{local.x, local.y}
                             : Vector2{std::min(outerMin.x, local.x), std::min(outerMin.y, local.y)};
            outerMax = first ? Vector2{local.x, local.y}
                             : Vector2{std::max(outerMax.x, local.x), std::max(outerMax.y, local.y)};
            first = false;
        }
        if (bounded) {
            min = {std::max(min.x, outerMin.x), std::max(min.y, outerMin.y)};
            max = {std::min(max.x, outerMax.x), std::min(max.y, outerMax.y)};
        } else {
            min = outerMin;
            max = outerMax;
            bounded = true;
        }
    }
    // Clips that do not overlap give a size of 0 instead of a negative one.
    const Vector2 size{std::max(0.0f, max.x - min.x), std::max(0.0f, max.y - min.y)};
    return {min + size * 0.5f, size};
}

// Intersects the clips of this panel and those above it; the result is empty when none of them
// clips.
std::optional<ScreenRect> Panel::GetScreenClip(const Camera& camera) const {
    std::optional<ScreenRect> clip;
    for (const Panel* panel = this; panel; panel = panel->GetParentPanel()) {
        if (!panel->IsClipping()) {
            continue;
        }
        const float height = static_cast<float>(camera.GetPixelHeight());
        float left = 0, top = 0, right = 0, bottom = 0;
        bool first = true;
        for (const Vector3& corner : panel->GetWorldCorners()) {
            const Vector3 screen = camera.WorldToScreenPoint(corner);
            // Screen points count up from the bottom and the rectangle counts down from the top:
            // at a height of 600, 550 becomes 50.
            const float y = height - screen.y;
            left = first ? screen.x : std::min(left, screen.x);
            right = first ? screen.x : std::max(right, screen.x);
            top = first ? y : std::min(top, y);
            bottom = first ? y : std::max(bottom, y);
            first = false;
        }
        // Scissors cut whole pixels; rounding keeps float noise out of the rectangle.
        left = std::round(left);
        top = std::round(top);
        // Edges are rounded, not the size, so panels sharing an edge share a pixel boundary: 10.4
        // to 20.6 gives 10 to 21, a width of 11.
        const ScreenRect own{left, top, std::round(right) - left, std::round(bottom) - top};
        clip = clip ? clip->Intersection(own) : own;
    }
    return clip;
}

bool Panel::IsVisibleTo(const Camera& camera) const {
    return camera.SeesLayer(GetGameObject().GetLayer());
}

std::array<Vector3, 4> Panel::GetWorldCorners() const {
    const Vector2 center = mClipCenter + mClipOffset;
    const Vector2 half = mClipSize * 0.5f;
    const Transform& transform = GetTransform();
    // In local terms the order is bottom left, top left, top right, bottom right.
    return {transform.TransformPoint({center.x - half.x, center.y - half.y, 0}),
            transform.TransformPoint({center.x - half.x, center.y + half.y, 0}),
            transform.TransformPoint({center.x + half.x, center.y + half.y, 0}),
            transform.TransformPoint({center.x + half.x, center.y - half.y, 0})};
}

// The bounds are in the panel's local space, like the clip they are compared with.
Vector3 Panel::CalculateConstrainOffset(Vector2 min, Vector2 max) const {
    const Vector2 center = mClipCenter + mClipOffset;
    const Vector2 half = mClipSize * 0.5f;
    return {ConstrainAxis(min.x, max.x, center.x - half.x, center.x + half.x),
            ConstrainAxis(min.y, max.y, center.y - half.y, center.y + half.y), 0};
}

void Panel::RebuildAllDrawCalls() {
    for (Widget* widget : mWidgets) {
        widget->MarkAsChanged();
    }
    mOrderChanged = true;
}

void Panel::UpdateDrawCalls() {
    if (mOrderChanged) {
        // Creation order breaks depth ties, so the order is total and never changes between frames.
        std::sort(mWidgets.begin(), mWidgets.end(), [](const Widget* a, const Widget* b) {
            return a->GetDepth() != b->GetDepth() ? a->GetDepth() < b->GetDepth()
                                                  : a->GetCreationOrder() < b->GetCreationOrder();
        });
        mOrderChanged = false;
    }
    // Looked up once per update and kept for the keys of all draw calls.
    mLayerIndex = SortingLayers::IndexOf(mSortingLayerName);
    mDrawCalls.clear();
    mWidgetCalls.resize(mWidgets.size());
    for (std::size_t i = 0; i < mWidgets.size(); ++i) {
        Widget& widget = *mWidgets[i];
        // UpdateGeometry stands first so that it runs for every widget, and before the widget's
        // texture is read. A widget without geometry does not break a run: with textures A, none,
        // A, B, the first call covers three widgets and the second one.
        if (!widget.UpdateGeometry().Empty() &&
            (mDrawCalls.empty() || !SameMaterial(mDrawCalls.back(), widget))) {
            mDrawCalls.push_back(
                {widget.GetMaterialName(), widget.GetMainTexture(), widget.GetShaderName(), i, 0});
        }
        // Empty widgets ahead of the first call are mapped to 0 but lie outside its range.
        mWidgetCalls[i] = mDrawCalls.empty() ? 0 : mDrawCalls.size() - 1;
        if (!mDrawCalls.empty()) {
            mDrawCalls.back().widgetCount = i + 1 - mDrawCalls.back().firstWidget;
        }
    }
}

DrawSortKey Panel::GetDrawCallKey(std::size_t drawCall) const {
    DrawSortKey key;
    key.sortingLayerIndex = mLayerIndex;
    key.sortingOrder = GetEffectiveSortingOrder();
    // Successive calls take successive queues, which keeps their order: from a first queue of 10,
    // call 2 gets 12.
    key.renderQueue = mFirstRenderQueue + static_cast<int>(drawCall);
    key.panelDepth = mDepth;
    // An index past the end leaves the widget's depth and creation order at their defaults.
    if (drawCall < mDrawCalls.size()) {
        const Widget& first = *mWidgets[mDrawCalls[drawCall].firstWidget];
        key.depth = first.GetDepth();
        key.creationOrder = first.GetCreationOrder();
    }
    return key;
}

void Panel::OnEnable() {
    // Must be set before the loop below, since Find skips a panel without it.
    mEnabledForDrawing = true;
    UIDrawSource::Get().AddPanel(*this);
    // Widgets below that drew through an outer panel, or through none, now belong here.
    for (Widget* widget : GetGameObject().GetComponentsInChildren<Widget>()) {
        // The Find test leaves alone widgets that sit under a nearer enabled panel.
        if (widget->IsActiveAndEnabled() && widget->GetPanel() != this &&
            Find(widget->GetGameObject()) == this) {
            widget->JoinPanel();
        }
    }
}

void Panel::OnDisable() {
    // Cleared before the widgets rejoin, so that Find no longer returns this panel.
    mEnabledForDrawing = false;
    UIDrawSource::Get().RemovePanel(*this);
    // ReleaseWidgets empties mWidgets, so the widgets to rejoin are copied first.
    const std::vector<Widget*> widgets = mWidgets;
    ReleaseWidgets();
    for (Widget* widget : widgets) {
        widget->JoinPanel();
    }
}

void Panel::AddWidget(Widget& widget) {
    mWidgets.push_back(&widget);
    mOrderChanged = true;
}

void Panel::RemoveWidget(Widget& widget) {
    // Erasing keeps the order, so no new sort is needed. It does shift the positions that the draw
    // calls refer to, so those are dropped until the next update.
    mWidgets.erase(std::remove(mWidgets.begin(), mWidgets.end(), &widget), mWidgets.end());
    mWidgetCalls.clear();
    mDrawCalls.clear();
}

void Panel::ReleaseWidgets() {
    for (Widget* widget : mWidgets) {
        widget->mPanel = nullptr;
        widget->mDrawSortKey.reset();
    }
    mWidgets.clear();
    mWidgetCalls.clear();
    mDrawCalls.clear();
}

}  // namespace engine::ui
