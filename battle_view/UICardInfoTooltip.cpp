/*
 * Draws a card's tooltip and lays it out over the following two frames. Init stores the card and
 * slot, makes sure the entries' built positions are recorded, and calls DrawUI, which hides the
 * name and the entry list, fills them and starts updatePostion. That routine shows the name after
 * one frame and the list after two, then picks the side and fits the content to the camera's view.
 * Disabling the object stops the routine, and the next Init starts it again.
 */
#include "battle_view/UICardInfoTooltip.h"

#include <string>

#include "battle/BattleTables.h"
#include "battle/PlayerInfo.h"
#include "battle_view/ChipTooltipPlacement.h"
#include "battle_view/TemplateParts.h"
#include "battle_view/TooltipViewFit.h"
#include "battle_view/UICardInfoSecondaryTooltip.h"
#include "battle_view/UICardItem3D.h"
#include "battle_view/WorldText.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "tables/GameTableManager.h"

namespace {

using TemplateParts::SetShown;

// Where the entry list stands beside the card, in tooltip units.
constexpr float kEntriesOffset = 265;
// The serial of a card made only to be shown.
constexpr std::int64_t kDisplayOnlySerial = 99999;

// The live cost and stats are written last, so they stand over whatever Init drew from the card
// data.
void ShowLiveCard(UICardItem3D& view, const RuntimeCard& card) {
    view.GetGameObject().SetActive(true);
    view.Init(card.cardData);
    view.SetCostText(card.GetStatManager().GetCost());
    view.SetStatText(card.GetStatManager());
}

}  // namespace

void UICardInfoTooltip::Start() {
    // Init calls this method too, so the positions exist before its first draw. The flag keeps a
    // later call from recording positions again.
    if (mPositionsRecorded) {
        return;
    }
    mPositionsRecorded = true;
    mTooltipTitlePostion.clear();
    for (const auto& entry : mUICardInfoSecondaryTooltipList) {
        // An empty entry still adds a zero position, because DrawUI matches positions to entries
        // by index.
        mTooltipTitlePostion.push_back(entry ? entry->GetTransform().GetLocalPosition() : engine::Vector3{});
    }
}

void UICardInfoTooltip::OnDisable() {
    StopAllCoroutines();
}

void UICardInfoTooltip::Init(const RuntimeCardPtr& sCard, std::int32_t Slot) {
    mCard = sCard;
    mSlot = Slot;
    Start();
    DrawUI();
}

void UICardInfoTooltip::SetPivot(EntryPivot pivot) {
    // The side chosen here lasts only while the slot is 0 or lower; for a higher slot
    // updatePostion picks the side again after each draw.
    mPivot = pivot;
    LayOutEntries();
}

void UICardInfoTooltip::DrawGauge(const CardBlock& block, const CardWappingTable& row) {
    for (std::size_t i = 0; i < block.gauge.size(); ++i) {
        if (engine::SpriteRenderer* sprite = block.gauge[i].Get()) {
            engine::Color color = sprite->GetColor();
            // With a speed of 3 and five sprites, sprites 0 to 2 are fully opaque and 3 and 4 are
            // dimmed. A speed of 0 dims them all.
            color.a = static_cast<std::int64_t>(i) < row.table.speed ? 1.0f : kGaugeDimAlpha;
            sprite->SetColor(color);
        }
    }
    const bool unit = row.table.type == CardType::unit;
    // Any other card type leaves both panels as they are.
    if (unit || row.table.type == CardType::magic) {
        SetShown(block.magicTitlePanel, !unit);
        SetShown(block.speedPanel, unit);
    }
}

void UICardInfoTooltip::DrawUI() {
    SetShown(mCardInfoSecondaryTooltipListPanel, false);
    SetShown(mNamePanel, false);
    for (std::size_t k = 0; k < mUICardInfoSecondaryTooltipList.size(); ++k) {
        if (UICardInfoSecondaryTooltip* entry = mUICardInfoSecondaryTooltipList[k].Get()) {
            if (k < mTooltipTitlePostion.size()) {
                // Each entry goes back to its built position and is switched off, so only the
                // entries this card fills come on again.
                entry->GetTransform().SetLocalPosition(mTooltipTitlePostion[k]);
            }
            entry->GetGameObject().SetActive(false);
        }
    }
    const CardWappingTable* row = mCard ? BattleTables::FindCard(mCard->cardIndex) : nullptr;
    if (row) {
        if (UICardItem3D* view = mMain.card.Get(); view && mCard->cardData) {
            ShowLiveCard(*view, *mCard);
        }
        if (WorldText* name = mMain.name.Get()) {
            name->SetText(BattleTables::GetText(row->table.name));
        }
        DrawGauge(mMain, *row);
        const std::string description = GameTableManager::Instance().GetCardDesc(mCard->cardIndex);
        const auto& entries = mUICardInfoSecondaryTooltipList;
        UICardInfoSecondaryTooltip* first = entries.empty() ? nullptr : entries.front().Get();
        const bool nameIsFirstEntry = first && mNamePanel.Get() == &first->GetGameObject();
        // When the first entry's own object is the name panel it is drawn even without a
        // description; otherwise an empty description leaves it hidden.
        if (first && (nameIsFirstEntry || !description.empty())) {
            first->Init(mCard.get(), true, description, 0);
        }
        // Entry 0 belongs to the description, so keyword i goes to entry i + 1. Four entries thus
        // hold three keywords at most, and further ones are dropped.
        for (std::size_t i = 0; i < row->lSubTooltipInfoList.size() && i + 1 < entries.size(); ++i) {
            if (UICardInfoSecondaryTooltip* entry = entries[i + 1].Get()) {
                entry->Init(mCard.get(), false, "", row->lSubTooltipInfoList[i]);
            }
        }
        DrawSummonedCard(*row);
    }
    if (mCardInfoSecondaryTooltipListPanel) {
        // A layout still waiting from the previous draw would otherwise show the name or list too
        // early for this one.
        StopAllCoroutines();
        StartCoroutine(updatePostion());
    } else {
        // Without a list panel no routine runs, so the name has to be shown at once.
        SetShown(mNamePanel, true);
    }
}

void UICardInfoTooltip::DrawSummonedCard(const CardWappingTable& row) {
    // Hiding the panel first keeps the previous card's summon from staying up when this card has
    // none.
    SetShown(mSecondaryCardPanel, false);
    const CardWappingTable* summoned =
        row.lSubCardInfoList.empty() ? nullptr : BattleTables::FindCard(row.lSubCardInfoList.front());
    if (!summoned || !mSecondaryCardPanel) {
        return;
    }
    SetShown(mSecondaryCardPanel, true);
    CardData shown;
    shown.mCardSN = kDisplayOnlySerial;
    shown.mIndex = summoned->table.index;
    shown.mAtk = summoned->table.atk;
    shown.mHP = summoned->table.hp;
    // mCard needs no test here, since DrawUI gets this far only after finding a row for it. The
    // owner can be missing, and the summoned card then gets instance id 0.
    const auto owner = mCard->GetOwnerPlayer();
    mSummonedCard = RuntimeCard::Create();
    mSummonedCard->SetInfo(shown, owner ? owner->currentCardInstanceId : 0, owner);
    if (UICardItem3D* view = mSecondary.card.Get()) {
        ShowLiveCard(*view, *mSummonedCard);
    }
    if (WorldText* name = mSecondary.name.Get()) {
        name->SetText(BattleTables::GetText(summoned->table.name));
    }
    DrawGauge(mSecondary, *summoned);
}

engine::Routine UICardInfoTooltip::updatePostion() {
    co_await engine::NextFrame{};
    SetShown(mNamePanel, true);
    co_await engine::NextFrame{};
    SetShown(mCardInfoSecondaryTooltipListPanel, true);
    if (mSlot > 0) {
        // Entries that open leftward need the Right pivot. For a slot of 0 or lower the pivot last
        // set is kept.
        mPivot = ChipTooltipPlacement::EntriesOpenLeftward(mSlot) ? EntryPivot::Right : EntryPivot::Left;
    }
    LayOutEntries();
    // A narrow window has no room for the card and its entries side by side at full size.
    engine::GameObject* content = mContent.Get();
    const engine::Camera* camera = mViewCamera.Get();
    if (content && camera) {
        // Fitting comes last, when the list is shown and already stands on its final side.
        TooltipViewFit::Fit(content->GetTransform(), mContentScale, *camera);
    }
}

void UICardInfoTooltip::LayOutEntries() {
    if (engine::GameObject* list = mCardInfoSecondaryTooltipListPanel.Get()) {
        engine::Vector3 place = list->GetTransform().GetLocalPosition();
        // The Left pivot puts the list at x 265 and the Right pivot at -265; y and z keep their
        // values.
        place.x = mPivot == EntryPivot::Left ? kEntriesOffset : -kEntriesOffset;
        list->GetTransform().SetLocalPosition(place);
    }
}
