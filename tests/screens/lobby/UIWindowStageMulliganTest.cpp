/*
 * Plays the opening card exchange of a battle: marking offered cards, confirming, running into the
 * deadline, and sending the choice to the server in an online stage. Open() chooses the stage,
 * hands the window a numbered deck and a deadline, and installs a callback that counts completions
 * and keeps the resulting deck. Offline, the callback delivers the result; online, the tests read
 * the sent request and answer it themselves. Cards are told apart by serial, so the order of a
 * result can be read directly.
 */
#include "screens/lobby/UIWindowStageMulligan.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle_view/BattleWindows.h"
#include "battle_view/UIMulliganWindowData.h"
#include "tests/screens/lobby/BattleEntryFixture.h"

namespace {

using battle_entry_testing::Refusal;
using battle_entry_testing::Reply;

constexpr int32_t kTutorialStage = 1;    // no shuffle
constexpr int32_t kPracticeStage = 101;  // shuffles
constexpr int32_t kFriendStage = 102;    // online
constexpr int64_t kDeadlineSeconds = 30;

// Serials run from 1 to count in deck order, while the cards share one mIndex. A card's serial
// therefore gives its original place.
std::vector<CardData> NumberedDeck(int count) {
    std::vector<CardData> deck;
    for (int serial = 1; serial <= count; ++serial) {
        CardData card;
        card.mCardSN = serial;
        card.mIndex = 2001;
        deck.push_back(card);
    }
    return deck;
}

// Stops at the end of a short deck, so a missing card shows up as a shorter list in the
// comparison.
std::vector<int64_t> Serials(const std::vector<CardData>& deck, std::size_t count) {
    std::vector<int64_t> serials;
    for (std::size_t i = 0; i < count && i < deck.size(); ++i) {
        serials.push_back(deck[i].mCardSN);
    }
    return serials;
}

class UIWindowStageMulliganTest : public battle_entry_testing::BattleEntryFixture {
protected:
    UIWindowStageMulligan& Open(int32_t stage, bool firstAttackTeam) {
        // The stage is set before the window opens, because it decides whether the rest of the
        // deck is shuffled and whether the choice goes to the server.
        UserManager::Instance().SetCurrentPlayStage(stage);
        UIMulliganPopupData data;
        data.lMulliganCardData = NumberedDeck(30);
        data.firstAttackTeam = firstAttackTeam;
        // The deadline is a point in time, not a duration: 30 s after the fixture's kNow.
        data.mulliganTime = kNow + kDeadlineSeconds;
        auto record = std::make_unique<UIMulliganWindowData>(data, [this](std::vector<CardData> deck) {
            ++mCompletions;
            mDeck = std::move(deck);
        });
        auto* window = dynamic_cast<UIWindowStageMulligan*>(
            BattleWindows::OpenOrRedraw(BattleWindows::kMulligan, std::move(record)));
        EXPECT_NE(window, nullptr);
        return *window;
    }

    // Presses the cells in the order given. A press toggles a mark, and the online test relies on
    // the order as well.
    static void Mark(UIWindowStageMulligan& window, std::initializer_list<std::size_t> cells) {
        for (const std::size_t cell : cells) {
            window.Cells()[cell]->OnClickCard();
        }
    }

    // A count rather than a flag, so that a selection ending twice is noticed.
    int mCompletions = 0;
    std::vector<CardData> mDeck;
};

TEST_F(UIWindowStageMulliganTest, ConfirmIsUsableOnlyAtTheExactCountAndMarksBeyondItAreIgnored) {
    UIWindowStageMulligan& window = Open(kPracticeStage, true);
    ASSERT_EQ(window.GetSelectRemoveMaxCount(), 3) << "six offered, three kept by the first player";
    EXPECT_EQ(window.GetSelectRemoveCountText(), "0 / 3");
    Mark(window, {0, 1});
    EXPECT_FALSE(window.IsConfirmUsable());
    // Two of the three marks are set, so this press must be ignored.
    window.OnClickMulliganComplete();
    EXPECT_EQ(mCompletions, 0);
    // Cell 2 fills the third place, so the press on cell 3 finds the count full and leaves that
    // card unmarked.
    Mark(window, {2, 3});
    EXPECT_EQ(window.GetSelectRemoveCountText(), "3 / 3");
    EXPECT_FALSE(window.Cells()[3]->IsRemoveMarkShown());
    EXPECT_TRUE(window.IsConfirmUsable());
    Mark(window, {1});
    EXPECT_EQ(window.GetSelectRemoveCountText(), "2 / 3") << "a second press unmarks";
}

TEST_F(UIWindowStageMulliganTest, NothingToGiveBackReadsZeroOfZeroAndConfirmsAtOnce) {
    BEConfiguration conf = *GameTableManager::Instance().SystemConf();
    // With three cards offered and three kept by the first player, 3 - 3 leaves none to give back,
    // and the required count is met without a mark.
    conf.mulliganCount = 3;
    GameTableManager::Instance().SetSystemConf(conf);
    UIWindowStageMulligan& window = Open(kPracticeStage, true);
    EXPECT_EQ(window.GetSelectRemoveCountText(), "0 / 0");
    EXPECT_TRUE(window.IsConfirmUsable());
    window.OnClickMulliganComplete();
    EXPECT_EQ(mCompletions, 1);
}

TEST_F(UIWindowStageMulliganTest, AnOfflineDeadlineGivesNothingBackAndStartsOnce) {
    UIWindowStageMulligan& window = Open(kPracticeStage, true);
    // Two marks are short of the required three. The deadline drops them, which is why cards 1 and
    // 2 are still in the opening hand below.
    Mark(window, {0, 1});
    // The clock stands at 28.5 s here, at 31.5 s after the next step, and at 71.5 s when the count
    // is checked for the last time.
    StepSeconds(kDeadlineSeconds - 1.5);
    EXPECT_EQ(mCompletions, 0);
    StepSeconds(3);
    ASSERT_EQ(mCompletions, 1);
    EXPECT_EQ(Serials(mDeck, 3), (std::vector<int64_t>{1, 2, 3})) << "the first three offered cards are kept";
    EXPECT_EQ(mDeck.size(), 30u);
    StepSeconds(40);
    EXPECT_EQ(mCompletions, 1);
}

TEST_F(UIWindowStageMulliganTest, TheSecondPlayersExtraCardComesFirstAndAnUnshuffledRestKeepsItsOrder) {
    UIWindowStageMulligan& window = Open(kTutorialStage, false);
    // The extra card is the deck's first; the offer starts at the second. Four are kept, two given back.
    ASSERT_EQ(window.GetSelectRemoveMaxCount(), 2);
    EXPECT_EQ(window.Cells()[0]->GetCard().mCardSN, 2);
    // Cells 0 to 5 hold cards 2 to 7, so cells 1 and 3 give back 3 and 5. The hand is the extra
    // card 1 followed by the kept 2, 4, 6 and 7, and the rest goes on with 3, 5 and 8.
    Mark(window, {1, 3});
    window.OnClickMulliganComplete();
    ASSERT_EQ(mCompletions, 1);
    EXPECT_EQ(Serials(mDeck, 8), (std::vector<int64_t>{1, 2, 4, 6, 7, 3, 5, 8}));
}

// A hide animation keeps a closed window shown; the deadline must not end the selection a second time.
TEST_F(UIWindowStageMulliganTest, AConfirmJustBeforeTheDeadlineEndsTheSelectionOnce) {
    UIWindowStageMulligan& window = Open(kPracticeStage, true);
    HoldHideAnimation(window);
    // Cells 3 to 5 hold cards 4 to 6, so the confirmed hand is 1, 2, 3.
    Mark(window, {3, 4, 5});
    // The confirm comes at 29.5 s, and the 5 s that follow carry the clock over the deadline at 30
    // s.
    StepSeconds(kDeadlineSeconds - 0.5);
    window.OnClickMulliganComplete();
    const std::string shownSeconds = window.GetRemainTimeText();
    StepSeconds(5);
    ASSERT_TRUE(window.GetGameObject().IsActiveSelf()) << "the hide animation still plays";
    EXPECT_EQ(mCompletions, 1);
    EXPECT_EQ(window.GetRemainTimeText(), shownSeconds) << "the deadline stopped at the close";
    EXPECT_EQ(Serials(mDeck, 3), (std::vector<int64_t>{1, 2, 3}));
}

TEST_F(UIWindowStageMulliganTest, OnlineTheChoiceGoesToTheServerAndAFailureOpensItAgain) {
    UIWindowStageMulligan& window = Open(kFriendStage, true);
    // Cells 4, 0 and 2 hold cards 5, 1 and 3.
    Mark(window, {4, 0, 2});
    window.OnClickMulliganComplete();
    const auto* sent = LastSent("mulligan");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->serials, (std::vector<int64_t>{5, 1, 3})) << "in marking order";
    // The selection ends when the request is sent, before any answer arrives.
    EXPECT_TRUE(window.IsSelectionEnd());
    // The refusal opens the selection again with its three marks kept, so confirm is usable
    // without marking anew.
    sent->callback(Refusal(1));
    EXPECT_FALSE(window.IsSelectionEnd());
    EXPECT_TRUE(window.IsConfirmUsable());

    window.OnClickMulliganComplete();
    LastSent("mulligan")->callback(Reply(PacketBody{}));
    EXPECT_TRUE(window.IsCompleteTextShown());
    EXPECT_FALSE(window.IsConfirmUsable());
    EXPECT_EQ(mCompletions, 0) << "the game server's start notice starts the battle";

    // Earlier requests are cleared so that the null check below speaks for the second opening
    // alone.
    mSent.clear();
    UIWindowStageMulligan& late = Open(kFriendStage, true);
    StepSeconds(kDeadlineSeconds + 2);
    EXPECT_EQ(LastSent("mulligan"), nullptr) << "the deadline sends nothing";
    EXPECT_TRUE(late.IsSelectionEnd());
}

}  // namespace
