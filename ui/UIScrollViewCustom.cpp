/*
 * Measures the content bounds from one chosen transform, relative to the view's own, and falls
 * back to the base calculation when that transform is unset or destroyed.
 */
#include "ui/UIScrollViewCustom.h"

#include "engine/ui/WidgetBounds.h"

void UIScrollViewCustom::SetBoundsRoot(engine::Transform* boundsRoot) {
    mTrBound = engine::Ref<engine::Transform>(boundsRoot);
    InvalidateBounds();
}

engine::ui::Bounds UIScrollViewCustom::CalculateBounds() const {
    const engine::Transform* boundsRoot = mTrBound.Get();
    return boundsRoot ? engine::ui::WidgetBounds::CalculateRelative(GetTransform(), *boundsRoot)
                      : ScrollView::CalculateBounds();
}
