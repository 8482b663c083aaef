#pragma once

#include "engine/core/Behaviour.h"

// Animation-event receiver on animated effect parts: each message brings out an effect by its id, from its
// pool or as a new copy, left where the effect manager puts it or attached to this part.
class AniEvent : public engine::Behaviour {
public:
    void Awake() override;

    void ShowEffect(int index);
    // Under this part, turned as it is.
    void ShowEffectAttachParent(int index);
    // Under this part, turned as it is and at its scale.
    void ShowEffectAttachParentScale(int index);

private:
    engine::GameObject* AttachEffect(int index);
};
