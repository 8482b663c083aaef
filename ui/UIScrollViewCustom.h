#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollView.h"

// A scroll view whose content bounds are those of one part of its content: what lies outside that part
// scrolls along but does not widen how far the view can be dragged.
class UIScrollViewCustom : public engine::ui::ScrollView {
public:
    void SetBoundsRoot(engine::Transform* boundsRoot);
    engine::Transform* GetBoundsRoot() const { return mTrBound.Get(); }

    // Without the part, the whole content's bounds.
    engine::ui::Bounds CalculateBounds() const override;

private:
    engine::Ref<engine::Transform> mTrBound;
};
