/*
 * Deals a card face down, lights its grade's glow after a short delay and plays the opening turn
 * on the first tap. SetInfo resets all of this, so an item can be dealt again.
 */
#include "screens/cards/UICardGachaOpenEffectItem.h"

#include <cstddef>

#include "battle_view/TemplateParts.h"
#include "battle_view/UICardItem3D.h"
#include "tables/GameTableManager.h"

namespace {

const CardWappingTable* RowOf(const std::optional<CardData>& card) {
    return card ? GameTableManager::Instance().GetCardWappingTable(card->mIndex) : nullptr;
}

}  // namespace

void UICardGachaOpenEffectItem::Awake() {
    RegisterMessage(kShowAura, [this] { ShowAura(); });
}

void UICardGachaOpenEffectItem::SetInfo(const CardData& gachaCard) {
    bOpen = false;
    mCardData = gachaCard;
    if (UICardItem3D* view = mCardItem.Get())
        view->Init(mCardData);
    for (const auto& glow : lGradeGlow)
        TemplateParts::SetShown(glow, false);
    // Drops a glow still pending from an earlier deal before scheduling the new one.
    CancelInvoke(kShowAura);
    Invoke(kShowAura, kAuraDelaySeconds);
}

void UICardGachaOpenEffectItem::ShowAura() {
    const CardWappingTable* row = RowOf(mCardData);
    // The grade is the index itself: with four glows, grades 0 to 3 light one and others none.
    if (row && row->table.grade >= 0 && static_cast<std::size_t>(row->table.grade) < lGradeGlow.size())
        TemplateParts::SetShown(lGradeGlow[static_cast<std::size_t>(row->table.grade)], true);
}

void UICardGachaOpenEffectItem::OnClickOpen() {
    if (bOpen)
        return;
    // Stays set until the next SetInfo, so later taps or skip() do nothing.
    bOpen = true;
    const CardWappingTable* row = RowOf(mCardData);
    if (engine::Animator* animator = mAnimator.Get())
        animator->SetTrigger(row && row->table.grade >= kRareGrade ? kRareOpenTrigger : kOpenTrigger);
}
