#include "ui/UIAdjustSize.h"

#include <algorithm>

#include "engine/ui/WidgetBounds.h"

namespace {

// How far the content moves on one axis to lie inside the frame; a larger content is first matched by
// widening the frame on both sides.
float OffsetInto(float frameMin, float frameMax, float contentMin, float contentMax) {
    const float excess = (contentMax - contentMin) - (frameMax - frameMin);
    if (excess > 0) {
        frameMin -= excess;
        frameMax += excess;
    }
    float offset = 0;
    if (contentMin < frameMin)
        offset += frameMin - contentMin;
    if (contentMax > frameMax)
        offset -= contentMax - frameMax;
    return offset;
}

}  // namespace

void UIAdjustSize::Refresh() {
    if (engine::ui::Table* table = mTable.Get())
        table->Reposition();
    engine::Transform& self = GetTransform();
    self.SetLocalScale(engine::Vector3::One());
    const engine::Transform* target = mObjTargetSize.Get();
    if (!target)
        return;
    const engine::ui::Bounds frame = engine::ui::WidgetBounds::Calculate(*target);
    engine::ui::Bounds content = engine::ui::WidgetBounds::CalculateRelative(*target, self);
    const engine::Vector3 frameSize = frame.max - frame.min;
    const engine::Vector3 contentSize = content.max - content.min;
    if (frameSize.x == 0 || frameSize.y == 0 || contentSize.x == 0 || contentSize.y == 0)
        return;
    const float scale = std::min(frameSize.x / contentSize.x, frameSize.y / contentSize.y);
    if (scale < 1)
        self.SetLocalScale(engine::Vector3::One() * scale);
    content = engine::ui::WidgetBounds::CalculateRelative(*target, self);
    const float x = OffsetInto(frame.min.x, frame.max.x, content.min.x, content.max.x);
    const float y = OffsetInto(frame.min.y, frame.max.y, content.min.y, content.max.y);
    self.SetLocalPosition(self.GetLocalPosition() + engine::Vector3{x, y, 0});
}
