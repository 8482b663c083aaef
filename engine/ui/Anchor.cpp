/*
 * Places an object at a point of a rectangle, taken from a container widget or else from the
 * corners of a camera's view at the object's depth. The point is found in world space, then turned
 * into the parent's space, where the pixel offset is added.
 */
#include "engine/ui/Anchor.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::ui {

void Anchor::Update() {
    Apply();
    if (mRunOnlyOnce) {
        SetEnabled(false);
    }
}

Camera* Anchor::FindCamera() const {
    // A camera that was never set or is gone reads as null, and the layer search takes over.
    if (Camera* camera = mCamera.Get()) {
        return camera;
    }
    for (Camera* camera : Camera::GetAllCameras()) {
        if (camera->SeesLayer(GetGameObject().GetLayer())) {
            return camera;
        }
    }
    return nullptr;
}

void Anchor::Apply() {
    Vector3 min{};
    Vector3 max{};
    if (const Widget* container = mContainer.Get()) {
        const auto corners = container->GetWorldCorners();
        min = corners[0];
        max = corners[2];
    } else if (const Camera* camera = FindCamera()) {
        const float depth = camera->WorldToScreenPoint(GetTransform().GetPosition()).z;
        min = camera->ScreenToWorldPoint({0, 0, depth});
        max = camera->ScreenToWorldPoint({static_cast<float>(camera->GetPixelWidth()),
                                          static_cast<float>(camera->GetPixelHeight()), depth});
    } else {
        return;
    }
    const Vector2 side = PivotOffset(mSide);
    const Vector3 size = max - min;
    // With min.x -2, max.x 2, side.x 1 and a relative offset of -0.1, x is -2 + 4 * 0.9 = 1.6.
    const Vector3 world{min.x + size.x * (side.x + mRelativeOffset.x),
                        min.y + size.y * (side.y + mRelativeOffset.y), GetTransform().GetPosition().z};
    Transform& transform = GetTransform();
    const Transform* parent = transform.GetParent();
    Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
    local += Vector3{mPixelOffset.x, mPixelOffset.y, 0};
    // The conversion can change z, so the object's own local z is put back.
    local.z = transform.GetLocalPosition().z;
    transform.SetLocalPosition(local);
}

}  // namespace engine::ui
