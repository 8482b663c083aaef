#pragma once

#include "battle_view/InGameCameraTransformPointType.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "services/CameraShakePlayer.h"

namespace engine {
class Camera;
class CameraShaker;
class Transform;
}  // namespace engine
class GamePositionManager;
class UnitBase;

// The battle camera: a perspective camera on a move panel, its field of view following the window's shape,
// its moves between the camera points, and the shake presets played on it. While it is enabled it is the
// player that the effects' shakes reach.
class GameCameraManager : public CameraShakePlayer {
public:
    static constexpr float kFieldOfView = 38;
    static constexpr float kMaxFieldOfView = 47;
    static constexpr float kMoveSeconds = 0.8f;

    // Narrower windows than 1.6 : 1 see a wider angle, up to the maximum.
    static float FieldOfViewFor(float aspect);

    // Builds the move panel and the camera under this object, at the centre camera point.
    void Init(GamePositionManager& positions);

    void MoveIngameCamera(const UnitBase* turnUnit);
    void MoveIngameCamera(InGameCameraTransformPointType point);
    void PlayCameraShake(int shakeType) override;
    engine::Camera& GetInGameStageCamera() const { return *mIngameCamera; }
    engine::CameraShaker& GetShaker() const { return *mShaker; }
    engine::Transform& GetMovePanel() const { return *mMovePanel; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void MoveTo(const engine::Transform* point);
    void ApplyFieldOfView();

    engine::Ref<GamePositionManager> mGamePositionManger;
    engine::Transform* mMovePanel = nullptr;
    engine::Camera* mIngameCamera = nullptr;
    engine::CameraShaker* mShaker = nullptr;
    engine::Tween mMove;
};
