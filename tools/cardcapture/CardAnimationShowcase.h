#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

// The card animation showcase for recording: each group of objects (unit cards, chips, magic cards, sample
// sides) is shown one object at a time, each for the wait, after a second's lead.
class CardAnimationShowcase : public engine::Behaviour {
public:
    using Group = std::vector<engine::Ref<engine::GameObject>>;
    // Called as each object is shown.
    using ShownCallback = std::function<void(engine::GameObject& object)>;

    float _waitSec = 6;
    Group _cardObj;
    Group _chipObj;
    Group _mcardObj;
    Group _mSampleObj;
    // Shown under the magic cards while they play.
    engine::Ref<engine::GameObject> _mOffset;

    void SetShownCallback(ShownCallback callback) { mOnShown = std::move(callback); }

    // Each starts its group unless one is already playing.
    void MakeCard();
    void MakeChip();
    void MakeMagicCard();
    void MakeSampleCard();
    bool IsPlaying() const { return _playing; }

    // Every object starts hidden, each time the showcase is shown.
    void OnEnable() override;

private:
    void Play(const Group& group, bool bShowOffset);
    engine::Routine PlayGroup(Group group, bool bShowOffset);

    ShownCallback mOnShown;
    bool _playing = false;
};
