/*
 * Shows a deck's pile and plays its opening; the sound and the animator trigger go together, so
 * without an animator neither happens.
 */
#include "battle_view/UICardDeckZone.h"

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "services/SoundManager.h"

void UICardDeckZone::RunStartAni() {
    engine::Animator* animator = mDeckAction.Get();
    if (!animator) {
        return;
    }
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->PlaySound(kStartSound, false);
    }
    animator->SetTrigger("_CardBoxPlay");
}

void UICardDeckZone::SetCardDeckCount(std::int32_t cardDeckCount) {
    for (std::size_t k = 0; k < mDeckCardList.size(); ++k) {
        if (engine::GameObject* card = mDeckCardList[k].Get()) {
            // A count of 0 or less hides the whole pile; one above its size shows it all.
            card->SetActive(static_cast<std::int32_t>(k) < cardDeckCount);
        }
    }
}
