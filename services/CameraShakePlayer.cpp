#include "services/CameraShakePlayer.h"

#include "engine/core/Ref.h"

namespace {

// A handle, so a destroyed battle camera reads as none.
engine::Ref<CameraShakePlayer> sCurrent;

}  // namespace

CameraShakePlayer* CameraShakePlayer::GetCurrent() {
    return sCurrent.Get();
}

void CameraShakePlayer::SetCurrent(CameraShakePlayer* player) {
    sCurrent = engine::Ref<CameraShakePlayer>(player);
}
