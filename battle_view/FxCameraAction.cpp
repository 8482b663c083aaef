/*
 * Runs a clock from the moment the effect is enabled and fires each entry once its delay has
 * passed; enabling or closing rewinds the clock and rearms the entries.
 */
#include "battle_view/FxCameraAction.h"

#include "engine/core/Time.h"
#include "services/CameraShakePlayer.h"

void FxCameraAction::OnEnable() {
    OnClose();
}

void FxCameraAction::OnClose() {
    deltaTime = 0;
    for (FxCameraActionData& action : m_lActionList) {
        action.bCall = false;
    }
}

void FxCameraAction::Update() {
    deltaTime += engine::Time::DeltaTime();
    for (FxCameraActionData& action : m_lActionList) {
        if (action.bCall || deltaTime < action.callDelayTime) {
            continue;
        }
        // Marked before the player is looked up, so an entry that falls due while there is no
        // current player is dropped, not played late.
        action.bCall = true;
        if (CameraShakePlayer* player = CameraShakePlayer::GetCurrent()) {
            player->PlayCameraShake(static_cast<int>(action.eCameraActionType));
        }
    }
}
