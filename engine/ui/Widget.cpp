/*
 * Holds a widget's size, look and cached geometry, and its membership of a panel. Setters that
 * affect the geometry mark it as changed, and UpdateGeometry refills it on the next request; depth
 * changes are reported to the panel instead. Enabling, disabling and reparenting lead to JoinPanel
 * or RemoveFromPanel, which keep mPanel in step with the panel's own widget list.
 */
#include "engine/ui/Widget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Shader.h"
#include "engine/core/Transform.h"
#include "engine/ui/Panel.h"

namespace engine::ui {
namespace {

std::uint64_t NextCreationOrder() {
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace

Vector2 PivotOffset(Pivot pivot) {
    switch (pivot) {
        case Pivot::TopLeft:
            return {0, 1};
        case Pivot::Top:
            return {0.5f, 1};
        case Pivot::TopRight:
            return {1, 1};
        case Pivot::Left:
            return {0, 0.5f};
        case Pivot::Center:
            return {0.5f, 0.5f};
        case Pivot::Right:
            return {1, 0.5f};
        case Pivot::BottomLeft:
            return {0, 0};
        case Pivot::Bottom:
            return {0.5f, 0};
        case Pivot::BottomRight:
            return {1, 0};
    }
    // Reached only by a value outside the enumeration, which is treated as centred.
    return {0.5f, 0.5f};
}

Widget::Widget() : mCreationOrder(NextCreationOrder()) {}

// The panel refers to its widgets by pointer, so a widget must leave before it is gone.
Widget::~Widget() {
    if (mPanel) {
        mPanel->RemoveWidget(*this);
    }
}

void Widget::SetSize(Vector2 size) {
    // With a ratio of 2, asking for 100 by 10 based on width gives 100 by 50. The check for a
    // positive ratio keeps the division from using zero.
    if (mKeepAspect == AspectRatioSource::BasedOnWidth && mAspectRatio > 0) {
        size.y = size.x / mAspectRatio;
    } else if (mKeepAspect == AspectRatioSource::BasedOnHeight) {
        size.x = size.y * mAspectRatio;
    }
    if (size != mSize) {
        mSize = size;
        MarkAsChanged();
    }
}

void Widget::SetKeepAspectRatio(AspectRatioSource source) {
    // The ratio is taken only when leaving Free; switching between width and height keeps the one
    // in use. A height of zero leaves the old ratio, as there is nothing to divide by.
    if (source != AspectRatioSource::Free && mKeepAspect == AspectRatioSource::Free && mSize.y > 0) {
        mAspectRatio = mSize.x / mSize.y;
    }
    mKeepAspect = source;
}

void Widget::SetAspectRatio(float ratio) {
    mAspectRatio = ratio;
    // Applies the new ratio to the current size at once; in Free mode this changes nothing.
    SetSize(mSize);
}

void Widget::SetDepth(int depth) {
    if (depth != mDepth) {
        mDepth = depth;
        if (mPanel) {
            mPanel->MarkOrderChanged();
        }
    }
}

void Widget::SetPivot(Pivot pivot) {
    if (pivot != mPivot) {
        mPivot = pivot;
        MarkAsChanged();
    }
}

// A 100 by 40 widget spans -50 to 50 and -20 to 20 when centred, but 0 to 100 and -40 to 0 with a
// top-left pivot.
LocalRect Widget::GetDrawingDimensions() const {
    const Vector2 pivot = GetPivotOffset();
    const float left = -pivot.x * mSize.x;
    const float bottom = -pivot.y * mSize.y;
    return {left, bottom, left + mSize.x, bottom + mSize.y};
}

std::array<Vector3, 4> Widget::WorldCornersOf(const LocalRect& rect) const {
    const Transform& transform = GetTransform();
    return {transform.TransformPoint({rect.left, rect.bottom, 0}),
            transform.TransformPoint({rect.left, rect.top, 0}),
            transform.TransformPoint({rect.right, rect.top, 0}),
            transform.TransformPoint({rect.right, rect.bottom, 0})};
}

void Widget::SetMaterialName(std::string name) {
    if (name != mMaterialName) {
        mMaterialName = std::move(name);
        MarkAsChanged();
    }
}

void Widget::SetMainTexture(std::shared_ptr<const Texture> texture) {
    if (texture != mMainTexture) {
        mMainTexture = std::move(texture);
        MarkAsChanged();
    }
}

const std::string& Widget::GetShaderName() const {
    // A reference is returned, so the default needs a string that outlives the call.
    static const std::string defaultShader = kDefaultShader;
    return mShaderName.empty() ? defaultShader : mShaderName;
}

void Widget::SetShaderName(std::string name) {
    if (name != mShaderName) {
        // The name is kept either way; an unknown one draws plainly and is warned about once.
        if (!name.empty()) {
            Shader::Find(name);
        }
        mShaderName = std::move(name);
        MarkAsChanged();
    }
}

void Widget::SetOnPostFill(PostFillHandler handler) {
    mOnPostFill = std::move(handler);
    // Marked every time, because two std::function values cannot be compared for a change.
    MarkAsChanged();
}

const WidgetGeometry& Widget::UpdateGeometry() {
    if (mChanged) {
        // Cleared before filling, so a MarkAsChanged made by OnFill or the handler survives and
        // causes another fill next time.
        mChanged = false;
        mGeometry.Clear();
        OnFill(mGeometry);
        if (mOnPostFill) {
            mOnPostFill(*this, 0, mGeometry);
        }
    }
    return mGeometry;
}

void Widget::OnFill(WidgetGeometry&) {}

void Widget::RemoveFromPanel() {
    if (mPanel) {
        mPanel->RemoveWidget(*this);
        mPanel = nullptr;
    }
    // The key describes a place in the panel just left, so it goes too.
    mDrawSortKey.reset();
    MarkAsChanged();
}

void Widget::JoinPanel() {
    Panel* panel = IsActiveAndEnabled() ? Panel::Find(GetGameObject()) : nullptr;
    // Recorded even when the panel stays the same, otherwise ParentHasChanged would repeat the
    // search on later calls. A disabled widget finds no panel and so leaves its current one.
    mParentAtJoin = GetTransform().GetParent();
    if (panel == mPanel) {
        return;
    }
    RemoveFromPanel();
    if (panel) {
        mPanel = panel;
        panel->AddWidget(*this);
    }
}

void Widget::ParentHasChanged() {
    // Compares only the direct parent. After moving an object higher up, JoinPanel has to be
    // called instead.
    if (GetTransform().GetParent() != mParentAtJoin) {
        JoinPanel();
    }
}

std::optional<ScreenRect> Widget::GetScreenClip(const Camera& camera) const {
    return mPanel ? mPanel->GetScreenClip(camera) : std::nullopt;
}

void Widget::OnEnable() {
    JoinPanel();
}

void Widget::OnDisable() {
    RemoveFromPanel();
}

}  // namespace engine::ui
