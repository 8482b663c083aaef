/*
 * Init builds a panel with the camera and its shaker beneath it: moves tween the panel, while
 * shakes go to the shaker on the camera object. The field of view is worked out again from the
 * camera's aspect on enabling and in each LateUpdate. Before Init the pointers are null; moves,
 * shakes and the field of view update then do nothing, but the reference getters must not be
 * called.
 */
#include "battle_view/GameCameraManager.h"

#include <algorithm>

#include "battle_view/BattleViewColors.h"
#include "battle_view/BoardShapes.h"
#include "battle_view/CameraShakePresets.h"
#include "battle_view/GamePositionManager.h"
#include "engine/core/Camera.h"
#include "engine/core/CameraShaker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kNarrowAspectStart = 0.6f;
constexpr float kNarrowAspectPivot = 0.47f;
constexpr float kDegreesPerAspect = 42;
// Under the UI's camera, which draws the windows over the board.
constexpr float kCameraDepth = -1;

}  // namespace

float GameCameraManager::FieldOfViewFor(float aspect) {
    const float a = aspect - 1;
    if (a >= kNarrowAspectStart) {
        return kFieldOfView;
    }
    return std::min(kMaxFieldOfView, kFieldOfView + (kNarrowAspectPivot - a) * kDegreesPerAspect);
}

void GameCameraManager::Init(GamePositionManager& positions) {
    mGamePositionManger = engine::Ref<GamePositionManager>(&positions);
    engine::GameObject& panel = BoardShapes::AddObject("InGameCameraMovePanel", &GetGameObject());
    mMovePanel = &panel.GetTransform();
    // The position manager must have run its own Init first; without its centre point the panel
    // stays where it was created.
    if (const engine::Transform* centre =
            positions.GetCameraTransformPoint(InGameCameraTransformPointType::CENTER)) {
        mMovePanel->SetPosition(centre->GetPosition());
    }
    engine::GameObject& cameraObject = BoardShapes::AddObject("IngameCamera", &panel);
    mIngameCamera = &cameraObject.AddComponent<engine::Camera>();
    mIngameCamera->SetOrthographic(false);
    mIngameCamera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    mIngameCamera->SetBackgroundColor(BattleViewColors::kBoard);
    mIngameCamera->SetNearClipPlane(1);
    // The camera points stand at z -3925, so with a far plane at 7850 the plane z = 0 lies halfway
    // into the view.
    mIngameCamera->SetFarClipPlane(GamePositionManager::kCameraDistance * 2);
    mIngameCamera->SetDepth(kCameraDepth);
    // The mask has one bit per layer, so this camera draws the battle layer alone.
    mIngameCamera->SetCullingMask(1u << BoardShapes::kBattleLayer);
    mShaker = &cameraObject.AddComponent<engine::CameraShaker>();
    ApplyFieldOfView();
}

void GameCameraManager::MoveIngameCamera(const UnitBase* turnUnit) {
    if (const GamePositionManager* positions = mGamePositionManger.Get()) {
        MoveTo(positions->GetCameraTransformPoint(turnUnit));
    }
}

void GameCameraManager::MoveIngameCamera(InGameCameraTransformPointType point) {
    if (const GamePositionManager* positions = mGamePositionManger.Get()) {
        MoveTo(positions->GetCameraTransformPoint(point));
    }
}

void GameCameraManager::MoveTo(const engine::Transform* point) {
    if (!point || !mMovePanel) {
        return;
    }
    // A move still running is stopped first; otherwise two tweens would write the panel's position
    // at the same time.
    mMove.Kill();
    mMove = engine::Tweens::Move(*mMovePanel, point->GetPosition(), kMoveSeconds);
}

void GameCameraManager::PlayCameraShake(int shakeType) {
    const auto shake = CameraShakePresets::Make(static_cast<InGameCameraShakeType>(shakeType));
    // A type without a preset is ignored.
    if (shake && mShaker) {
        mShaker->Shake(*shake);
    }
}

void GameCameraManager::OnEnable() {
    SetCurrent(this);
    ApplyFieldOfView();
}

void GameCameraManager::OnDisable() {
    // Another camera may have registered itself since; its registration must survive this one's
    // disabling.
    if (GetCurrent() == this) {
        SetCurrent(nullptr);
    }
}

void GameCameraManager::LateUpdate() {
    // The window may change its shape at any frame.
    ApplyFieldOfView();
}

void GameCameraManager::ApplyFieldOfView() {
    // OnEnable can come before Init has made the camera.
    if (mIngameCamera) {
        mIngameCamera->SetFieldOfView(FieldOfViewFor(mIngameCamera->GetAspect()));
    }
}
