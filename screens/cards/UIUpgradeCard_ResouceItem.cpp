/*
 * Fills or empties one slot from a card serial, keeping a single card view that is built once and
 * then reused or hidden.
 */
#include "screens/cards/UIUpgradeCard_ResouceItem.h"

#include "screens/cards/UpgradeCardView.h"
#include "shell/UserManager.h"

void UIUpgradeCard_ResouceItem::SetInfo(int64_t cardSN, SlotCallback onRemoved) {
    const auto card = UserManager::Instance().mUserData.mUserCards.GetData(cardSN);
    // A serial not found among the player's cards is stored as 0, so IsEmpty() agrees with the
    // hidden view.
    mResourceCardSN = card ? cardSN : 0;
    onCardRemoved = std::move(onRemoved);
    if (card && !cardItem)
        cardItem = UpgradeCardView::BuildUnder(cardHolder.Get());
    if (UICardItem3D* view = cardItem.Get()) {
        view->GetGameObject().SetActive(card != nullptr);
        if (card)
            view->Init(*card);
    }
}

void UIUpgradeCard_ResouceItem::SetGlow(bool lit) {
    if (engine::GameObject* glow = glowObject.Get())
        glow->SetActive(lit);
}

void UIUpgradeCard_ResouceItem::OnClickRemove() {
    if (onCardRemoved)
        onCardRemoved(mSlotKey);
}
