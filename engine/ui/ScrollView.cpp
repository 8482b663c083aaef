#include "engine/ui/ScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

Panel* ScrollView::GetPanel() const { return GetGameObject().GetComponent<Panel>(); }

Bounds ScrollView::CalculateBounds() const {
    Bounds bounds;
    const Transform& self = GetTransform();
    for (const Widget* widget : GetGameObject().GetComponentsInChildren<Widget>()) {
        if (&widget->GetGameObject() == &GetGameObject()) {
            continue;
        }
        const Transform& transform = widget->GetTransform();
        const Vector2 half = widget->GetSize() * 0.5f;
        for (const Vector3 corner : {Vector3{-half.x, -half.y, 0}, Vector3{half.x, half.y, 0}}) {
            bounds.Encapsulate(self.InverseTransformPoint(transform.TransformPoint(corner)));
        }
    }
    return bounds;
}

void ScrollView::MoveRelative(Vector3 relative) {
    Transform& transform = GetTransform();
    transform.SetLocalPosition(transform.GetLocalPosition() + relative);
    if (Panel* panel = GetPanel()) {
        panel->SetClipOffset(panel->GetClipOffset() - Vector2{relative.x, relative.y});
    }
}

}  // namespace engine::ui
