/*
 * Shows one card from a battle log entry in the popup's grid. SetInfo copies the entry into a card
 * of its own and draws it, taking cost, type and grade from the card table. Clicks pass the slot
 * number to the handler, and select events make the cell compare its slot with the popup's choice
 * again.
 */
#include "screens/cards/UIScrollItemDeckInfoPopupSlot.h"

#include <string>
#include <utility>

#include "battle_view/TemplateParts.h"
#include "battle_view/UICardIcons.h"
#include "screens/cards/UIWindowDeckInfoPopup.h"
#include "shell/UIUtils.h"
#include "tables/GameTableManager.h"

using GameCore::Utils::UIUtils;
using TemplateParts::SetShown;

void UIScrollItemDeckInfoPopupSlot::SetInfo(UIWindowDeckInfoPopup* popup, int nSlot,
                                            const BattleLogCardData& entry,
                                            std::function<void(int)> callClick) {
    mUIWindowBattleLogUserInfoPopup = popup;
    onSelectSlot = std::move(callClick);
    mCardSlot = nSlot;
    // Clears what an earlier entry left behind. Only index, ATK and HP are then filled, so the
    // stats shown are those of the entry, not of a card the player owns.
    mCardData = {};
    mCardData.mIndex = entry.mIndex;
    mCardData.mAtk = entry.mAtk;
    mCardData.mHP = entry.mHP;
    DrawUI();
}

void UIScrollItemDeckInfoPopupSlot::DrawUI() {
    if (UICardItem2D_Icon* icon = mCardItem.Get())
        icon->Init(mCardData);
    if (const CardWappingTable* row = GameTableManager::Instance().GetCardWappingTable(mCardData.mIndex)) {
        if (engine::ui::Label* cost = manaCostText.Get())
            cost->SetText(std::to_string(row->table.cost));
        const bool unit = row->table.type == CardType::unit;
        // Set for both kinds, so the panel comes back when a cell that showed a magic card is
        // given a unit. For other types the stat labels keep their old text, hidden with the
        // panel.
        SetShown(unitStatPanel, unit);
        if (unit) {
            if (engine::ui::Label* atk = atkText.Get())
                atk->SetText(std::to_string(mCardData.mAtk));
            if (engine::ui::Label* hp = hpText.Get())
                hp->SetText(std::to_string(mCardData.mHP));
        }
        if (engine::ui::AtlasSprite* frame = frameBG.Get())
            frame->SetColor(UIUtils::GetCardGradeFrameColor(row->table.grade));
    }
    // Outside the table check, so the mark is right even for a card without a row.
    DrawSelect();
}

void UIScrollItemDeckInfoPopupSlot::DrawSelect() {
    const UIWindowDeckInfoPopup* popup = mUIWindowBattleLogUserInfoPopup.Get();
    SetShown(selectUI, popup && popup->GetSelectSlot() == mCardSlot);
}

void UIScrollItemDeckInfoPopupSlot::OnClickSlot() {
    if (onSelectSlot)
        onSelectSlot(mCardSlot);
}

void UIScrollItemDeckInfoPopupSlot::OnEnable() {
    // Subscribed only while enabled. The redraw reads the popup's current slot, which must
    // therefore be updated before the event is sent.
    mSelectSlot = UIEvent::AddEvent<EventSelectSlot>([this](const IEvent*) { DrawSelect(); });
}

void UIScrollItemDeckInfoPopupSlot::OnDisable() {
    UIEvent::RemoveEvent<EventSelectSlot>(mSelectSlot);
}
