// The client's own chain against the web stand-in: the wiring installs the lobby operations on the player
// state, the account manager signs in, and a round of lobby requests leaves the held sets equal to what a
// fresh card list says.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "net/WebManager.h"
#include "shell/CardResync.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tests/support/UIFixture.h"
#include "tests/support/net/WebStandInSession.h"
#include "ui/UIManager.h"
#include "ui/UIWindowDialogCommon.h"

namespace {

constexpr std::chrono::milliseconds kDeadline{10000};

// The player's cards and decks in a comparable form.
struct HeldSets {
    std::map<int64_t, std::tuple<int64_t, int32_t, int32_t, bool>> cards;  // serial: index, attack, hp, lock
    std::map<int32_t, std::pair<std::string, std::vector<int64_t>>> decks;

    static HeldSets Of(const UserData& data) {
        HeldSets held;
        for (const auto& [serial, card] : data.mUserCards.Datas) {
            held.cards[serial] = {card->mIndex, card->mAtk, card->mHP, card->mCardLock};
        }
        for (const auto& [key, deck] : data.mUserCardDeckDatas.Datas) {
            held.decks[key] = {deck->mDeckName, deck->mDeckCardList};
        }
        return held;
    }
    bool operator==(const HeldSets&) const = default;
};

class LobbyOperationsEndToEndTest : public engine::testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        UserManager::Instance().mUserData = UserData();
        mSession.emplace([this](const std::function<bool()>& done) { return StepUntil(done, kDeadline); });
    }

    void TearDown() override {
        mSession->Close();
        UIFixture::TearDown();
        UIManager::DestroyInstanceForTests();
        mSession.reset();
    }

    bool SignIn() { return mSession->SignIn(); }

    // Sends one request and steps until it answers; whether it succeeded.
    template <class Send>
    bool Succeeds(Send&& send) {
        std::optional<RSCallBackData> result;
        send([&](const RSCallBackData& answer) { result = answer; });
        return StepUntil([&] { return result.has_value(); }, kDeadline) && result->success;
    }

    UserData& Player() { return UserManager::Instance().mUserData; }

    std::optional<engine::testing::WebStandInSession> mSession;
};

TEST_F(LobbyOperationsEndToEndTest, LobbyRoundLeavesTheHeldSetsEqualToAFreshCardList) {
    ASSERT_TRUE(SignIn()) << [&] {
        std::string lines;
        for (const engine::LogEntry& entry : Log().Entries()) {
            lines += entry.message + "\n";
        }
        return lines;
    }();
    const int64_t userKey = UserManager::Instance().GetUserKey();
    ASSERT_EQ(userKey, 100001);

    ASSERT_TRUE(Succeeds([&](auto done) { mSession->Web().RequestGetAllCardList(userKey, done); }));
    ASSERT_EQ(Player().mUserCards.Datas.size(), 33u);
    ASSERT_TRUE(Succeeds([&](auto done) { mSession->Web().RequestCardPackBuy(501, done); }));
    EXPECT_EQ(Player().mUserCards.Datas.size(), 35u);

    UserCardDeckData deck = *Player().mUserCardDeckDatas.GetData(1);
    deck.mDeckName = "Round";
    ASSERT_TRUE(Succeeds([&](auto done) { mSession->Web().RequestCardDeckSlotSave(deck, done); }));
    ASSERT_TRUE(Succeeds([&](auto done) {
        mSession->Web().RequestCardUpgrade(10000101, {10000102, 10000103, 10000104}, done);
    }));
    EXPECT_EQ(Player().mUserCards.Datas.size(), 32u);

    const int64_t goldBeforeRewards = UserManager::Instance().GetGold();
    ASSERT_TRUE(Succeeds([&](auto done) { mSession->Web().RequestMailOpen(9001, done); }));
    ASSERT_TRUE(Succeeds([&](auto done) { mSession->Web().RequestDailyQuestReward(1, done); }));
    EXPECT_EQ(UserManager::Instance().GetGold(), goldBeforeRewards + 650);

    const HeldSets held = HeldSets::Of(Player());
    ASSERT_TRUE(Succeeds([&](auto done) { mSession->Web().RequestGetAllCardList(userKey, done); }));
    EXPECT_EQ(HeldSets::Of(Player()), held);
    EXPECT_EQ(Player().mUserCardDeckDatas.GetData(1)->mDeckName, "Round");
    for (const engine::LogEntry& entry : Log().Entries()) {
        EXPECT_NE(entry.type, engine::LogType::Error) << entry.message;
    }
}

// After an out-of-step code the player reads the popup for it; its closing reloads the cards, so a card
// the server no longer has is gone when the caller hears back.
TEST_F(LobbyOperationsEndToEndTest, ResyncAfterAnOutOfStepCodeRemovesAStaleCard) {
    ASSERT_TRUE(SignIn());
    WebCardData stale;
    stale.mCardSN = 99999999;
    stale.mIndex = 2001;
    UserManager::Instance().SetCardData(stale);

    std::optional<RSCallBackData> result;
    CardResync::Request(mSession->Web(), 12009011, [&](const RSCallBackData& answer) { result = answer; });
    UIWindowDialogCommon* popup = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] { return (popup = UIManager::Instance().FindUIWindow<UIWindowDialogCommon>(true)) != nullptr; },
        kDeadline));
    EXPECT_EQ(popup->GetDescription(), GameTableManager::GetText(12009011));
    EXPECT_FALSE(result.has_value());
    popup->OnConfirmClick();
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }, kDeadline));
    EXPECT_TRUE(result->success);
    EXPECT_FALSE(UserManager::Instance().HasCardData(stale.mCardSN));
    EXPECT_EQ(Player().mUserCards.Datas.size(), 33u);
}

}  // namespace
