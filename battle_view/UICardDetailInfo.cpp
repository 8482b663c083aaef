/*
 * Fills a card detail panel from one card's data. SetInfo stores the card and the preview flag and
 * redraws at once. DrawUI sets up the full card first, then looks up the table row for the name,
 * description, secondary entries and, for a unit, the gauge and stats. Units and magic cards have
 * their own panels and labels, so the card's type decides which set is filled.
 */
#include "battle_view/UICardDetailInfo.h"

#include <string>

#include "battle/BattleTables.h"
#include "battle_view/CardStatRange.h"
#include "battle_view/TemplateParts.h"
#include "battle_view/UICardInfoSecondaryClickEvent.h"
#include "battle_view/UICardInfoTooltip.h"
#include "battle_view/UICardItem3D.h"
#include "battle_view/WorldText.h"
#include "engine/core/GameObject.h"
#include "tables/FEConfiguration.h"
#include "tables/GameTableManager.h"

namespace {

using TemplateParts::SetShown;
using TemplateParts::SetText;

// The description in its label, or the empty-description label when there is none.
void ShowDescription(const engine::Ref<WorldText>& label, const engine::Ref<WorldText>& emptyLabel,
                     const std::string& description) {
    SetText(label, description);
    SetShown(label, !description.empty());
    SetShown(emptyLabel, description.empty());
}

}  // namespace

void UICardDetailInfo::SetInfo(const std::optional<CardData>& cardData, bool bPreView) {
    mCardData = cardData;
    mPreview = bPreView;
    DrawUI();
}

void UICardDetailInfo::DrawUI() {
    UICardItem3D* view = CardItem.Get();
    if (!mCardData) {
        SetShown(view, false);
        return;
    }
    if (view) {
        view->GetGameObject().SetActive(true);
        view->Init(mCardData);
        // A preview hides the stats on the card itself; the panel's ATK and HP texts below give
        // the range instead.
        if (mPreview) {
            view->DisableUnitStatPanel();
        }
    }
    const CardWappingTable* row = BattleTables::FindCard(mCardData->mIndex);
    if (!row) {
        return;
    }
    const CardTable& card = row->table;
    const bool unit = card.type == CardType::unit;
    SetShown(mUnitPanel.Get(), unit);
    SetShown(mMagicPanel.Get(), card.type == CardType::magic);
    SetText(cardNameText, BattleTables::GetText(card.name));
    const std::string description = GameTableManager::Instance().GetCardDesc(mCardData->mIndex);
    UICardInfoSecondaryClickEvent::PlaceEntries(unit ? lUnitSecondaryList : lMagicSecondaryList, *row);
    // Whatever is not a unit ends here with the magic labels; the gauge, ATK and HP are for units.
    if (!unit) {
        ShowDescription(mMagicDescText, mMagicEmptyText, description);
        return;
    }
    // The tooltip's gauge drawing is reused by lending it a block in which nothing but this
    // panel's gauge slots is set.
    UICardInfoTooltip::CardBlock gauge;
    gauge.gauge = mAGIGaugeSlot;
    UICardInfoTooltip::DrawGauge(gauge, *row);
    ShowDescription(mUnitDescText, mUnitDescEmptyText, description);
    float minRoll = 0;
    float maxRoll = 0;
    const auto& conf = GameTableManager::Instance().ContentsConf();
    // One pair of bounds serves both ATK and HP; without a contents configuration the lookup uses
    // id 0.
    GameTableManager::Instance().GetRandomMinMaxValue(conf ? conf->randomStatId : 0, minRoll, maxRoll);
    if (mPreview) {
        SetText(atkText, CardStatRange::Text(card.atk, card.atkRate, minRoll, maxRoll));
        SetText(HpText, CardStatRange::Text(card.hp, card.hpRate, minRoll, maxRoll));
    } else {
        SetText(atkText, std::to_string(mCardData->mAtk));
        SetText(HpText, std::to_string(mCardData->mHP));
    }
}
