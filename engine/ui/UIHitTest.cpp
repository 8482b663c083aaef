/*
 * Converts a screen point to a world point and tests it against the enabled box colliders, keeping
 * the one with the greatest sort key. Those keys come from the last draw order built, so a caller
 * that has changed the layout must update the order first.
 */
#include "engine/ui/UIHitTest.h"

#include "engine/core/BoxCollider2D.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/WidgetSortKey.h"

namespace engine::ui {
namespace {

bool PanelShows(const Panel& panel, Vector3 worldPoint) {
    if (panel.GetClipping() == Panel::Clipping::None) {
        return true;
    }
    // Tests in the panel's own space, so its rotation and scale are respected. Centre 0, offset 10
    // and width 100 show local x from -40 to 60, edges included.
    const Vector3 local = panel.GetTransform().InverseTransformPoint(worldPoint);
    const Vector2 centre = panel.GetClipCenter() + panel.GetClipOffset();
    const Vector2 half = panel.GetClipSize() * 0.5f;
    return Mathf::Abs(local.x - centre.x) <= half.x && Mathf::Abs(local.y - centre.y) <= half.y;
}

}  // namespace

bool UIHitTest::InsideClips(const GameObject& object, Vector3 worldPoint) {
    for (const GameObject* at = &object; at; at = at->GetParent()) {
        const Panel* panel = at->GetComponent<Panel>();
        // Disabled panels on the way up do not clip.
        if (panel && panel->IsActiveAndEnabled() && !PanelShows(*panel, worldPoint)) {
            return false;
        }
    }
    return true;
}

GameObject* UIHitTest::Find(const Camera& camera, Vector2 screenPoint) {
    const ViewportRect viewport = camera.GetPixelRect();
    // The far edges are excluded, so a point on the border between two adjoining viewports belongs
    // to just one.
    if (screenPoint.x < viewport.x || screenPoint.y < viewport.y ||
        screenPoint.x >= viewport.x + viewport.width || screenPoint.y >= viewport.y + viewport.height) {
        return nullptr;
    }
    const Vector3 world = camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    GameObject* best = nullptr;
    DrawSortKey bestKey;
    for (const BoxCollider2D* collider : BoxCollider2D::GetEnabledColliders()) {
        GameObject& object = collider->GetGameObject();
        if (!camera.SeesLayer(object.GetLayer())) {
            continue;
        }
        const Vector3 local = collider->GetTransform().InverseTransformPoint(world);
        if (!collider->ContainsLocal({local.x, local.y}) || !InsideClips(object, world)) {
            continue;
        }
        const DrawSortKey key = WidgetSortKey::Of(object);
        // With equal keys the collider met first stays the best.
        if (!best || key > bestKey) {
            best = &object;
            bestKey = key;
        }
    }
    return best;
}

}  // namespace engine::ui
