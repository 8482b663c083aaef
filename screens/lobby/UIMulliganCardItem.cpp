/*
 * Draws one card of the mulligan window from the tables and reports presses through two callbacks.
 * The item never changes its mark on a press: OnClickCard reads the mark to choose a callback, and
 * the receiver is expected to answer with SetRemoveMark. SetParts must run before Init, since Init
 * writes to the parts at once.
 */
#include "screens/lobby/UIMulliganCardItem.h"

#include <string>
#include <utility>

#include "battle_view/TemplateParts.h"
#include "screens/cards/LabelParts.h"
#include "tables/GameTableManager.h"

void UIMulliganCardItem::SetParts(const Parts& parts) {
    mCardNameText = parts.cardName;
    mSpeedPanel = parts.speedPanel;
    for (int i = 0; i < kSpeedGaugeCount; ++i) {
        mAGIGaugeSlot[i] = parts.speedGauge[i];
    }
    mMagicTitlePanel = parts.magicTitlePanel;
    mDescText = parts.desc;
    mEmptyDescText = parts.emptyDesc;
    removePanel = parts.removePanel;
}

void UIMulliganCardItem::Init(const CardData& card, CardCallback onAdd, CardCallback onRemove) {
    mCardData = card;
    onCardAdded = std::move(onAdd);
    onCardRemoved = std::move(onRemove);
    // An item used again for another card must not keep the former card's mark.
    SetRemoveMark(false);
    // The card and callbacks are already stored, so presses work even when the texts cannot be
    // filled.
    if (!GameTableManager::IsInstance()) {
        return;
    }
    const GameTableManager& tables = GameTableManager::Instance();
    if (const CardWappingTable* row = tables.GetCardWappingTable(card.mIndex)) {
        LabelParts::SetText(mCardNameText, GameTableManager::GetText(row->table.name));
        // A card of any other type matches neither branch and leaves both panels as they were.
        const bool unit = row->table.type == CardType::unit;
        const bool magic = row->table.type == CardType::magic;
        if (unit) {
            TemplateParts::SetShown(mMagicTitlePanel, false);
            TemplateParts::SetShown(mSpeedPanel, true);
            for (int i = 0; i < kSpeedGaugeCount; ++i) {
                if (engine::ui::AtlasSprite* gauge = mAGIGaugeSlot[i].Get()) {
                    // Speed 3 lights slots 0 to 2 and dims 3 and 4. Speed 0 dims all five, and
                    // anything from 5 up lights them all.
                    gauge->SetAlpha(i < row->table.speed ? 1.0f : kDimGaugeAlpha);
                }
            }
        } else if (magic) {
            TemplateParts::SetShown(mMagicTitlePanel, true);
            TemplateParts::SetShown(mSpeedPanel, false);
        }
    }
    // Asked for even when the card has no row. An empty text swaps the description label for the
    // one that stands for no description.
    const std::string desc = tables.GetCardDesc(card.mIndex);
    TemplateParts::SetShown(mDescText, !desc.empty());
    TemplateParts::SetShown(mEmptyDescText, desc.empty());
    LabelParts::SetText(mDescText, desc);
}

void UIMulliganCardItem::SetRemoveMark(bool shown) {
    TemplateParts::SetShown(removePanel, shown);
}

bool UIMulliganCardItem::IsRemoveMarkShown() const {
    // Without a panel the item counts as unmarked, so each press selects. The panel's own active
    // flag is read, so a hidden parent does not make the mark look cleared.
    return removePanel && removePanel->IsActiveSelf();
}

std::string UIMulliganCardItem::GetCardName() const {
    return LabelParts::GetText(mCardNameText);
}

void UIMulliganCardItem::OnClickCard() {
    if (IsRemoveMarkShown()) {
        OnClickCancel();
    } else {
        OnClickSelect();
    }
}

void UIMulliganCardItem::OnClickSelect() {
    if (onCardAdded) {
        onCardAdded(*this, mCardData);
    }
}

void UIMulliganCardItem::OnClickCancel() {
    if (onCardRemoved) {
        onCardRemoved(*this, mCardData);
    }
}
