/*
 * Shows the objects of one group in turn, driven by a coroutine that the engine's frames advance.
 * The four Make methods all go through Play, which lets one group run at a time by means of a
 * shared flag.
 */
#include "tools/cardcapture/CardAnimationShowcase.h"

#include "battle_view/TemplateParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"

namespace {

using TemplateParts::SetShown;

constexpr float kLeadSeconds = 1;

}  // namespace

void CardAnimationShowcase::OnEnable() {
    for (const Group* group : {&_cardObj, &_chipObj, &_mcardObj}) {
        for (const auto& object : *group) {
            SetShown(object, false);
        }
    }
    SetShown(_mOffset, false);
    // Lets the next play start even if an earlier one never reached its end.
    _playing = false;
}

void CardAnimationShowcase::MakeCard() {
    Play(_cardObj, false);
}

void CardAnimationShowcase::MakeChip() {
    Play(_chipObj, false);
}

void CardAnimationShowcase::MakeMagicCard() {
    Play(_mcardObj, true);
}

void CardAnimationShowcase::MakeSampleCard() {
    Play(_mSampleObj, false);
}

void CardAnimationShowcase::Play(const Group& group, bool bShowOffset) {
    if (_playing) {
        return;
    }
    // Set before the coroutine starts, so a second call during the lead second is already turned
    // away.
    _playing = true;
    StartCoroutine(PlayGroup(group, bShowOffset));
}

// The group is taken by value because the coroutine outlives the call that started it. Three
// living objects at a wait of 6 s take 1 + 3 * 6 = 19 s.
engine::Routine CardAnimationShowcase::PlayGroup(Group group, bool bShowOffset) {
    co_await engine::WaitForSeconds{kLeadSeconds};
    if (bShowOffset) {
        SetShown(_mOffset, true);
    }
    for (const auto& object : group) {
        engine::GameObject* shown = object.Get();
        // An object destroyed in the meantime is passed over without using up a wait.
        if (!shown) {
            continue;
        }
        shown->SetActive(true);
        if (mOnShown) {
            mOnShown(*shown);
        }
        co_await engine::WaitForSeconds{_waitSec};
        SetShown(object, false);
    }
    _playing = false;
}
