#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/core/Transform.h"
#include "net/WebManager.h"
#include "screens/cards/UICardDeck_SelectableCardItem.h"
#include "screens/cards/UICardGachaItem.h"
#include "screens/cards/UIScrollItemCollection.h"
#include "screens/cards/UIWindowGacha.h"
#include "screens/cards/UIWindowGachaResult.h"
#include "screens/cards/UIWindowLibrary.h"
#include "screens/cards/UIWindowUpgradeCard.h"
#include "screens/cards/UIWindowUpgradeCardResult.h"
#include "tests/screens/cards/CardShopFixture.h"
#include "tests/support/net/WebStandInSession.h"
#include "ui/UIBoolInfoData.h"
#include "ui/UIWindowDialogCommon.h"
#include "ui/UIWindowDialogPay.h"

namespace {

constexpr std::chrono::milliseconds kDeadline{10000};
// A grade-1 card of the first player and three more of that grade.
constexpr int64_t kUpgradeTarget = 10000101;
constexpr std::array<int64_t, 3> kUpgradeResources{10000102, 10000103, 10000104};

// The player's cards and decks in a comparable form.
struct HeldSets {
    // Keyed by card serial. The values are the fields that must match after a new fetch, held as
    // copies so that a later answer cannot change them.
    std::map<int64_t, std::tuple<int64_t, int32_t, int32_t, bool>> cards;
    // The serials stay in the deck's order, so the same cards in another order count as a
    // difference.
    std::map<int32_t, std::vector<int64_t>> decks;

    static HeldSets Of(const UserData& data) {
        HeldSets held;
        for (const auto& [serial, card] : data.mUserCards.Datas)
            held.cards[serial] = {card->mIndex, card->mAtk, card->mHP, card->mCardLock};
        for (const auto& [key, deck] : data.mUserCardDeckDatas.Datas)
            held.decks[key] = deck->mDeckCardList;
        return held;
    }
    bool operator==(const HeldSets&) const = default;
};

// The shop and the library driven by clicks against the web stand-in, signed in as the client signs in.
class CardShopStandInTest : public cardshoptest::CardShopFixture {
protected:
    void SetUp() override {
        CardShopFixture::SetUp();
        // The session is given the fixture's own way of waiting, so frames keep running while it
        // waits for an answer.
        mSession.emplace([this](const std::function<bool()>& done) { return StepUntil(done, kDeadline); });
        ASSERT_TRUE(mSession->Started());
    }

    // The session is closed while the engine is still up, and its object is destroyed only after
    // the base tear-down has finished.
    void TearDown() override {
        mSession->Close();
        CardShopFixture::TearDown();
        mSession.reset();
    }

    // Signed in, with the player's card list fetched as the lobby fetches it.
    bool SignIn() {
        if (!mSession->SignIn()) {
            return false;
        }
        // Empty until the callback runs, which separates no answer yet from an answer that failed;
        // success is read only once a value is there.
        std::optional<RSCallBackData> cards;
        mSession->Web().RequestGetAllCardList(UserManager::Instance().GetUserKey(),
                                              [&](const RSCallBackData& answer) { cards = answer; });
        return StepUntil([&] { return cards.has_value(); }, kDeadline) && cards->success;
    }

    // Confirms the question shown now.
    template <class Dialog = UIWindowDialogCommon>
    void Confirm() {
        auto* dialog = UIManager::Instance().FindUIWindow<Dialog>(true);
        ASSERT_NE(dialog, nullptr);
        const engine::Transform* button = dialog->GetGameObject().GetTransform().Find("Buttons/Button0");
        ASSERT_NE(button, nullptr);
        Click(button->GetGameObject());
    }

    // How many upgrade requests reached the stand-in since the last reset of its record.
    int UpgradeRequests() {
        const std::optional<std::string> listed = mSession->Server().Query(R"({"list":"requests"})");
        int count = 0;
        // Counts the places where the request's class name occurs in the listing, so two upgrade
        // requests naming it once each give 2. Moving on by one character avoids finding the same
        // place again, and without a listing the count is 0.
        for (std::size_t at = 0;
             listed && (at = listed->find("RQCardUpgradPacketBody", at)) != std::string::npos; ++at)
            ++count;
        return count;
    }

    // The upgrade screen on a grade-1 target of the signed-in player, three resources of its grade added
    // by their cells' buttons in the screen's grid.
    UIWindowUpgradeCard* OpenUpgradeWithThreeResources() {
        auto data = std::make_unique<UIInfoUpgradeCardData>();
        data->upgradeCardData = *UserManager::Instance().mUserData.mUserCards.GetData(kUpgradeTarget);
        auto* window = Open<UIWindowUpgradeCard>(std::move(data));
        StepFrames(2);
        // The cells are looked up anew for each serial because a click runs frames in which the
        // grid can change. Inactive cells are passed over, as a click needs a cell that is on
        // screen.
        for (const int64_t serial : kUpgradeResources) {
            UICardDeck_SelectableCardItem* cell = nullptr;
            for (auto* item : window->MyCardListUI->GetComponentsInChildren<UICardDeck_SelectableCardItem>())
                if (item->GetGameObject().IsActiveInHierarchy() && item->GetCardSN() == serial)
                    cell = item;
            if (!cell || !cell->addBtn)
                return nullptr;
            Click(*cell->addBtn);
        }
        // A click that missed its button would leave the selection short, for example 2 of 3, and
        // the caller then gets null.
        return window->GetSelection().mResourceCardList.size() == kUpgradeResources.size() ? window : nullptr;
    }

    void UpgradeAndPay(UIWindowUpgradeCard& window) {
        // The click goes to the parent of mUpgradeBtnOn. The question that follows is a pay dialog
        // and not the common one, hence the template argument on Confirm.
        Click(window.mUpgradeBtnOn->GetTransform().GetParent()->GetGameObject());
        Confirm<UIWindowDialogPay>();
    }

    bool StepUntilTheResultShows() {
        return StepUntil([] { return UIManager::Instance().FindUIWindow<UIWindowUpgradeCardResult>(true); },
                         kDeadline);
    }

    void ExpectTheTargetUpgradedAndTheResourcesGone() {
        const auto& cards = UserManager::Instance().mUserData.mUserCards;
        ASSERT_NE(cards.GetData(kUpgradeTarget), nullptr);
        // The upgraded card keeps its serial and takes another index, so it is still found under
        // the same key.
        EXPECT_EQ(cards.GetData(kUpgradeTarget)->mIndex, 2003);
        for (const int64_t serial : kUpgradeResources)
            EXPECT_EQ(cards.GetData(serial), nullptr) << serial;
        ExpectTheHeldSetsEqualAFreshList();
    }

    void ExpectTheHeldSetsEqualAFreshList() {
        // The snapshot is taken before the request because the answer is applied to the same
        // player data that it is then compared with.
        const HeldSets held = HeldSets::Of(UserManager::Instance().mUserData);
        std::optional<RSCallBackData> cards;
        mSession->Web().RequestGetAllCardList(UserManager::Instance().GetUserKey(),
                                              [&](const RSCallBackData& answer) { cards = answer; });
        ASSERT_TRUE(StepUntil([&] { return cards.has_value(); }, kDeadline));
        EXPECT_EQ(HeldSets::Of(UserManager::Instance().mUserData), held);
        for (const engine::LogEntry& entry : Log().Entries())
            EXPECT_NE(entry.type, engine::LogType::Error) << entry.message;
    }

    std::optional<engine::testing::WebStandInSession> mSession;
};

TEST_F(CardShopStandInTest, APackIsBoughtOpenedAndTheShopComesBack) {
    ASSERT_TRUE(SignIn());
    // Taken before the purchase, so that the pack's five cards can be checked as growth, whatever
    // the account owned.
    const std::size_t owned = UserManager::Instance().mUserData.mUserCards.Datas.size();
    auto* shop = Open<UIWindowGacha>(std::make_unique<UIBoolInfoData>(true));
    ASSERT_NE(shop, nullptr);
    StepFrames(2);
    UICardGachaItem* starter = nullptr;
    for (const auto& cell : shop->cardGachaList)
        if (cell && cell->GetShopId() == 101)
            starter = cell.Get();
    ASSERT_NE(starter, nullptr);
    Click(starter->GetGameObject().GetTransform().Find("Buy")->GetGameObject());
    Confirm();
    // The condition below stores the window it finds, so this is set once the wait succeeds.
    UIWindowGachaResult* opening = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] { return (opening = UIManager::Instance().FindUIWindow<UIWindowGachaResult>(true)) != nullptr; },
        kDeadline));
    EXPECT_FALSE(shop->GetGameObject().IsActiveSelf()) << "the shop closes for the opening";
    ASSERT_EQ(opening->GetBuyCardData().size(), 5u);
    EXPECT_EQ(UserManager::Instance().mUserData.mUserCards.Datas.size(), owned + 5);
    Click(opening->GetGameObject().GetTransform().Find("OpenPanel/SkipAll")->GetGameObject());
    EXPECT_TRUE(opening->resultPanel->IsActiveSelf());
    Click(opening->GetGameObject().GetTransform().Find("ResultPanel/Close")->GetGameObject());
    StepFrames(2);
    EXPECT_NE(UIManager::Instance().FindUIWindow<UIWindowGacha>(true), nullptr);
    EXPECT_EQ(UserManager::Instance().mUserData.mPurchaseApiData.GetBuyCount(101), 1);
    ExpectTheHeldSetsEqualAFreshList();
}

TEST_F(CardShopStandInTest, ACompleteSetIsClaimedFromTheLibrary) {
    ASSERT_TRUE(SignIn());
    auto* library = Open<UIWindowLibrary>();
    ASSERT_NE(library, nullptr);
    StepFrames(2);
    Click(*library->lTabBtnList[2].off);
    StepFrames(3);
    UIScrollItemCollection* set = nullptr;
    for (auto* row : library->lTabOpenPageList[2]->GetComponentsInChildren<UIScrollItemCollection>())
        if (row->GetGameObject().IsActiveInHierarchy() && row->GetCollectIndex() == 1)
            set = row;
    ASSERT_NE(set, nullptr);
    // The set has to be ready to claim before the click; otherwise reaching Complete would say
    // nothing about the claim.
    ASSERT_EQ(set->GetState(), CollectionQuestSlotStateType::On);
    Click(*set->mQuestStateBtnList[1]);
    ASSERT_TRUE(
        StepUntil([&] { return set->GetState() == CollectionQuestSlotStateType::Complete; }, kDeadline));
    EXPECT_NE(UserManager::Instance().mUserData.mCollectionQuestCompleteData.GetData(1), nullptr);
    ExpectTheHeldSetsEqualAFreshList();
}

// A refusal the stand-in is scripted to give changes nothing there: pressing Upgrade again goes through.
TEST_F(CardShopStandInTest, AnUpgradeRefusedWithAnErrorGoesThroughWhenPressedAgain) {
    ASSERT_TRUE(SignIn());
    UIWindowUpgradeCard* window = OpenUpgradeWithThreeResources();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(mSession->Server().Control(R"({"fault":"reset"})"));
    ASSERT_TRUE(
        mSession->Server().Control(R"({"fault":"answer","class":"RSCardUpgradPacketBody","code":1000})"));
    UpgradeAndPay(*window);
    ASSERT_TRUE(
        StepUntil([] { return UIManager::Instance().FindUIWindow<UIWindowDialogCommon>(true); }, kDeadline));
    EXPECT_EQ(UIManager::Instance().FindUIWindow<UIWindowDialogCommon>(true)->GetDescription(),
              "A system error occurred.");
    Confirm();
    EXPECT_FALSE(window->IsPlaying());
    mClock->Advance(std::chrono::seconds(2));  // the player reads the error before pressing again
    // The refusal must leave the three resources selected, since the second press uses them
    // without adding them again.
    EXPECT_EQ(window->GetSelection().mResourceCardList.size(), kUpgradeResources.size());

    UpgradeAndPay(*window);
    ASSERT_TRUE(StepUntilTheResultShows());
    // One refused request and one that went through; a resend by the window itself would raise the
    // count.
    EXPECT_EQ(UpgradeRequests(), 2);
    ExpectTheTargetUpgradedAndTheResourcesGone();
}

// With the retry switched on, a failed roll is sent again under the mask until the upgrade succeeds.
TEST_F(CardShopStandInTest, AFailedUpgradeIsRetriedByItselfAndSucceeds) {
    ASSERT_TRUE(SignIn());
    UIWindowUpgradeCard* window = OpenUpgradeWithThreeResources();
    ASSERT_NE(window, nullptr);
    Click(window->mUIRetryToggle->GetGameObject());
    ASSERT_TRUE(window->mUIRetryToggle->GetValue());
    ASSERT_TRUE(mSession->Server().Control(R"({"fault":"reset"})"));
    // Code 0 with a false result is an answered request whose roll failed, unlike the error code
    // in the test above. The player's current gold is put in so that the answer reports no change
    // of gold. The last two braces close the body and then the whole answer: a gold of 500 ends
    // the text with "gold":500}}.
    const std::string failedRoll = R"({"fault":"answer","class":"RSCardUpgradPacketBody","code":0,"body":)"
                                   R"({"result":false,"upgradCardSN":10000101,"gold":)" +
                                   std::to_string(UserManager::Instance().GetGold()) + "}}";
    ASSERT_TRUE(mSession->Server().Control(failedRoll));
    UpgradeAndPay(*window);
    ASSERT_TRUE(StepUntil([&] { return window->mVFXFail->IsActiveSelf(); }, kDeadline));
    EXPECT_TRUE(window->IsRetrying());
    EXPECT_TRUE(window->mUpgradeAniMaskPanel->IsActiveSelf()) << "the retry runs under the mask";
    // The retry waits out the failure effect on the manual clock, so the test moves the clock by
    // that length. Seconds become whole milliseconds: 1.5 would give 1500.
    mClock->Advance(std::chrono::milliseconds(static_cast<int>(UIWindowUpgradeCard::kEffectSeconds * 1000)));
    ASSERT_TRUE(StepUntilTheResultShows());
    // Upgrade was pressed once, so the second request is the window's own retry.
    EXPECT_EQ(UpgradeRequests(), 2);
    EXPECT_FALSE(window->IsPlaying());
    ExpectTheTargetUpgradedAndTheResourcesGone();
}

}  // namespace
