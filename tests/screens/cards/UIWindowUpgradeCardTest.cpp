/*
 * Checks the card upgrade window from choosing a target and three resources to the payment
 * question, and then the result window that compares the card before and after. The first fixture
 * fills the user data with one target, four resources of its grade, one card of another grade and
 * a price; the tests pass those cards in as a click in the card list would and read the selection,
 * the slots and the toasts. The second fixture needs none of this and hands both card states
 * straight to the result window. Locks, gold and prices are changed in the UserManager singleton,
 * also while the window is open, so the checks must work from current values.
 */
#include "screens/cards/UIWindowUpgradeCard.h"

#include <gtest/gtest.h>

#include <string>

#include "screens/cards/UIWindowUpgradeCardResult.h"
#include "tables/GameTableManager.h"
#include "tests/screens/cards/CardScreensFixture.h"
#include "tests/support/SampleTables.h"
#include "ui/UIWindowDialogPay.h"

namespace {

// Grade-3 unit 2006 upgrades to 2012 (grade 4).
std::string WithNextGrade(std::string_view path, std::string text) {
    // Applied to each table as it loads. The leading line break ties the match to the start of a
    // row, so a 2006 in some other column is not touched. The eight characters replaced are the
    // break, 2006, the comma, 0 and the comma; without a match the text is returned as it came.
    if (path.ends_with("card.csv")) {
        if (const auto at = text.find("\n2006,0,"); at != std::string::npos)
            text.replace(at, 8, "\n2006,2012,");
    }
    return text;
}

constexpr int64_t kTarget = 1;
constexpr int32_t kGrade = 3;

class UIWindowUpgradeCardTest : public cards_test::CardScreensFixture {
protected:
    // The base fixture comes first, then the tables, then the cards and the price. The tables are
    // loaded again here so that 2006 has a next grade; otherwise the target could not be upgraded.
    void SetUp() override {
        CardScreensFixture::SetUp();
        engine::testing::LoadSampleBundleTables(&WithNextGrade).LoadResourcesTablesNow("en");
        AddCard(kTarget, 2006);
        // Serials 2 to 5 are of the target's grade and can fill the slots. That is one more than
        // the three slots hold, which leaves a card for the overflow and refill tests.
        AddCard(2, 2008);
        AddCard(3, 2011);
        AddCard(4, 2014);
        AddCard(5, 3007);
        AddCard(6, 2001);  // grade 1
        // The numbers are fixed-point: 333 is shown as 33.3%, and 12345 as a fee of 1,234 gold
        // after its last digit is cut off.
        UserManager::Instance().mUpgradeCardProbabilityData.SetData(
            UpgradeCardProbabilityData{kGrade, 333, 12345});
    }

    // Without a target the window starts empty and the first card added becomes the target. With
    // one, the cards added afterwards go to the resource slots.
    UIWindowUpgradeCard& Open(std::optional<CardData> target = std::nullopt) {
        auto data = std::make_unique<UIInfoUpgradeCardData>();
        data->upgradeCardData = target;
        auto* window = UIManager::Instance().OpenModalWindow<UIWindowUpgradeCard>(std::move(data));
        EXPECT_NE(window, nullptr);
        StepFrames(3);
        return *window;
    }
    // Returns the stored card itself, so a lock or NFT mark set on the user data earlier in the
    // test is part of what the window receives. The serial must be one that SetUp added, because
    // the pointer is dereferenced unchecked.
    static const CardData& Card(int64_t cardSN) {
        return *UserManager::Instance().mUserData.mUserCards.GetData(cardSN);
    }
    // One serial per slot in slot order, with 0 for an empty slot. This can differ from the order
    // of the selection's resource list.
    static std::vector<int64_t> SlotSerials(const UIWindowUpgradeCard& window) {
        std::vector<int64_t> serials;
        for (const auto& slot : window.mResourceCardIconList)
            serials.push_back(slot->GetCardSN());
        return serials;
    }
    static std::string Text(int32_t id) { return GameTableManager::GetText(id); }
};

TEST_F(UIWindowUpgradeCardTest, ALockedCardCanBeTheTargetButNoResourceAndAnNFTCardNeither) {
    UserManager::Instance().mUserData.mUserCards.GetData(kTarget)->mCardLock = true;
    UserManager::Instance().mUserData.mUserCards.GetData(2)->mCardLock = true;
    UserManager::Instance().mUserData.mUserCards.GetData(5)->mNFT = true;
    UIWindowUpgradeCard& window = Open();
    window.AddCardFromCardListSlot(Card(5));
    EXPECT_EQ(ShownToast(), Text(UIWindowUpgradeCard::kCannotUseToast));
    EXPECT_FALSE(window.GetSelection().HasTarget());

    // The target is locked too and is still accepted, whereas card 2, locked the same way, is
    // turned down as a resource. The lock thus matters by role, while the NFT mark on card 5
    // already keeps it from being a target.
    window.AddCardFromCardListSlot(Card(kTarget));
    EXPECT_EQ(window.GetSelection().sUpgradeTargetCardSN, kTarget);
    EXPECT_EQ(window.MyCardListUI->GetFilterList().size(), 4u) << "only the target's grade is listed now";
    window.AddCardFromCardListSlot(Card(2));
    EXPECT_TRUE(window.GetSelection().mResourceCardList.empty());
}

TEST_F(UIWindowUpgradeCardTest, ResourcesFillTheFirstEmptySlotAndAFourthOrARepeatIsIgnored) {
    UIWindowUpgradeCard& window = Open(Card(kTarget));
    // The second 2 is a repeat and 6 has grade 1, so five attempts leave three resources: 2, 3 and
    // 4. With all slots full the upgrade button lights, and card 5 finds no place.
    for (int64_t cardSN : {2, 2, 6, 3, 4})
        window.AddCardFromCardListSlot(Card(cardSN));
    EXPECT_EQ(SlotSerials(window), (std::vector<int64_t>{2, 3, 4})) << "no repeat, no other grade";
    window.AddCardFromCardListSlot(Card(5));
    EXPECT_EQ(window.GetSelection().mResourceCardList.size(), 3u);
    EXPECT_TRUE(window.mUpgradeBtnOn->IsActiveSelf());

    // Slots are counted from 1 here, so this clears index 0. The others do not move up: the gap
    // stays, glows as the next place to fill and turns the upgrade button off.
    window.RemoveCardFromResouceSlot(1);
    EXPECT_EQ(SlotSerials(window), (std::vector<int64_t>{0, 3, 4}));
    EXPECT_TRUE(window.mResourceCardIconList[0]->IsGlowing());
    EXPECT_FALSE(window.mUpgradeBtnOn->IsActiveSelf());
    // Card 5 goes into the gap at the front of the slots but to the end of the resource list,
    // which now reads 3, 4, 5. The two orders differ from here on.
    window.AddCardFromCardListSlot(Card(5));
    EXPECT_EQ(SlotSerials(window), (std::vector<int64_t>{5, 3, 4}));

    // Reopening packs the list into the slots in list order.
    window.mResourceCardIconList[0]->SetInfo(0, nullptr);
    window.OnEnable();
    EXPECT_EQ(SlotSerials(window), (std::vector<int64_t>{3, 4, 5}));
}

TEST_F(UIWindowUpgradeCardTest, TheFeeComesFromTheWholeGoldAndGoldEqualToItPasses) {
    UIWindowUpgradeCard& window = Open(Card(kTarget));
    // 12345 becomes 1234 whole gold, and the dollar amount is a hundredth of that, 12.34. Both are
    // cut, not rounded up, so label and check agree on one amount.
    EXPECT_EQ(window.mFeeText->GetText(), "1,234");
    EXPECT_EQ(window.mUSDText->GetText(), "($12.34)");
    EXPECT_EQ(window.mRateText->GetText(), "33.3%");
    for (int64_t cardSN : {2, 3, 4})
        window.AddCardFromCardListSlot(Card(cardSN));

    // One gold below the fee fails with a toast and exactly the fee passes, so the comparison lets
    // equality through. The passing check also opens the payment dialog that is read next.
    UserManager::Instance().SetGold(1233);
    EXPECT_FALSE(window.CheckUpgradeNoticePopup(true));
    EXPECT_EQ(ShownToast(), Text(UIWindowUpgradeCard::kNotEnoughGoldToast));

    UserManager::Instance().SetGold(1234);
    EXPECT_TRUE(window.CheckUpgradeNoticePopup(true));
    const auto* pay = UIManager::Instance().FindUIWindow<UIWindowDialogPay>(true);
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(pay->GetDescription(), "Success rate 33.3%. Continue?");
    EXPECT_EQ(pay->GetButtonComfirmSubText(), "($12.34)");
}

TEST_F(UIWindowUpgradeCardTest, WithoutAPriceForTheGradeTheFeeIsHiddenAndNothingStarts) {
    // The price is removed before opening, so the window never sees one. The resources and a
    // million gold are in place, which leaves the missing price as the reason that no dialog
    // appears.
    UserManager::Instance().mUpgradeCardProbabilityData.DeleteAll();
    UIWindowUpgradeCard& window = Open(Card(kTarget));
    for (int64_t cardSN : {2, 3, 4})
        window.AddCardFromCardListSlot(Card(cardSN));
    EXPECT_FALSE(window.mFeePanel->IsActiveSelf());
    UserManager::Instance().SetGold(1'000'000);
    window.OnClickUpgrade();
    EXPECT_EQ(UIManager::Instance().FindUIWindow<UIWindowDialogPay>(true), nullptr);

    // The window stays open while a chosen resource gets locked and the price returns. The check
    // looks at the resources again when called, so a card that was fine when it was added can
    // still stop the upgrade.
    UserManager::Instance().mUserData.mUserCards.GetData(3)->mCardLock = true;
    UserManager::Instance().mUpgradeCardProbabilityData.SetData(
        UpgradeCardProbabilityData{kGrade, 333, 12345});
    EXPECT_FALSE(window.CheckUpgradeNoticePopup(true));
    EXPECT_EQ(ShownToast(), Text(UIWindowUpgradeCard::kResourceMissingToast)) << "a resource locked since";
}

class UIWindowUpgradeCardResultTest : public cards_test::CardScreensFixture {
protected:
    // Both states are passed by value and copied into the window's data. With preview set, the
    // same pair of cards is shown without the changes and the lit star.
    static UIWindowUpgradeCardResult& Show(bool preview, CardData before, CardData after) {
        auto data = std::make_unique<UIInfoCardUpgradeResultData>();
        data->mPreView = preview;
        data->mBeforeCardData = before;
        data->mAfterCardData = after;
        auto* window = UIManager::Instance().OpenModalWindow<UIWindowUpgradeCardResult>(std::move(data));
        EXPECT_NE(window, nullptr);
        return *window;
    }
    // Both states carry serial 9, as the upgrade changes the index and figures of one and the same
    // card.
    static CardData Card(int64_t index, int32_t atk, int32_t hp) {
        CardData card;
        card.mCardSN = 9;
        card.mIndex = index;
        card.mAtk = atk;
        card.mHP = hp;
        return card;
    }
    // Gives the positions of the active star lights, counted from 0. An empty result means that no
    // star is lit.
    static std::vector<int> LitStars(const UIWindowUpgradeCardResult& window) {
        std::vector<int> lit;
        for (int i = 0; i < static_cast<int>(window.lStarLightListPanel.size()); ++i) {
            if (window.lStarLightListPanel[i]->IsActiveSelf())
                lit.push_back(i);
        }
        return lit;
    }
};

TEST_F(UIWindowUpgradeCardResultTest, TheResultShowsTheChangesAndTheNewGradesStarButAPreviewNeither) {
    // Attack goes from 3 to 5 and hit points from 4 to 2. Each change shows as the plain amount 2,
    // and the choice between the increase and decrease label carries the sign.
    UIWindowUpgradeCardResult& result = Show(false, Card(2006, 3, 4), Card(2012, 5, 2));
    EXPECT_TRUE(result.increaseAtkText->GetGameObject().IsActiveSelf());
    EXPECT_EQ(result.increaseAtkText->GetText(), "2");
    EXPECT_FALSE(result.decreaseAtkText->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(result.decreaseHPText->GetGameObject().IsActiveSelf());
    EXPECT_EQ(result.decreaseHPText->GetText(), "2");
    EXPECT_EQ(LitStars(result), std::vector<int>{4});
    EXPECT_TRUE(result.lightPanel->IsActiveSelf());
    // The first window is closed before the second opens, so the preview starts from a fresh
    // opening and its empty star list is not read from the result still on display.
    result.Close();

    UIWindowUpgradeCardResult& preview = Show(true, Card(2006, 3, 4), Card(2012, 5, 2));
    EXPECT_FALSE(preview.increaseAtkText->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(LitStars(preview).empty());
    EXPECT_FALSE(preview.lightPanel->IsActiveSelf());
}

}  // namespace
