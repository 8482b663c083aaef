/*
 * Places a floating text at the spot where the player can currently see the card it concerns. It
 * tries the board unit, then the hand view, then the owner's side, and plays the text once at the
 * first one found. The screen is held by reference and has to outlive this object, while the text
 * manager is checked on each call.
 */
#include "battle_view/BattleFeedbackView.h"

#include "battle/BoardUnitBase.h"
#include "battle/PlayerInfo.h"
#include "battle/RuntimeCard.h"
#include "battle_view/BattleScreen.h"
#include "battle_view/BattleSideView.h"
#include "battle_view/HandCardView.h"
#include "battle_view/HandZoneView.h"
#include "battle_view/UIFXStageTextManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

BattleFeedbackView::BattleFeedbackView(const BattleScreen& screen, UIFXStageTextManager& texts)
    : mScreen(screen), mTexts(&texts) {}

void BattleFeedbackView::ShowStageTextEffect(UIFXAnimationType type, const std::string& text,
                                             const RuntimeCard& card) {
    UIFXStageTextManager* texts = mTexts.Get();
    const auto owner = card.GetOwnerPlayer();
    if (!texts || !owner) {
        return;
    }
    if (const BoardUnitBase* unit = card.ownerUnit.Get()) {
        texts->PlayTextAnimation(type, text, unit->GetTransform().GetPosition());
        return;
    }
    const HandZoneView* hand = mScreen.HandView(owner->isMyteam);
    for (const HandCardView* view : hand ? hand->Cards() : std::vector<HandCardView*>{}) {
        // Matches by instanceId and not by cardIndex, which copies of one card would share.
        if (view->GetCard() && view->GetCard()->instanceId == card.instanceId) {
            texts->PlayTextAnimation(type, text, view->GetTransform().GetPosition());
            return;
        }
    }
    // Reached when the card has neither a unit nor a hand view, as for a card still in the deck.
    // Without a side view nothing is shown.
    if (const BattleSideView* side = mScreen.SideView(owner->isMyteam)) {
        texts->PlayTextAnimation(type, text, side->GetTransform().GetPosition());
    }
}
