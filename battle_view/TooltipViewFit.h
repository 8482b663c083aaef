#pragma once

#include "engine/core/Math.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

// Keeps what a tooltip draws inside a camera's view, across the view: its content object is moved sideways,
// and made smaller first when it is wider than the view. Each fit starts again from the content's scale as
// built, so fits do not add up.
class TooltipViewFit {
public:
    // Kept clear between the drawing and the view's edges, in pixels.
    static constexpr float kMarginPixels = 8;

    static void Fit(engine::Transform& content, engine::Vector3 builtScale, const engine::Camera& camera);

private:
    struct Span {
        float left;
        float right;
    };
    // Across the view, in draw pixels, what the content's active boxes and meshes cover; none: nothing.
    static bool Measure(const engine::Transform& content, const engine::Camera& camera, Span& span);
};
