/*
 * Keeps a tooltip's content inside the camera's view horizontally, shrinking it if it is too wide
 * and then sliding it by the smallest step that clears the margin. Fit first puts the content back
 * to x 0 and its built scale, so repeated calls do not add up. Measure supplies the drawn span in
 * pixels, before and again after a shrink.
 */
#include "battle_view/TooltipViewFit.h"

#include <algorithm>
#include <limits>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"

bool TooltipViewFit::Measure(const engine::Transform& content, const engine::Camera& camera, Span& span) {
    // Starts inside out, so the first point covered sets both ends. lowest() is needed because
    // min() is the smallest positive float.
    span = {std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    const auto cover = [&](const engine::Transform& at, engine::Vector3 local) {
        const float x = camera.WorldToDrawPoint(at.TransformPoint(local)).x;
        span = {std::min(span.left, x), std::max(span.right, x)};
    };
    const engine::GameObject& root = content.GetGameObject();
    for (const engine::SpriteRenderer* box : root.GetComponentsInChildren<engine::SpriteRenderer>()) {
        if (!box->IsActiveAndEnabled() || !box->GetSprite()) {
            continue;
        }
        const engine::Vector2 size = box->GetSize();
        const engine::Vector2 pivot = box->GetSprite()->pivot;
        // The box's left and right ends around its pivot: a width of 200 with pivot 0.5 gives -100
        // and 100.
        for (const float fraction : {0.0f, 1.0f}) {
            cover(box->GetTransform(), {(fraction - pivot.x) * size.x, 0, 0});
        }
    }
    for (const engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>()) {
        if (renderer->IsActiveAndEnabled() && renderer->GetMesh()) {
            for (const engine::Vector3& vertex : renderer->GetMesh()->GetVertices()) {
                cover(renderer->GetTransform(), vertex);
            }
        }
    }
    // Still inside out when nothing visible was found, which tells Fit to stop.
    return span.left <= span.right;
}

void TooltipViewFit::Fit(engine::Transform& content, engine::Vector3 builtScale,
                         const engine::Camera& camera) {
    engine::Vector3 place = content.GetLocalPosition();
    place.x = 0;
    content.SetLocalPosition(place);
    content.SetLocalScale(builtScale);
    Span span{};
    if (!Measure(content, camera, span)) {
        return;
    }
    const engine::ViewportRect view = camera.GetPixelRect();
    const float room = view.width - 2 * kMarginPixels;
    if (span.right - span.left > room && room > 0) {
        // A span of 1200 in a room of 960 gives 0.8. Depth keeps its built scale.
        const float shrink = room / (span.right - span.left);
        content.SetLocalScale({builtScale.x * shrink, builtScale.y * shrink, builtScale.z});
        Measure(content, camera, span);
    }
    float shift = 0;
    // The left edge is tested first, so it wins if both ends stick out.
    if (span.left < view.x + kMarginPixels) {
        shift = view.x + kMarginPixels - span.left;
    } else if (span.right > view.x + view.width - kMarginPixels) {
        shift = view.x + view.width - kMarginPixels - span.right;
    }
    if (shift == 0) {
        return;
    }
    // Pixels across the view per unit of the content's position, where it stands.
    const engine::Transform* parent = content.GetParent();
    const auto drawnX = [&](engine::Vector3 local) {
        return camera.WorldToDrawPoint(parent ? parent->TransformPoint(local) : local).x;
    };
    // Measured by drawing two points one unit apart, which takes in the parent's scale and the
    // camera's zoom.
    const float perUnit = drawnX(place + engine::Vector3{1, 0, 0}) - drawnX(place);
    if (perUnit != 0) {
        // The content stands at x 0, so the quotient is the position itself: a shift of -30 at 2
        // pixels per unit gives -15.
        place.x = shift / perUnit;
        content.SetLocalPosition(place);
    }
}
