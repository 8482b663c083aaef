/*
 * Measures the box around widgets in one recursive walk over a subtree, growing a single Bounds
 * passed down by reference. The two entry points differ just in the matrix that starts the walk.
 * With no enabled widget found, the caller gets Bounds as default-constructed.
 */
#include "engine/ui/WidgetBounds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Transform.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {

// One walk down the hierarchy carrying each object's placement in the target space: a widget's corners are
// then one matrix product each, not a walk up to the root and back down per corner.
void EncapsulateActiveWidgets(const GameObject& object, const Matrix4x4& toSpace, Bounds& bounds) {
    // Ends the walk for the whole subtree; a disabled widget, by contrast, is skipped alone and
    // its object's children are still visited.
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    for (int i = 0; i < object.GetComponentCount(); ++i) {
        const auto* widget = dynamic_cast<const Widget*>(&object.GetComponentAt(i));
        if (!widget || !widget->IsEnabled()) {
            continue;
        }
        const LocalRect rect = widget->GetCornerRect();
        // Four corners, because rotation can make any of them the extreme one: (0,0)-(2,1) turned
        // a quarter counterclockwise spans (-1,0)-(0,2).
        for (const Vector3 corner : {Vector3{rect.left, rect.bottom, 0}, Vector3{rect.left, rect.top, 0},
                                     Vector3{rect.right, rect.top, 0}, Vector3{rect.right, rect.bottom, 0}}) {
            bounds.Encapsulate(toSpace.MultiplyPoint(corner));
        }
    }
    for (int i = 0; i < object.GetChildCount(); ++i) {
        const GameObject& child = *object.GetChild(i);
        const Transform& placed = child.GetTransform();
        // The child's placement goes on the right, so a point passes through the child's local
        // transform first and its ancestors' after.
        EncapsulateActiveWidgets(child,
                                 toSpace * Matrix4x4::TRS(placed.GetLocalPosition(),
                                                          placed.GetLocalRotation(), placed.GetLocalScale()),
                                 bounds);
    }
}

}  // namespace

Bounds WidgetBounds::Calculate(const Transform& content) {
    Bounds bounds;
    // Starting from identity leaves the content's own position, rotation and scale out of the
    // result.
    EncapsulateActiveWidgets(content.GetGameObject(), Matrix4x4::Identity(), bounds);
    return bounds;
}

Bounds WidgetBounds::CalculateRelative(const Transform& relativeTo, const Transform& content) {
    Bounds bounds;
    EncapsulateActiveWidgets(content.GetGameObject(),
                             relativeTo.GetWorldToLocalMatrix() * content.GetLocalToWorldMatrix(), bounds);
    return bounds;
}

}  // namespace engine::ui
