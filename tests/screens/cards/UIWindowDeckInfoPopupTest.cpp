/*
 * Opens the deck info popup on hand-made deck records and checks the order of its card list, its
 * heading, and how a tapped slot drives the detail panel and the select mark. OpenDeck wraps a
 * deck in the popup's record, and the tests then read the sorted list or, after a few frames, the
 * slots built from it. Slot numbers start at 0.
 */
#include "screens/cards/UIWindowDeckInfoPopup.h"

#include <gtest/gtest.h>

#include "battle_view/UICardDetailInfo.h"
#include "screens/cards/UIScrollItemDeckInfoPopupSlot.h"
#include "tests/screens/cards/CardShopFixture.h"
#include "ui/UIInfoDeckInfoPopupData.h"

namespace {

class UIWindowDeckInfoPopupTest : public cardshoptest::CardShopFixture {
protected:
    // The deck is taken by value and moved on, so the caller's copy stays usable and can be
    // changed and opened again.
    static UIWindowDeckInfoPopup* OpenDeck(UserDeckInfoData deck, int16_t tierPoint = 0) {
        auto info = std::make_unique<UIInfoDeckInfoPopupData>();
        info->mUserTierPoint = tierPoint;
        info->mUserDeckInfoData = std::move(deck);
        return Open<UIWindowDeckInfoPopup>(std::move(info));
    }

    static std::vector<int64_t> Indices(const std::vector<BattleLogCardData>& cards) {
        std::vector<int64_t> indices;
        for (const BattleLogCardData& card : cards)
            indices.push_back(card.mIndex);
        return indices;
    }

    // Inactive slots are left out, so the result holds the slots a player would see.
    static std::vector<UIScrollItemDeckInfoPopupSlot*> ShownSlots(UIWindowDeckInfoPopup& popup) {
        std::vector<UIScrollItemDeckInfoPopupSlot*> slots;
        for (auto* slot : popup.GetGameObject().GetComponentsInChildren<UIScrollItemDeckInfoPopupSlot>())
            if (slot->GetGameObject().IsActiveInHierarchy())
                slots.push_back(slot);
        return slots;
    }
};

TEST_F(UIWindowDeckInfoPopupTest, CardsListByCostThenGradeDownThenIndexThenStatsDownWithUnknownCardsLast) {
    UserDeckInfoData deck;
    deck.mDeckName = "Mine";
    // 2002 and 2003 cost 2 (grades 1 and 2); 2001 costs 1; 3002 costs 1 too, at a higher index. 9999 has no
    // row, index 0 is an empty place.
    deck.lCardDatas = {{9999, 1, 1}, {2002, 1, 1}, {0, 0, 0},    {2003, 2, 2}, {3002, 0, 0},
                       {2001, 1, 2}, {2001, 3, 1}, {2001, 3, 4}, {9998, 0, 0}};
    UIWindowDeckInfoPopup* popup = OpenDeck(deck);
    ASSERT_NE(popup, nullptr);
    // Nine places go in and eight cards come out, as the empty place is dropped. At cost 1, 2001
    // precedes 3002 by index. At cost 2, 2003 precedes 2002 because the higher grade goes first.
    EXPECT_EQ(Indices(popup->GetCardList()),
              (std::vector<int64_t>{2001, 2001, 2001, 3002, 2003, 2002, 9999, 9998}));
    const auto& cards = popup->GetCardList();
    // The three copies of 2001 were given as 1/2, 3/1 and 3/4. Higher attack goes first, and
    // between the two with attack 3 the higher HP wins.
    EXPECT_EQ(std::make_pair(cards[0].mAtk, cards[0].mHP), std::make_pair(3, 4));
    EXPECT_EQ(std::make_pair(cards[1].mAtk, cards[1].mHP), std::make_pair(3, 1));
    // The next line dereferences the optional, so the test has to stop here if no card is shown.
    ASSERT_NE(popup->mDetail->GetCardData(), std::nullopt);
    EXPECT_EQ(popup->mDetail->GetCardData()->mAtk, 3) << "the first slot's card is shown";
}

TEST_F(UIWindowDeckInfoPopupTest, OwnDeckShowsItsNameAndAnotherPlayersShowsTheNameAndTierIcon) {
    UserDeckInfoData deck;
    deck.mName = "Rival";
    deck.mDeckName = "Rival's deck";
    deck.lCardDatas = {{2001, 1, 2}};
    UIWindowDeckInfoPopup* popup = OpenDeck(deck);
    EXPECT_EQ(popup->mNameText->GetText(), "Rival's deck");
    EXPECT_FALSE(popup->tierIcon->GetGameObject().IsActiveSelf());
    popup->Close();
    StepFrames(1);

    // This flag alone turns the same record into another player's deck: the heading changes from
    // mDeckName to mName and the tier icon appears.
    deck.mShowName = true;
    popup = OpenDeck(deck, 10);
    EXPECT_EQ(popup->mNameText->GetText(), "Rival");
    EXPECT_TRUE(popup->tierIcon->GetGameObject().IsActiveSelf());
}

TEST_F(UIWindowDeckInfoPopupTest, ATappedSlotShowsItsCardAndTheMarkMovesToIt) {
    UserDeckInfoData deck;
    deck.lCardDatas = {{2001, 1, 2}, {2003, 2, 2}, {2012, 6, 6}};
    UIWindowDeckInfoPopup* popup = OpenDeck(deck);
    StepFrames(3);
    std::vector<UIScrollItemDeckInfoPopupSlot*> slots = ShownSlots(*popup);
    ASSERT_EQ(slots.size(), 3u);
    Click(slots[2]->GetGameObject());
    EXPECT_EQ(popup->GetSelectSlot(), 2);
    EXPECT_EQ(popup->mDetail->GetCardData()->mIndex, 2012);
    // All the slots are checked, so a mark left behind on the first slot fails as surely as one
    // missing from the tapped slot.
    for (const auto* slot : slots)
        EXPECT_EQ(slot->selectUI->IsActiveSelf(), slot->GetSlot() == 2) << slot->GetSlot();
}

}  // namespace
