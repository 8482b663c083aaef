/*
 * Fills the keyword and summon entries of a card and opens the matching view while an entry is
 * hovered or pressed. PlaceEntries hands the entries out from a card's table row, and Init stores
 * in each the tooltip and summon index it stands for. SetState later reads those two: a summon
 * index of 1 or more opens the summoned card, anything lower the keyword's explanation. The
 * summoned card is drawn from its table values, with no live card behind it.
 */
#include "battle_view/UICardInfoSecondaryClickEvent.h"

#include <string>

#include "battle/BattleTables.h"
#include "battle_view/UICardInfoSecondaryTooltip.h"
#include "battle_view/UICardItem3D.h"
#include "battle_view/WorldText.h"
#include "engine/core/GameObject.h"
#include "tables/CardInfoTooltipTable.h"
#include "tables/GameTableManager.h"

namespace {

// The serial of a card made only to be shown.
constexpr std::int64_t kDisplayOnlySerial = 99999;

}  // namespace

void UICardInfoSecondarySummonTooltip::Init(std::int64_t cardIndex) {
    mCardIndex = cardIndex;
    const CardWappingTable* row = BattleTables::FindCard(cardIndex);
    if (!row) {
        return;
    }
    GetGameObject().SetActive(true);
    if (UICardItem3D* view = mSecondary.card.Get()) {
        CardData shown;
        shown.mCardSN = kDisplayOnlySerial;
        shown.mIndex = cardIndex;
        shown.mAtk = row->table.atk;
        shown.mHP = row->table.hp;
        view->Init(shown);
    }
    if (WorldText* description = mSecondaryCardDescText.Get()) {
        description->SetText(GameTableManager::Instance().GetCardDesc(cardIndex));
    }
    if (WorldText* name = mSecondary.name.Get()) {
        name->SetText(BattleTables::GetText(row->table.name));
    }
    UICardInfoTooltip::DrawGauge(mSecondary, *row);
}

void UICardInfoSecondaryClickEvent::PlaceEntries(
    const std::vector<engine::Ref<UICardInfoSecondaryClickEvent>>& entries, const CardWappingTable& row) {
    const auto& keywords = row.lSubTooltipInfoList;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (UICardInfoSecondaryClickEvent* entry = entries[k].Get()) {
            entry->GetGameObject().SetActive(k < keywords.size());
            if (k < keywords.size()) {
                // The 0 clears a summon index left from an earlier card; otherwise SetState would
                // go on treating this keyword entry as a summon.
                entry->Init(keywords[k], 0);
            }
        }
    }
    // Both lists are tested before their first elements are read, and a keyword index below 1
    // counts as no keyword.
    const bool summons = !row.lSubCardInfoList.empty() && !row.lSubCardInfoKeywordList.empty() &&
                         row.lSubCardInfoKeywordList.front() >= 1;
    // The summon takes the first entry after the keywords. With 3 keywords and 4 entries that is
    // entry 3; with 4 keywords there is no room and the summon is left out.
    if (summons && keywords.size() < entries.size()) {
        if (UICardInfoSecondaryClickEvent* entry = entries[keywords.size()].Get()) {
            entry->GetGameObject().SetActive(true);
            entry->Init(row.lSubCardInfoKeywordList.front(), row.lSubCardInfoList.front());
        }
    }
}

void UICardInfoSecondaryClickEvent::Init(std::int32_t tooltipIndex, std::int64_t summonCardIndex) {
    mTooltipIndex = tooltipIndex;
    mSummonCardIndex = summonCardIndex;
    const auto row = GameTableManager::GetNullableData<CardInfoTooltipTable>(tooltipIndex);
    if (WorldText* title = mTitleText.Get()) {
        // Without a table row or a bound keyword view the title is set to empty text, so a reused
        // entry doesn't keep its old one.
        title->SetText(row && CardInfoSecondaryTooltip ? GameTableManager::GetText(row->name)
                                                       : std::string());
    }
}

void UICardInfoSecondaryClickEvent::HideViews() {
    if (UICardInfoSecondarySummonTooltip* summon = CardInfoSecondarySummonTooltip.Get()) {
        summon->GetGameObject().SetActive(false);
    }
    if (UICardInfoSecondaryTooltip* keyword = CardInfoSecondaryTooltip.Get()) {
        keyword->GetGameObject().SetActive(false);
    }
}

void UICardInfoSecondaryClickEvent::SetState(ButtonState state, bool /*immediate*/) {
    // Disabled neither opens nor closes anything, so a view that is open at that moment stays
    // open. Past this point a state that is not open can only be Normal.
    if (state == ButtonState::Disabled) {
        return;
    }
    const bool open = state == ButtonState::Hover || state == ButtonState::Pressed;
    if (mSummonCardIndex >= 1) {
        if (UICardInfoSecondarySummonTooltip* summon = CardInfoSecondarySummonTooltip.Get(); open && summon) {
            summon->Init(mSummonCardIndex);
        } else if (!open) {
            HideViews();
        }
        return;
    }
    UICardInfoSecondaryTooltip* keyword = CardInfoSecondaryTooltip.Get();
    // A keyword without a table row has nothing to explain, so its entry ignores every state.
    if (!keyword || !GameTableManager::GetNullableData<CardInfoTooltipTable>(mTooltipIndex)) {
        return;
    }
    if (open) {
        // The null card is fine here: with bMain false, Init takes its text from the table and
        // doesn't read the card.
        keyword->Init(nullptr, false, "", mTooltipIndex);
    } else {
        HideViews();
    }
}
