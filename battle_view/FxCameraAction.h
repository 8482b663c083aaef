#pragma once

#include <vector>

#include "battle/InGameCameraShakeType.h"
#include "engine/core/Behaviour.h"

// Timed camera shakes of an effect template: each entry shakes the battle camera once, its delay after the
// effect is shown. A pooled effect starts over each time it is shown again.
class FxCameraAction : public engine::Behaviour {
public:
    struct FxCameraActionData {
        float callDelayTime = 0;
        InGameCameraShakeType eCameraActionType = InGameCameraShakeType::PlayerAttack;
        bool bCall = false;
    };

    std::vector<FxCameraActionData> m_lActionList;

    float GetElapsed() const { return deltaTime; }
    // The effect is closed: it starts over.
    void OnClose();

    void OnEnable() override;
    void Update() override;

private:
    float deltaTime = 0;
};
