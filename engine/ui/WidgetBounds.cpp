#include "engine/ui/WidgetBounds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

Bounds WidgetBounds::Calculate(const Transform& content) {
    return CalculateRelative(content, content);
}

Bounds WidgetBounds::CalculateRelative(const Transform& relativeTo, const Transform& content) {
    Bounds bounds;
    for (const Widget* widget : content.GetGameObject().GetComponentsInChildren<Widget>()) {
        if (!widget->IsEnabled()) {
            continue;
        }
        for (const Vector3& corner : widget->GetWorldCorners()) {
            bounds.Encapsulate(relativeTo.InverseTransformPoint(corner));
        }
    }
    return bounds;
}

}  // namespace engine::ui
