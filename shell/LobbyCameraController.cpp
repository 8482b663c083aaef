/*
 * Pans and zooms the lobby camera by turning touch or mouse input into a target size and position,
 * which the camera eases towards frame by frame. Update reads the input first, eases second and
 * clamps last, so the clamp has the final say on the position even when the target lies outside
 * the box. Touch and mouse share the pan flag and the last pan position, while the pinch state
 * belongs to touch alone.
 */
#include "shell/LobbyCameraController.h"

#include <cmath>

#include "engine/core/BoxCollider2D.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/InputDevice.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/UIFocus.h"

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kLeftMouseButton = 0;

Vector3 OnScreen(Vector2 position) {
    return {position.x, position.y, 0};
}

float Distance(Vector2 a, Vector2 b) {
    return (a - b).Magnitude();
}

// Clamps into [low, high] with the low limit winning when the range is empty, so a view wider than its
// bounds rests against the low side instead of flipping between the two.
float ClampLowWins(float value, float low, float high) {
    // With value 2, low 3 and high 1, Min gives 1 and Max then gives 3, the low side.
    return Mathf::Max(low, Mathf::Min(value, high));
}

}  // namespace

void LobbyCameraController::Awake() {
    mTransform = &GetTransform();
    mCamera = engine::Ref<engine::Camera>(GetComponent<engine::Camera>());
    if (mCamera) {
        mCurrentZoom = mCamera->GetOrthographicSize();
    }
    // Both targets start at the camera's present state, so nothing moves until input arrives.
    mCurrentMovePos = mTransform->GetPosition();
}

void LobbyCameraController::SetBoxCollider(engine::BoxCollider2D* collider) {
    mBoxCollider = engine::Ref<engine::BoxCollider2D>(collider);
}

void LobbyCameraController::Update() {
    engine::Camera* camera = mCamera.Get();
    if (!camera) {
        return;
    }
    if (engine::InputDevice::IsTouchSupported()) {
        HandleTouches();
    } else {
        HandleMouse();
    }
    EaseTowardsTarget(*camera);
    ClampToBounds(*camera);
}

void LobbyCameraController::HandleTouches() {
    const int touchCount = engine::Input::TouchCount();
    if (touchCount == 2) {
        const Vector2 first = engine::Input::GetTouch(0).position;
        const Vector2 second = engine::Input::GetTouch(1).position;
        // The UI test guards only the start of a pinch; one under way continues even when the
        // fingers pass over a window.
        if (mWasZoomingLastFrame) {
            // Positive when the fingers spread: a gap growing from 200 to 230 pixels gives 30,
            // which makes the view smaller and so zooms in.
            const float offset =
                Distance(first, second) - Distance(mLastZoomPositions[0], mLastZoomPositions[1]);
            ZoomCamera(offset, ZoomSpeedTouch);
            mLastZoomPositions = {first, second};
        } else if (!engine::UIFocus::IsPointerOverUI()) {
            // The first frame of a pinch only records where the fingers are.
            mLastZoomPositions = {first, second};
            mCanPanCamera = true;
            mWasZoomingLastFrame = true;
        } else {
            mCanPanCamera = false;
        }
        return;
    }

    // Any count other than two ends the pinch, so the next one records fresh positions instead of
    // measuring against old ones.
    mWasZoomingLastFrame = false;
    if (touchCount != 1) {
        mCanPanCamera = false;
        return;
    }
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began) {
        // Only the finger that began the pan may continue it.
        if (touch.fingerId == mPanFingerId && touch.phase == engine::TouchPhase::Moved && mCanPanCamera) {
            PanCamera(OnScreen(touch.position));
        }
        return;
    }
    if (engine::UIFocus::IsPointerOverUI()) {
        mCanPanCamera = false;
        return;
    }
    mCanPanCamera = true;
    mLastPanPosition = OnScreen(touch.position);
    mPanFingerId = touch.fingerId;
}

void LobbyCameraController::HandleMouse() {
    if (engine::Input::GetMouseButtonDown(kLeftMouseButton)) {
        if (engine::UIFocus::IsPointerOverUI()) {
            // A press that starts on the UI blocks panning for the whole drag, even after the
            // pointer leaves the window.
            mCanPanCamera = false;
        } else {
            mCanPanCamera = true;
            mLastPanPosition = OnScreen(engine::Input::MousePosition());
        }
    } else if (engine::Input::GetMouseButton(kLeftMouseButton) && mCanPanCamera) {
        PanCamera(OnScreen(engine::Input::MousePosition()));
    }
    if (!engine::UIFocus::IsPointerOverUI()) {
        ZoomCamera(engine::Input::MouseScrollDelta().y * kScrollWheelAxisPerNotch, ZoomSpeedMouse);
    }
}

void LobbyCameraController::EaseTowardsTarget(engine::Camera& camera) {
    const float deltaTime = engine::Time::DeltaTime();
    const float size = camera.GetOrthographicSize();
    if (Mathf::Abs(size - mCurrentZoom) > Mathf::Epsilon) {
        // Covers a fraction of the remaining distance per frame. At a fraction of 0.1, going from
        // 5 to 3 gives 4.8, then 4.62.
        camera.SetOrthographicSize(Mathf::Lerp(size, mCurrentZoom, deltaTime * mZoomSmooth));
    }
    const Vector3 position = mTransform->GetPosition();
    if ((position - mCurrentMovePos).Magnitude() > Mathf::Epsilon) {
        // Limited to 1, so a long frame lands on the target instead of overshooting it.
        const float t = Mathf::Clamp01(deltaTime * mPanSmooth);
        mTransform->SetPosition(position + (mCurrentMovePos - position) * t);
    }
}

void LobbyCameraController::ClampToBounds(const engine::Camera& camera) {
    const engine::BoxCollider2D* collider = mBoxCollider.Get();
    if (!collider) {
        return;
    }
    const engine::Transform& area = collider->GetTransform();
    const Vector2 offset = collider->GetOffset();
    const Vector3 centre = area.TransformPoint({offset.x, offset.y, 0});
    const Vector3 scale = area.GetLossyScale();
    // A mirrored object has a negative scale; Abs keeps the extent positive.
    const float halfWidth = Mathf::Abs(collider->GetSize().x * scale.x) / 2;
    const float halfHeight = Mathf::Abs(collider->GetSize().y * scale.y) / 2;

    const float viewHalfHeight = camera.GetOrthographicSize();
    // The orthographic size is half the view height. Size 5 on a 1920 by 1080 screen gives a half
    // width of about 8.89.
    const float viewHalfWidth = viewHalfHeight * static_cast<float>(engine::Screen::Width()) /
                                static_cast<float>(engine::Screen::Height());
    Vector3 position = mTransform->GetPosition();
    // The centre stays half a view inside the edges: a box of half width 20 around 0 with that
    // view allows x from about -11.11 to 11.11.
    position.x =
        ClampLowWins(position.x, centre.x - halfWidth + viewHalfWidth, centre.x + halfWidth - viewHalfWidth);
    position.y = ClampLowWins(position.y, centre.y - halfHeight + viewHalfHeight,
                              centre.y + halfHeight - viewHalfHeight);
    mTransform->SetPosition(position);
}

void LobbyCameraController::PanCamera(Vector3 newPanPosition) {
    // Last minus new, so the camera moves against the drag and the scene follows the finger. The
    // camera is used unchecked here and in ZoomCamera, as Update returns early without one.
    const Vector3 viewport = mCamera->ScreenToViewportPoint(mLastPanPosition - newPanPosition);
    const Vector3 position = mTransform->GetPosition();
    // The target is built from the present position, not from the previous target, and z is kept.
    mCurrentMovePos = {position.x + viewport.x * PanSpeed, position.y + viewport.y * PanSpeed, position.z};
    mLastPanPosition = newPanPosition;
}

void LobbyCameraController::ZoomCamera(float offset, float speed) {
    // The mouse path calls this with 0 whenever the wheel rests. Going on would set the target to
    // the present size and stop an easing zoom midway.
    if (offset == 0) {
        return;
    }
    mCurrentZoom =
        Mathf::Clamp(mCamera->GetOrthographicSize() - offset * speed, mZoomBounds.x, mZoomBounds.y);
}
