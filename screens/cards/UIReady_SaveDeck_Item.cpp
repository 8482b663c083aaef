/*
 * Draws a saved deck's name, counts, cost curve and completeness, and hands clicks to its owner.
 * SetInfo keeps the deck and callback, DrawUI counts the cards, and DrawCounts stores the total
 * that SelectUI later compares with the card limit. The selection marks are separate from the
 * completeness marks: drawing leaves them alone, and SelectUI and HideSelectMarks switch them. The
 * deck holds only serials, so both the counts and the deck popup look the cards up among those the
 * player owns.
 */
#include "screens/cards/UIReady_SaveDeck_Item.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle_view/TemplateParts.h"
#include "foundation/Text.h"
#include "screens/cards/LabelParts.h"
#include "screens/cards/TableConfigurations.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "ui/UIInfoDeckInfoPopupData.h"
#include "ui/UIManager.h"
#include "ui/UIWindowToastBase.h"

using GameCore::Utils::Text;

namespace {

constexpr const char* kDeckInfoPopup = "UIWindowDeckInfoPopup";

// 3 of 30 gives 0.1, and a limit of 0 gives 0 instead of a division by zero. The result is not
// capped: 33 of 30 gives 1.1.
float Share(int count, int maxCard) {
    return count > 0 && maxCard > 0 ? static_cast<float>(count) / static_cast<float>(maxCard) : 0.0f;
}

void SetBar(const engine::Ref<engine::ui::ProgressBar>& bar, float value) {
    if (engine::ui::ProgressBar* found = bar.Get()) {
        found->SetValue(value);
    }
}

}  // namespace

void UIReady_SaveDeck_Item::SetParts(const Parts& parts) {
    mViewParts = parts;
    mDeckNameText = parts.deckName;
    mDeckSlotNumberText = parts.slotNumber;
    mUnitCountText = parts.unitCount;
    mMagicCountText = parts.magicCount;
    mTotalCountText = parts.totalCount;
    mSelectCompleteImagePanel = parts.selectComplete;
    mSelectNoCompleteImagePanel = parts.selectNoComplete;
    mCompleteImagePanel = parts.complete;
    mNoCompleteImagePanel = parts.noComplete;
    mUnitSlider = parts.unitSlider;
    mMagicSlider = parts.magicSlider;
    for (int cost = 0; cost < kCostBarCount; ++cost) {
        mCostSliders[cost] = parts.costBars[cost];
    }
}

void UIReady_SaveDeck_Item::SetInfo(std::shared_ptr<const UserCardDeckData> deck, SelectCallback onSelect) {
    mUserCardDeckData = std::move(deck);
    mOnSelect = std::move(onSelect);
    DrawUI();
}

void UIReady_SaveDeck_Item::DrawUI() {
    // Without a deck the labels and the stored total stay as they are.
    if (!mUserCardDeckData) {
        return;
    }
    const UserCardDeckData& deck = *mUserCardDeckData;
    LabelParts::SetText(mDeckNameText,
                        deck.mDeckName.empty()
                            ? Text::Format(GameTableManager::GetText(kUnnamedDeckText), deck.mDeckKey)
                            : deck.mDeckName);
    LabelParts::SetText(mDeckSlotNumberText,
                        Text::Format(GameTableManager::GetText(kSlotNumberText), deck.mDeckKey));

    // Only owned cards with a card row count; a cost outside the curve counts in its nearest bar.
    std::array<int, kCostBarCount> perCost{};
    int units = 0;
    int magics = 0;
    const CardDatas& owned = UserManager::Instance().mUserData.mUserCards;
    for (const int64_t serial : deck.mDeckCardList) {
        const CardDatas::RecordPtr card = owned.GetData(serial);
        // The table manager is asked only when the card is owned and the manager exists; otherwise
        // the row is null and the card is skipped.
        const CardWappingTable* row = card && GameTableManager::IsInstance()
                                          ? GameTableManager::Instance().GetCardWappingTable(card->mIndex)
                                          : nullptr;
        if (!row) {
            continue;
        }
        // A card of any other type still adds to the cost curve below, but not to the unit, magic
        // or total counts.
        if (row->table.type == CardType::unit) {
            ++units;
        } else if (row->table.type == CardType::magic) {
            ++magics;
        }
        ++perCost[std::clamp<int>(row->table.cost, 0, kCostBarCount - 1)];
    }
    // The fullest bar sets the scale for the whole curve: with counts 2, 5 and 1, each bar is
    // given 5 as its maximum. A deck with no counted cards gives 0.
    const int maxCount = *std::max_element(perCost.begin(), perCost.end());
    for (int cost = 0; cost < kCostBarCount; ++cost) {
        if (UICardCostProgress* bar = mCostSliders[cost].Get()) {
            bar->SetInfo(perCost[cost], maxCount);
        }
    }
    DrawCounts(units, magics, SystemConfiguration().maxCard);
}

void UIReady_SaveDeck_Item::DrawCounts(int units, int magics, int maxCard) {
    LabelParts::SetText(mUnitCountText, Text::Format(GameTableManager::GetText(kUnitCountText), units));
    LabelParts::SetText(mMagicCountText, Text::Format(GameTableManager::GetText(kMagicCountText), magics));
    // Both bars measure against the full deck size, not the current total: 12 units and 6 magics
    // with a limit of 30 give 0.4 and 0.2.
    SetBar(mUnitSlider, Share(units, maxCard));
    SetBar(mMagicSlider, Share(magics, maxCard));
    mTotalCardCount = units + magics;
    // Reaching the limit is enough: with a limit of 30, totals of 30 and 31 are complete and 29 is
    // not. SelectUI must keep the same test, or the two kinds of mark would disagree.
    const bool complete = mTotalCardCount >= maxCard;
    LabelParts::SetText(mTotalCountText,
                        Text::Format(GameTableManager::GetText(kTotalCountText), mTotalCardCount, maxCard));
    if (engine::ui::Label* total = mTotalCountText.Get()) {
        total->SetColor(complete ? kCompleteColor : kIncompleteColor);
    }
    TemplateParts::SetShown(mCompleteImagePanel, complete);
    TemplateParts::SetShown(mNoCompleteImagePanel, !complete);
}

// Shows one of the two selection marks and returns the completeness, which the deck list passes on
// to the start button.
bool UIReady_SaveDeck_Item::SelectUI() {
    const bool complete = mTotalCardCount >= SystemConfiguration().maxCard;
    TemplateParts::SetShown(mSelectCompleteImagePanel, complete);
    TemplateParts::SetShown(mSelectNoCompleteImagePanel, !complete);
    return complete;
}

void UIReady_SaveDeck_Item::HideSelectMarks() {
    TemplateParts::SetShown(mSelectCompleteImagePanel, false);
    TemplateParts::SetShown(mSelectNoCompleteImagePanel, false);
}

bool UIReady_SaveDeck_Item::IsSelectMarkShown() const {
    const auto shown = [](const engine::Ref<engine::GameObject>& mark) {
        return mark && mark->IsActiveSelf();
    };
    // Either mark means the cell is selected; a part the template lacks counts as not shown.
    return shown(mSelectCompleteImagePanel) || shown(mSelectNoCompleteImagePanel);
}

bool UIReady_SaveDeck_Item::IsCompleteMarkShown() const {
    return mCompleteImagePanel && mCompleteImagePanel->IsActiveSelf();
}

const UICardCostProgress* UIReady_SaveDeck_Item::GetCostBar(int cost) const {
    // Null both for a cost outside the curve and for a bar that is not set, so callers must test
    // the result.
    return cost >= 0 && cost < kCostBarCount ? mCostSliders[cost].Get() : nullptr;
}

std::string UIReady_SaveDeck_Item::GetText(const engine::Ref<engine::ui::Label>& label) const {
    return LabelParts::GetText(label);
}

void UIReady_SaveDeck_Item::OnClickSelect() {
    if (mOnSelect) {
        // Passes the cell itself along with the key, so the owner can mark it without searching
        // the pool.
        mOnSelect(*this, GetDeckKey());
    }
}

void UIReady_SaveDeck_Item::OnClickDeckInfo() {
    if (!mUserCardDeckData) {
        return;
    }
    // Tests the raw serial list, so a deck whose cards are all unowned still goes on to the popup.
    if (mUserCardDeckData->mDeckCardList.empty()) {
        UIWindowToast::Open(GameTableManager::GetText(kEmptyDeckToastText), kEmptyDeckToastSeconds);
        return;
    }
    const UserManager& user = UserManager::Instance();
    auto record = std::make_unique<UIInfoDeckInfoPopupData>();
    record->mUserTierPoint = static_cast<int16_t>(user.GetArenaPoint(false));
    UserDeckInfoData& info = record->mUserDeckInfoData;
    info.mName = user.GetUserName();
    info.mTierPoint = static_cast<int16_t>(user.GetArenaPoint(false));
    info.mUserKey = user.GetUserKey();
    // Read back from the label instead of the record, so an unnamed deck carries the text DrawUI
    // made for it.
    info.mDeckName = LabelParts::GetText(mDeckNameText);
    info.mShowName = false;
    for (const int64_t serial : mUserCardDeckData->mDeckCardList) {
        // Serials the player does not own are left out, so the popup may get fewer cards than the
        // deck lists.
        if (const CardDatas::RecordPtr card = user.mUserData.mUserCards.GetData(serial)) {
            info.lCardDatas.push_back({card->mIndex, card->mAtk, card->mHP});
        }
    }
    UIManager::Instance().OpenModalWindow(kDeckInfoPopup, std::move(record));
}
