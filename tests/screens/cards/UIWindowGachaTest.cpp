/*
 * Checks the card pack shop and the opening of bought cards: purchase limits and countdowns on the
 * shop's cells, then the pages of cards and the result grid. Shop tests prepare tables, clock and
 * purchase records before OpenShop. Opening tests skip the purchase and hand the result window a
 * list of cards. Next turns a page's cards over, then moves on to the next page and finally to the
 * grid. Cells stay in their lists when a smaller opening needs fewer, so the tests count the
 * active ones.
 */
#include "screens/cards/UIWindowGacha.h"

#include <gtest/gtest.h>

#include "screens/cards/UICardGachaItem.h"
#include "screens/cards/UICardGachaOpenEffectItem.h"
#include "screens/cards/UICardGachaResultItem.h"
#include "screens/cards/UIWindowGachaResult.h"
#include "tests/screens/cards/CardShopFixture.h"
#include "tests/screens/cards/CardShopTables.h"
#include "ui/UIBoolInfoData.h"
#include "ui/UIGachaCardData.h"
#include "ui/UIWindowDialogCommon.h"

namespace {

constexpr int32_t kMetalPack = 101;
constexpr int32_t kFreePack = 103;
// Dates are single numbers made of year, month and day. A purchase record with this date still
// counts, while one dated a day earlier is forgotten when the shop opens.
constexpr int32_t kTomorrow = 20261231;

class UIWindowGachaTest : public cardshoptest::CardShopFixture {
protected:
    static void SetBought(int32_t productId, int16_t count, int32_t date = kTomorrow) {
        auto record = std::make_shared<PurchaseApiData>();
        record->productId = productId;
        record->count = count;
        record->date = date;
        UserManager::Instance().mUserData.mPurchaseApiData.SetData(record, false);
    }

    static UIWindowGacha* OpenShop() { return Open<UIWindowGacha>(std::make_unique<UIBoolInfoData>(true)); }

    // Inactive cells are passed over, so a pack that is not on show gives null.
    static UICardGachaItem* Cell(UIWindowGacha& shop, int32_t shopId) {
        for (const auto& cell : shop.cardGachaList)
            if (cell && cell->GetGameObject().IsActiveSelf() && cell->GetShopId() == shopId)
                return cell.Get();
        return nullptr;
    }

    // The cards share one index but have serials of their own, counting up from 1000.
    static UIWindowGachaResult* OpenCards(int count, int64_t index = 2001) {
        auto info = std::make_unique<UIGachaCardData>();
        for (int i = 0; i < count; ++i) {
            CardData card;
            card.mCardSN = 1000 + i;
            card.mIndex = index;
            info->mGachaCardData.push_back(card);
        }
        return Open<UIWindowGachaResult>(std::move(info));
    }

    template <class Cell>
    static int ShownCount(const std::vector<engine::Ref<Cell>>& cells) {
        int shown = 0;
        for (const auto& cell : cells)
            shown += cell && cell->GetGameObject().IsActiveSelf();
        return shown;
    }

    // Counts how often sound 3005 was played; the opening plays it once for each page it shows.
    int PageSounds() const { return static_cast<int>(std::count(mSounds.begin(), mSounds.end(), 3005)); }
};

// What is left is the limit less the buys, held at 0: limit 3 with 5 bought reads "0/3 left", not
// -2. A limit of 0 means unlimited, so 4 buys leave that pack on offer although its label reads
// "0/0 left".
TEST_F(UIWindowGachaTest, AFreePacksLimitCountsItsBuysAndAnsweredWithTheLimitToast) {
    struct Case {
        int16_t limitCount;
        int16_t bought;
        const char* label;
        bool limited;
    };
    for (const Case c : {Case{3, 0, "3/3 left", false}, Case{3, 3, "0/3 left", true},
                         Case{3, 5, "0/3 left", true}, Case{0, 4, "0/0 left", false}}) {
        // Changes just the limit count in the free pack's shop row. The row has to be present
        // exactly as written, since replace throws when the search finds nothing.
        ReloadTables([&c](std::string_view path, std::string text) {
            if (path.ends_with("shop.csv")) {
                const std::string row = "103,Day,99,1,1,0,3,";
                text.replace(text.find(row), row.size(),
                             "103,Day,99,1,1,0," + std::to_string(c.limitCount) + ",");
            }
            return text;
        });
        SetBought(kFreePack, c.bought);
        UIWindowGacha* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        UICardGachaItem* cell = Cell(*shop, kFreePack);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->priceText->GetText(), c.label);
        EXPECT_EQ(cell->IsLimited(), c.limited) << c.limitCount << " " << c.bought;
        cell->OnClickBuy();
        const bool asked = UIManager::Instance().FindUIWindow<UIWindowDialogCommon>(true) != nullptr;
        EXPECT_EQ(asked, !c.limited) << "a limited pack is not offered";
        EXPECT_EQ(ToastText(), c.limited ? GameTableManager::GetText(1027009) : "");
        // Clears the shop and whatever dialog or toast this round left. Otherwise the next round
        // would find the old dialog and take its pack as offered.
        UIManager::Instance().RemoveUI(SortingLayerType::Default, SortingLayerType::Top);
        StepFrames(1);
    }
}

TEST_F(UIWindowGachaTest, OpeningTheShopForgetsCountsDatedBeforeTomorrowAndShowsMetalPrices) {
    // Three buys would use up the limit and read "0/3 left". The older date makes the shop drop
    // them, so the full limit is back.
    SetBought(kFreePack, 3, 20261230);
    UIWindowGacha* shop = OpenShop();
    EXPECT_EQ(Cell(*shop, kFreePack)->priceText->GetText(), "3/3 left");
    EXPECT_EQ(Cell(*shop, kMetalPack)->priceText->GetText(), "100");
}

TEST_F(UIWindowGachaTest, EveryRenewingLimitCountsDownToUtcMidnight) {
    // Thirty seconds before midnight UTC, hence the "00:00:30" below.
    mClock->SetUtc(std::chrono::sys_days{std::chrono::year{2026} / 12 / 30} + std::chrono::hours{23} +
                   std::chrono::minutes{59} + std::chrono::seconds{30});
    UIWindowGacha* shop = OpenShop();
    UICardGachaItem* daily = Cell(*shop, 102);
    UICardGachaItem* once = Cell(*shop, kMetalPack);
    ASSERT_TRUE(daily && once);
    EXPECT_EQ(daily->Custom_TimeText->GetText(), "00:00:30");
    EXPECT_FALSE(once->Custom_TimeText->GetGameObject().IsActiveSelf()) << "a pack without a renewing limit";
    // The wall clock and the frame time are separate here. Advance moves the clock that the
    // countdown is worked out from, and StepSeconds runs the frames in which the cell redraws its
    // text. Both are needed.
    mClock->Advance(std::chrono::seconds{1});
    StepSeconds(1.05);
    EXPECT_EQ(daily->Custom_TimeText->GetText(), "00:00:29");
}

// Twelve cards make a page of ten and a page of two. Each page takes two presses of Next, one to
// turn its cards and one to leave it, so the fourth press reaches the grid. Two pages give two
// page sounds.
TEST_F(UIWindowGachaTest, TwelveCardsTakeTwoPagesThenTheGrid) {
    UIWindowGachaResult* opening = OpenCards(12);
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->mOpenCardItemList.size(), 10u);
    EXPECT_EQ(ShownCount(opening->mOpenCardItemList), 10);
    opening->OnClickNext();
    EXPECT_EQ(ShownCount(opening->mOpenCardItemList), 10) << "the first Next turns the cards over";
    for (const auto& cell : opening->mOpenCardItemList)
        EXPECT_TRUE(cell->isOpen());
    opening->OnClickNext();
    EXPECT_EQ(ShownCount(opening->mOpenCardItemList), 2);
    opening->OnClickNext();
    opening->OnClickNext();
    EXPECT_FALSE(opening->openPanel->IsActiveSelf());
    EXPECT_TRUE(opening->resultPanel->IsActiveSelf());
    EXPECT_EQ(ShownCount(opening->mResultCardItemList), 12);
    EXPECT_EQ(PageSounds(), 2);
}

TEST_F(UIWindowGachaTest, TheGridShowsThirtyAndCellsMadeForALargerOpeningStay) {
    UIWindowGachaResult* opening = OpenCards(35);
    opening->OnClickSkipAll();
    // The grid stops at thirty cells, so five of the 35 cards get none.
    EXPECT_EQ(ShownCount(opening->mResultCardItemList), 30);
    EXPECT_EQ(PageSounds(), 1) << "skip all plays no sound of a further page";
    // Object names count from 1 and the list from 0, so entry 29 carries the number 30.
    EXPECT_EQ(opening->mResultCardItemList[29]->GetGameObject().GetName(), "result_slot30");
    opening->Close();
    StepFrames(1);

    opening = OpenCards(3);
    // The lists keep the ten and thirty cells of the larger opening, and the surplus is hidden:
    // three cards leave three active cells.
    EXPECT_EQ(opening->mOpenCardItemList.size(), 10u);
    EXPECT_EQ(opening->mResultCardItemList.size(), 30u);
    EXPECT_EQ(ShownCount(opening->mOpenCardItemList), 3);
}

TEST_F(UIWindowGachaTest, ACardTurnsAndGlowsByItsGrade) {
    // 2003 is grade 2, 2006 grade 3; a grade 6 card lights glow 6 of the template's seven.
    struct Case {
        int64_t card;
        const char* state;
        int glow;
    };
    for (const Case c : {Case{2003, "Open", 2}, Case{2006, "OpenRare", 3}}) {
        UIWindowGachaResult* opening = OpenCards(1, c.card);
        UICardGachaOpenEffectItem* cell = opening->mOpenCardItemList.front().Get();
        StepSeconds(0.2);
        // The glow's position in the list is the card's grade. The loop covers the whole list, so
        // a second glow left on fails as well as a missing one.
        for (std::size_t glow = 0; glow < cell->lGradeGlow.size(); ++glow)
            EXPECT_EQ(cell->lGradeGlow[glow]->IsActiveSelf(), static_cast<int>(glow) == c.glow) << c.card;
        Click(cell->GetGameObject());
        EXPECT_TRUE(cell->isOpen());
        // Grade 2 plays the plain turn and grade 3 already plays the rare one.
        EXPECT_EQ(cell->mAnimator->GetCurrentState(), c.state) << c.card;
        opening->Close();
        StepFrames(1);
    }
}

TEST_F(UIWindowGachaTest, ClosingTheOpeningReturnsToTheShopAndAGridCardOpensItsPopup) {
    UIWindowGachaResult* opening = OpenCards(2);
    opening->OnClickSkipAll();
    Click(opening->mResultCardItemList.front()->GetGameObject());
    EXPECT_NE(UIManager::Instance().FindUIWindow("UIWindowCardInfoPopup", true), nullptr);
    UIManager::Instance().FindUIWindow("UIWindowCardInfoPopup", true)->Close();
    StepFrames(1);
    // The test itself opens no shop, so the one found below was brought up by closing the result
    // window.
    opening->OnClickClose();
    StepFrames(1);
    EXPECT_FALSE(opening->GetGameObject().IsActiveSelf());
    EXPECT_NE(UIManager::Instance().FindUIWindow<UIWindowGacha>(true), nullptr);
}

}  // namespace
