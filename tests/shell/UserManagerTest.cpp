/*
 * Checks the player state that UserManager holds: gold, stages, mails, ranks, banners, decks,
 * quests, badges and what it remembers on the device. A recording host stands in for the screens
 * and the server client, so a test sees which popups, sounds and requests the state asks for and
 * runs their callbacks itself. Two clocks are set apart: the device clock decides purchase resets
 * and the first login of a day, the server time decides seasons, card limits and refresh timers.
 * The last part signs in through the network pipeline. UserManager is one shared instance, dropped
 * after each test.
 */
#include "shell/UserManager.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/LocalPrefs.h"
#include "net/LobbyRequests.h"
#include "net/LoginOperations.h"
#include "services/TimeManager.h"
#include "tables/GameTableManager.h"
#include "tests/net/FakeSignInHost.h"
#include "tests/net/PipelineFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/SampleTables.h"

namespace {

using namespace std::chrono_literals;
namespace PrefsKey = GameCore::Utils::PrefsKey;

// The signed-in player. The key also becomes part of the names under which the device memory
// stores its values, so the tests build those names from it.
constexpr int64_t kUserKey = 4242;
// Midnight UTC. Tests add hours to it, and the date near the end of the year lets day steps cross
// into another year.
constexpr std::chrono::sys_days kDecember30{std::chrono::year{2026} / 12 / 30};

int64_t UnixSeconds(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

// Records with the fields a case sets; everything else as constructed.
WebCardData Card(int64_t serial, int64_t cardIndex, int64_t limitedTime = 0) {
    WebCardData card;
    card.mCardSN = serial;
    card.mIndex = cardIndex;
    card.mLimitedTime = limitedTime;
    return card;
}

Mail MailWithId(int64_t id) {
    Mail mail;
    mail.id = id;
    return mail;
}

RankData Rank(int32_t rank, int64_t userKey) {
    RankData data;
    data.mRank = rank;
    data.mUserKey = userKey;
    return data;
}

RankTabData RankTabRefreshingAt(int64_t next) {
    RankTabData data;
    data.mNextRankRefreshTime = next;
    return data;
}

// Begin and end are Unix seconds, and a lower priority number sorts first.
BannerData Banner(std::string name, int16_t priority, int64_t begin, int64_t end) {
    BannerData banner;
    banner.name = std::move(name);
    banner.priority = priority;
    banner.begin = begin;
    banner.end = end;
    return banner;
}

// The date is one number made of year, month and day digits, such as 20261230, so dates compare as
// plain integers.
PurchaseApiData Purchase(int32_t productId, int32_t date, int16_t count) {
    PurchaseApiData purchase;
    purchase.productId = productId;
    purchase.date = date;
    purchase.count = count;
    return purchase;
}

WebDailyQuestData DailyQuest(int32_t questIndex, int32_t progress, bool complete = false) {
    WebDailyQuestData quest;
    quest.mQuestIndex = questIndex;
    quest.mQuestValue = progress;
    quest.mQuestComplete = complete;
    return quest;
}

// completeIndex is the quest row claimed last in the group, or 0 when none has been claimed yet.
AchievementQuestData Achievement(int32_t group, int32_t progress, int32_t completeIndex) {
    AchievementQuestData entry;
    entry.mQuestGroupKey = group;
    entry.mQuestValue = progress;
    entry.mQuestCompleteIndex = completeIndex;
    return entry;
}

Duelframe::GameUserInfo Side(int64_t usn) {
    Duelframe::GameUserInfo side;
    side.usn = usn;
    return side;
}

GamePlayActionData Action(int32_t actionNum) {
    GamePlayActionData action;
    action.mActionNum = actionNum;
    return action;
}

// Records what the player state asks of the screens and the server client.
struct RecordingHost final : PlayerStateHost {
    void RaiseEventBadge() override { ++badgeEvents; }
    bool IsLobbyWindowOpen() const override { return lobbyOpen; }
    void RedrawLobbyHead() override { ++lobbyRedraws; }
    void PlaySound(int32_t soundId) override { sounds.push_back(soundId); }
    void OpenNoticePopup() override { popups.push_back("notice"); }
    void OpenCheckWalletPopup() override { popups.push_back("wallet"); }
    // The callback is kept, not run, so a test decides when the dialog closes and can check what
    // must not have happened before. The two requests with replies below work the same way. A
    // later call replaces the callback kept here.
    void OpenSystemMessage(int32_t textId, std::function<void()> onClosed) override {
        dialogTexts.push_back(textId);
        closeDialog = std::move(onClosed);
    }
    void RequestIndicateBadgeNotice(bool allData) override { badgeRequests.push_back(allData); }
    void RequestGetDailyInitData(std::function<void()> onReply) override { dailyReply = std::move(onReply); }
    void RequestCrashErrorGameResult(int32_t roomId, std::function<void(bool)> onReply) override {
        crashReports.push_back(roomId);
        crashReply = std::move(onReply);
    }

    // The one field that tests set as input. The others only collect what was asked for.
    bool lobbyOpen = false;
    int badgeEvents = 0;
    int lobbyRedraws = 0;
    std::vector<int32_t> sounds;
    std::vector<std::string> popups;
    std::vector<int32_t> dialogTexts;
    std::function<void()> closeDialog;
    std::vector<bool> badgeRequests;
    std::function<void()> dailyReply;
    std::vector<int32_t> crashReports;
    std::function<void(bool)> crashReply;
};

// A fresh player state over the sample tables (plus a tutorial stage whose next stage is -1), a manual
// device clock and a server clock held still, since no frame is stepped.
class UserManagerTest : public engine::testing::EngineFixture {
protected:
    // Enough games for a ranked place. Tests use this number and the one below it to stand on
    // either side of the limit.
    static constexpr int32_t kSeasonStartGames = 10;

    void SetUp() override {
        EngineFixture::SetUp();
        UserManager::DestroyInstanceForTests();
        // The tables come first, because the player state looks up stages and quests in them. The
        // function passed here sees each table's text and may extend it before it is used.
        GameTableManager& tables =
            engine::testing::LoadSampleBundleTables([](std::string_view path, std::string text) {
                // The leading line break sets the added row apart from the last one of the sample
                // text. Stage 3 is a tutorial stage that names -1 as its next stage.
                if (path == "tables/stage.csv")
                    text +=
                        "\n3,Tutorial,0,-1,1,3400101,3400102,,1,{2},100,1,10,15,2,3,4,0,1,1,0,0,0,0,0,field_"
                        "forest,{101}\n";
                // Two achievement groups for the step tests. In group 5, row 51 leads to row 52,
                // and 52 leads to 0, which ends the chain. Group 6 has row 61 alone.
                if (path == "tables/quest.csv") {
                    text +=
                        "\n51,52,1,5,1,Once,win,0,equal,0,equal,0,False,10,2,6,10,3400505\n"
                        "52,0,2,5,1,Once,win,0,equal,0,equal,0,False,20,1,6,10,3400505\n"
                        "61,0,1,6,1,Once,win,0,equal,0,equal,0,False,10,0,6,10,3400505\n";
                }
                return text;
            });
        // Starts from the configuration of the sample tables when there is one, so only the three
        // fields below differ from it.
        FEConfiguration conf = tables.ContentsConf().value_or(FEConfiguration{});
        conf.seasonStartGames = kSeasonStartGames;
        conf.reddotRefreshInterval = 60;
        conf.potRefreshInterval = 30;
        tables.SetContentsConf(conf);

        // 10:00 UTC with a local offset of nine hours. The offset matters: code that takes the
        // local date instead of the UTC date gives wrong days in the daily tests. The engine owns
        // the clock, and mClock only points at it, so the pointer ends with the SetClock(nullptr)
        // in TearDown.
        auto clock = std::make_unique<engine::testing::ManualClock>(kDecember30 + 10h, 9h);
        mClock = clock.get();
        engine::Application::SetClock(std::move(clock));

        // The player state owns the host after the move. mHost stays usable only as long as that
        // UserManager instance lives. The host is set before Initialize.
        auto host = std::make_unique<RecordingHost>();
        mHost = host.get();
        User().SetHost(std::move(host));
        User().Initialize();
        User().SetUserkey(kUserKey);
    }

    // The player state goes first, as it works on the tables and the clock that are dropped after
    // it.
    void TearDown() override {
        UserManager::DestroyInstanceForTests();
        GameTableManager::DestroyInstanceForTests();
        engine::Application::SetClock(nullptr);
        EngineFixture::TearDown();
    }

    static UserManager& User() { return UserManager::Instance(); }
    static void SetServerNow(int64_t now) { TimeManager::Instance()->SetRealServerTime(now); }
    static engine::storage::KeyValueStore& Prefs() { return GameCore::Utils::LocalPrefs::GetStore(); }

    // Replaces the owned cards as a whole. The two nulls leave the other collections as they are.
    void OwnCards(const std::vector<WebCardData>& cards) {
        User().SetRefreshCardData(&cards, nullptr, nullptr);
    }
    // Writes straight into the record, past any check of ownership, so a deck may name cards the
    // player does not have. Saving a key again replaces that deck, which the limited time cases
    // rely on.
    void SaveDeck(int32_t deckKey, std::vector<int64_t> serials) {
        UserCardDeckData deck;
        deck.mDeckKey = deckKey;
        deck.mDeckCardList = std::move(serials);
        User().mUserData.mUserCardDeckDatas.SetData(deck);
    }
    // Only the sum of the results matters for the number of games played: 9 games become 4 wins
    // and 5 losses, so odd numbers add up too.
    void PlayArena(int32_t games, int32_t point, int32_t rank) {
        WebArenaData arena;
        arena.mWinCount = games / 2;
        arena.mLoseCount = games - games / 2;
        arena.mCurrentTierPoint = point;
        arena.mRank = rank;
        User().SetArenaData(&arena);
    }

    engine::testing::ManualClock* mClock = nullptr;
    RecordingHost* mHost = nullptr;
};

// --- the store ---

TEST_F(UserManagerTest, InitializeResetsTheSessionAndKeepsTheRecords) {
    // Gold belongs to the player's records and must outlive a second Initialize, while the stage,
    // the first-enter flag and the quick window belong to the session and go back to their start
    // values. They are set to something else first, so that a reset can be seen.
    User().mUserData.gold = 70;
    User().mCurrentPlayStageMode = StageModeType::REPLAY;
    User().mCurrentPlayStageIndex = 201;
    User().mFirstEnter = false;
    User().mDrawQuickWindowUI = QuickUI::BattleLog;
    User().Initialize();
    EXPECT_EQ(User().mCurrentPlayStageMode, StageModeType::PVE);
    EXPECT_EQ(User().mCurrentPlayStageIndex, 0);
    EXPECT_TRUE(User().mFirstEnter);
    EXPECT_EQ(User().mDrawQuickWindowUI, QuickUI::None);
    EXPECT_EQ(User().GetGold(), 70);
    EXPECT_EQ(User().mUserData.mLastShopPage, 1);
    EXPECT_EQ(User().mUserData.mLastSelectStageMode, StageModeType::Tutorial);
}

TEST_F(UserManagerTest, GoldAndNameAnswers) {
    struct Case {
        int64_t gold, add, expected;
    };
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // Gold stays between 0 and the largest int64. 300 - 500 ends at 0, and the largest value added
    // to itself stays there instead of overflowing. The largest plus the smallest value is -1,
    // which again ends at 0.
    for (const Case c : {Case{300, -500, 0}, Case{300, -300, 0}, Case{300, 200, 500}, Case{kMax, kMax, kMax},
                         Case{kMax, std::numeric_limits<int64_t>::min(), 0}}) {
        User().SetGold(c.gold);
        User().AddGold(c.add);
        EXPECT_EQ(User().GetGold(), c.expected) << c.gold << " + " << c.add;
    }
    // A placeholder stands in until a name is set, so callers need not handle an empty name.
    EXPECT_EQ(User().GetUserName(), "***");
    User().SetUserName("Mira");
    EXPECT_EQ(User().GetUserName(), "Mira");
}

TEST_F(UserManagerTest, PlayStageFollowsTheStageRowAndIgnoresUnknownKeys) {
    User().SetCurrentPlayStage(201);
    EXPECT_EQ(User().mCurrentPlayStageMode, StageModeType::PVP);
    EXPECT_TRUE(User().IsNeworkGame());
    // 555 has no stage row. The call must change neither index nor mode, since a half change would
    // leave the mode of one stage with the index of another.
    User().SetCurrentPlayStage(555);
    EXPECT_EQ(User().mCurrentPlayStageIndex, 201);
    EXPECT_EQ(User().mCurrentPlayStageMode, StageModeType::PVP);
    User().ResetCurrentPlayStage();
    EXPECT_EQ(User().mCurrentPlayStageMode, StageModeType::PVE);
    EXPECT_FALSE(User().IsNeworkGame());
}

// A null list means "not sent" and keeps what is there. A given list replaces the collection, so
// after the second call the cards 1 and 2 are gone and only 9 remains.
TEST_F(UserManagerTest, ListsNotGivenLeaveTheirCollectionsAlone) {
    OwnCards({Card(1, 2001), Card(2, 2002)});
    const std::vector<CollectionData> collections{{2001}};
    User().SetRefreshCardData(nullptr, nullptr, &collections);
    EXPECT_EQ(User().mUserData.mUserCards.Datas.size(), 2u);
    EXPECT_NE(User().mUserData.mCollectionData.GetData(2001), nullptr);

    const std::vector<WebCardData> replaced{Card(9, 2003)};
    User().SetRefreshCardData(&replaced, nullptr, nullptr);
    EXPECT_EQ(User().mUserData.mUserCards.Datas.size(), 1u);
    EXPECT_EQ(User().mUserData.mUserCards.GetData(9)->mIndex, 2003);
    EXPECT_NE(User().mUserData.mCollectionData.GetData(2001), nullptr);

    // The id 5 appears twice. Removing it takes out the first match only, which leaves 6 and 5 in
    // that order.
    const std::vector<Mail> mails{MailWithId(5), MailWithId(6), MailWithId(5)};
    User().SetMailList(&mails);
    User().RemoveMail(5);
    ASSERT_EQ(User().GetMailListCount(), 2);
    EXPECT_EQ(User().mUserData.mMail.mMailList[0].id, 6);
    // Here null empties the list, unlike the card lists above, where null keeps them.
    User().SetMailList(nullptr);
    EXPECT_EQ(User().GetMailListCount(), 0);
}

TEST_F(UserManagerTest, RankPageWritesTheOwnRankOfThatSeasonOnly) {
    User().mRankTabData.mMyRankData.mRank = 40;
    // The first argument chooses the season, and false means the previous one. The own rank is
    // found in the page by the user key, which gives 8, and it goes to the previous season's
    // record. The current season's rank of 40 and its list must stay untouched.
    User().SetRankPage(false, 3, {Rank(7, 1), Rank(8, kUserKey)});
    EXPECT_EQ(User().mRankTabData.mPrevSeasonMyRankData.mRank, 8);
    EXPECT_EQ(User().mRankTabData.mPrevSeasonRankPage, 3);
    EXPECT_EQ(User().mRankTabData.mMyRankData.mRank, 40);
    EXPECT_EQ(User().mRankTabData.mlRankData.size(), 0u);

    SetServerNow(1000);
    // The next refresh is due at 2000 and the server time is 1000, so nothing is due until the
    // page changes or a reset asks for it.
    User().SetRankTabData(RankTabRefreshingAt(2000));
    EXPECT_FALSE(User().CheckRankTabRefresh());
    User().SetRankPage(true, 2, {});
    EXPECT_TRUE(User().CheckRankTabRefresh()) << "a page other than the first is read again";
    User().SetRankTabData(RankTabRefreshingAt(2000));
    User().ResetRankTabRefresh();
    EXPECT_TRUE(User().CheckRankTabRefresh());
}

// Both ends of the window count: "b" ends exactly now and is shown, "late" begins a second from
// now and is not. "over" has the lowest priority number and would come first, so it proves that
// filtering is applied. Among equal priorities the earlier begin wins, and then the name puts "a"
// before "b".
TEST_F(UserManagerTest, BannersShowWithinTheirInclusiveWindowInPriorityBeginAndNameOrder) {
    const int64_t now = UnixSeconds(mClock->UtcNow());
    User().SetBannerData({
        Banner("late", 1, now + 1, now + 100),
        Banner("b", 2, now - 10, now),
        Banner("a", 2, now - 10, now + 5),
        Banner("first", 1, now - 5, now + 5),
        Banner("early", 2, now - 20, now + 5),
        Banner("over", 0, now - 20, now - 1),
    });
    std::vector<std::string> names;
    for (const BannerData& banner : User().GetSortBannerData())
        names.push_back(banner.name);
    EXPECT_EQ(names, (std::vector<std::string>{"first", "early", "a", "b"}));
}

// A filter record starts with nothing hidden. The filters are choices of the player, not session
// state, so Initialize leaves them alone.
TEST_F(UserManagerTest, FilterRecordsStartOpenAndSurviveInitialize) {
    const CardFilterData open;
    EXPECT_EQ(open.filterCardType, CardDeckTabType::ALL);
    EXPECT_EQ(open.filterCost, CardCostType::ALL);
    EXPECT_EQ(open.filterGrade, CardGradeType::ALL);
    EXPECT_TRUE(open.showLocked && open.showInDeck && open.showNFT && open.showOnSale &&
                open.showNotAvailable);
    EXPECT_EQ(open.sortType, CardSortType::Cost_highest);
    EXPECT_EQ(User().mCardDeckFilterData, open);
    EXPECT_EQ(User().mUpgradeFilterData, open);

    User().mCardDeckFilterData.filterCost = CardCostType::COST_3;
    User().mUpgradeFilterData.showLocked = false;
    User().Initialize();
    EXPECT_EQ(User().mCardDeckFilterData.filterCost, CardCostType::COST_3);
    EXPECT_FALSE(User().mUpgradeFilterData.showLocked);
    EXPECT_TRUE(User().mCardDeckFilterData.showLocked) << "the pages keep apart";
}

// --- the battle ---

TEST_F(UserManagerTest, ReplayRecordIsReplacedAndStartsFromItsFirstAction) {
    // The first record is larger than the second, with 3 users and 5 actions. If the new one were
    // merged into it rather than replacing it, the sizes checked below would be too big.
    Duelframe::ReplayGameData earlier;
    earlier.userlist.resize(3);
    earlier.actionData.resize(5);
    User().SetReplayGameData(earlier);
    User().mReplayGameData.nPlayActionNum = 4;

    Duelframe::ReplayGameData packet;
    packet.usn = 7;
    packet.mResultType = GameResultType::ESCAPE_LOSE;
    packet.randomIndex = 42;
    packet.firstAttackUserKey = 8;
    packet.userlist = {Side(7), Side(8)};
    packet.actionData = {Action(1), Action(2)};
    packet.nPlayActionNum = 1;
    User().SetReplayGameData(packet);

    const Duelframe::ReplayGameData& replay = User().mReplayGameData;
    EXPECT_EQ(replay.usn, 7);
    EXPECT_EQ(replay.mResultType, GameResultType::ESCAPE_LOSE);
    EXPECT_EQ(replay.randomIndex, 42);
    EXPECT_EQ(replay.firstAttackUserKey, 8);
    ASSERT_EQ(replay.userlist.size(), 2u);
    EXPECT_EQ(replay.userlist[1].usn, 8);
    ASSERT_EQ(replay.actionData.size(), 2u);
    EXPECT_EQ(replay.actionData[1].mActionNum, 2);
    // The packet arrives with a play position of 1 and the old record stood at 4. Neither is kept,
    // as a replay has to begin at its first action.
    EXPECT_EQ(replay.nPlayActionNum, 0);

    User().mCurrentPlayStageMode = StageModeType::REPLAY;
    EXPECT_TRUE(User().IsReplayGame());
    EXPECT_FALSE(User().IsNeworkGame());
}

// The state handed to the battle is one shared object. Each call refreshes what comes from the
// player, and what the battle itself wrote into it is kept.
TEST_F(UserManagerTest, BattleStateIsRefreshedAndKeepsTheDriversRecords) {
    OwnCards({Card(1, 2001), Card(2, 2002)});
    SaveDeck(3, {2, 1});
    User().mUserData.mLastSelectCardDeckKey = 3;
    PlayArena(kSeasonStartGames - 1, 150, 12);  // unranked, yet the battle takes the real point
    User().mUserData.mArenaData.mSeasonEndTime = 1'000'000;
    User().mUserData.mArenaData.mSeasonCalculateTime = 60;  // minutes before the end
    User().SetCurrentPlayStage(201);

    const std::shared_ptr<BattleUserState> state = User().GetBattleUserState();
    EXPECT_EQ(state->userKey, kUserKey);
    EXPECT_EQ(state->mCurrentPlayStageMode, StageModeType::PVP);
    EXPECT_EQ(state->mCurrentPlayStageIndex, 201);
    EXPECT_EQ(state->GetArenaPoint(), 150);
    EXPECT_EQ(state->GetCurrentSeasonPlayCount(), kSeasonStartGames - 1);
    // 60 minutes are 3600 seconds, and 1,000,000 - 3600 = 996,400. The battle gets the finished
    // moment, not the two raw values.
    EXPECT_EQ(state->seasonCalculateTime, 996'400);
    std::vector<CardData> deck;
    state->GetLastSelectDeckCardList(deck);
    ASSERT_EQ(deck.size(), 2u);
    // The saved order 2, 1 must reach the battle, although the cards are owned in the order 1, 2.
    EXPECT_EQ(deck[0].mCardSN, 2);

    EXPECT_FALSE(state->mReplayGameData) << "no replay outside a replay";

    // Data the battle stores about the other side. It must still be there after the refresh below,
    // so the state may not be built anew.
    state->mBattleOtherUserCardData.emplace().usn = 77;
    Duelframe::ReplayGameData packet;
    packet.actionData = {Action(1), Action(2)};
    User().SetReplayGameData(packet);
    User().mCurrentPlayStageMode = StageModeType::REPLAY;
    const std::shared_ptr<BattleUserState> replay = User().GetBattleUserState();
    EXPECT_EQ(replay, state);
    EXPECT_EQ(replay->mCurrentPlayStageMode, StageModeType::REPLAY);
    ASSERT_TRUE(replay->mBattleOtherUserCardData);
    EXPECT_EQ(replay->mBattleOtherUserCardData->usn, 77);
    ASSERT_TRUE(replay->mReplayGameData);
    // Takes one action, which moves the play position of the battle's replay. The next call for
    // the state has to bring it back to 0.
    replay->mReplayGameData->PopReplayActionData();
    EXPECT_EQ(User().GetBattleUserState()->mReplayGameData->nPlayActionNum, 0)
        << "each replay starts from the first action";

    // Setting the room on the battle's state must reach the player state and its stored value.
    // Otherwise a match broken off in the battle would not be noticed later.
    state->SetLastPVPRoomID(88);
    EXPECT_TRUE(User().IsCrashErrorPVPGame()) << "the battle's room reaches the device";
    state->SetLastPVPRoomID(0);
    EXPECT_FALSE(User().IsCrashErrorPVPGame());
}

// --- season ---

TEST_F(UserManagerTest, SeasonStateTurnsOnTheCalculationStart) {
    WebArenaData arena;
    arena.mSeasonEndTime = 1'000'000;
    arena.mSeasonCalculateTime = 60;  // minutes before the end: the calculation starts at 996,400
    User().SetArenaData(&arena);
    struct Case {
        int64_t now;
        ArenaSeasonStateType expected;
    };
    // The cases stand on a boundary or one second beside it. At 996,399 the season still runs, at
    // 996,401 it is being calculated, and from 1,000,000 on it has ended.
    for (const Case c :
         {Case{0, ArenaSeasonStateType::Running}, Case{996'399, ArenaSeasonStateType::Running},
          Case{996'400, ArenaSeasonStateType::End}, Case{996'401, ArenaSeasonStateType::Calculate},
          Case{999'999, ArenaSeasonStateType::Calculate}, Case{1'000'000, ArenaSeasonStateType::End},
          Case{2'000'000, ArenaSeasonStateType::End}}) {
        SetServerNow(c.now);
        EXPECT_EQ(User().GetSeasonStateType(), c.expected) << "at " << c.now;
    }
}

// Below 10 games the player counts as unranked. With true, point and rank then read 0, and with
// false the stored 150 and 12 come back, whatever the number of games.
TEST_F(UserManagerTest, UnrankedUntilTheSeasonStartGames) {
    struct Case {
        int32_t games;
        bool unranked;
    };
    for (const Case c : {Case{0, true}, Case{kSeasonStartGames - 1, true}, Case{kSeasonStartGames, false}}) {
        PlayArena(c.games, 150, 12);
        EXPECT_EQ(User().GetCurrentSeasonPlayCount(), c.games);
        EXPECT_EQ(User().checkArenaUnRank(), c.unranked) << c.games;
        EXPECT_EQ(User().GetArenaPoint(true), c.unranked ? 0 : 150) << c.games;
        EXPECT_EQ(User().GetArenaRank(true), c.unranked ? 0 : 12) << c.games;
        EXPECT_EQ(User().GetArenaPoint(false), 150);
        EXPECT_EQ(User().GetArenaRank(false), 12);
    }
}

// --- decks and owned cards ---

TEST_F(UserManagerTest, ReviseCardDeckDropsEveryCopyOfACardNoLongerOwned) {
    OwnCards({Card(1, 2001), Card(2, 2002), Card(3, 2003)});
    // The unknown card 99 stands twice and between owned cards. Both copies must go, and the order
    // of the rest must hold. The second deck shows that decks other than the first are revised as
    // well.
    SaveDeck(1, {1, 99, 2, 99, 3});
    SaveDeck(2, {98, 3, 1});
    User().ReviseCardDeck();
    EXPECT_EQ(User().mUserData.mUserCardDeckDatas.GetData(1)->mDeckCardList, (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(User().mUserData.mUserCardDeckDatas.GetData(2)->mDeckCardList, (std::vector<int64_t>{3, 1}));
}

TEST_F(UserManagerTest, LastChosenDeckAnswersItsOwnedCardsInDeckOrder) {
    // 2003 has grade 2, 2006 grade 3; 999999 has no card row.
    OwnCards({Card(1, 2006), Card(2, 2003), Card(3, 999999)});
    SaveDeck(4, {2, 77, 1, 3});
    User().mUserData.mLastSelectCardDeckKey = 4;
    // Starts with one entry, so the list must be emptied before it is filled. Appending would give
    // four cards.
    std::vector<CardData> cards(1);
    User().GetLastSelectDeckCardList(cards);
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0].mCardSN, 2);
    EXPECT_EQ(cards[1].mCardSN, 1);
    EXPECT_EQ(cards[2].mCardSN, 3);
    // The list holds 3 cards but the count is 2: card 77 is not owned and is in neither, while
    // card 3 is owned without a card row and is only in the list. The total grade adds 2 for card
    // 2 and 3 for card 1.
    EXPECT_EQ(User().GetLastSelectDeckCardCount(), 2) << "owned and with a card row";
    EXPECT_EQ(User().GetDeckCardTotalGrade(4), 5);

    // No deck is saved under 5. The list must still be emptied, so that the cards of the former
    // deck do not remain in it.
    User().mUserData.mLastSelectCardDeckKey = 5;
    User().GetLastSelectDeckCardList(cards);
    EXPECT_TRUE(cards.empty());
    EXPECT_EQ(User().GetLastSelectDeckCardCount(), 0);
    EXPECT_EQ(User().GetDeckCardTotalGrade(5), 0);
}

// A limit blocks only while it lies ahead of the server time, so one that ends this very second no
// longer does, and 0 means no limit. A card that is not owned or has no row blocks as well. With a
// server time of 0 even a limit that has passed lies ahead, so the deck is blocked.
TEST_F(UserManagerTest, DeckLimitedTimeCheck) {
    constexpr int64_t kNow = 1'800'000'000;
    struct Case {
        const char* what;
        int64_t serialInDeck;
        int64_t cardIndex;
        int64_t limitedTime;
        int64_t serverNow;
        bool blocked;
    };
    const Case cases[] = {
        {"limited for one more hour", 1, 2001, kNow + 3600, kNow, true},
        {"limit passed an hour ago", 1, 2001, kNow - 3600, kNow, false},
        {"limit ends this second", 1, 2001, kNow, kNow, false},
        {"no limit", 1, 2001, 0, kNow, false},
        {"not owned", 2, 2001, 0, kNow, true},
        {"no card row", 1, 999999, 0, kNow, true},
        {"logged out with a limit", 1, 2001, kNow - 3600, 0, true},
    };
    for (const Case& c : cases) {
        OwnCards({Card(1, c.cardIndex, c.limitedTime), Card(3, 2002)});
        // Card 3 has no limit and stands first, so the check has to go on to the second card to
        // find the problem.
        SaveDeck(1, {3, c.serialInDeck});
        SetServerNow(c.serverNow);
        EXPECT_EQ(User().CheckDeckCardLimitedTime(1), c.blocked) << c.what;
    }
    EXPECT_FALSE(User().CheckDeckCardLimitedTime(6)) << "no such deck";
}

// --- quests, badges and refresh timers ---

TEST_F(UserManagerTest, DailyQuestRewardNeedsARankedTierAndAReachedRequirement) {
    // Quest 1 requires 1 win; tier 2 starts at 100 points, tier 1 at 0.
    struct Case {
        const char* what;
        int32_t games, point, progress;
        bool complete, expected;
    };
    // The requirement, the tier and the number of games must hold together. Each later case breaks
    // one of them, or has the reward already taken. With 50 points the player is in tier 1, which
    // starts at 0, and gets nothing.
    const Case cases[] = {
        {"ready to take", kSeasonStartGames, 150, 1, false, true},
        {"taken already", kSeasonStartGames, 150, 1, true, false},
        {"not reached", kSeasonStartGames, 150, 0, false, false},
        {"unranked", kSeasonStartGames - 1, 150, 1, false, false},
        {"tier starting at 0", kSeasonStartGames, 50, 1, false, false},
    };
    for (const Case& c : cases) {
        PlayArena(c.games, c.point, 1);
        // Quest 999 stands first with a high progress. It may neither count by itself, as the
        // false cases show, nor stop the search before quest 1 is reached.
        User().SetDailyQuestData(0, 0, 0, {DailyQuest(999, 50), DailyQuest(1, c.progress, c.complete)});
        EXPECT_EQ(User().CheckDailyQuestCompleteData(), c.expected) << c.what;
    }
}

TEST_F(UserManagerTest, AchievementStepFollowsTheLastClaimedOrTheGroupsFirst) {
    // Group 5: 51 (10 wins, tier 2 from 100 points) -> 52 (20 wins, tier 1 from 0 points). Group 6's row
    // names tier 0, which has no row, so it never counts.
    struct Case {
        const char* what;
        int32_t group, completeIndex, progress, point;
        bool expected;
    };
    // With nothing claimed, the first row of the group is checked. After 51 is claimed, its next
    // row 52 is checked, which needs 20 wins but only the tier from 0 points, so 50 points are
    // enough. After 52 there is no next row, and no progress counts any more.
    const Case cases[] = {
        {"first step reached", 5, 0, 10, 150, true},
        {"first step not reached", 5, 0, 9, 150, false},
        {"first step's tier not reached", 5, 0, 10, 50, false},
        {"next step reached", 5, 51, 20, 50, true},
        {"next step not reached", 5, 51, 19, 150, false},
        {"last step claimed", 5, 52, 5000, 150, false},
        {"step without a tier row", 6, 0, 5000, 150, false},
        {"unknown group", 9, 0, 5000, 150, false},
    };
    for (const Case& c : cases) {
        PlayArena(kSeasonStartGames, c.point, 1);
        User().SetAchievementQuestData({Achievement(c.group, c.progress, c.completeIndex)});
        EXPECT_EQ(User().CheckAchievementQuestCompleteData(), c.expected) << c.what;
    }
}

TEST_F(UserManagerTest, BadgeAndPotRefreshFollowTheirTimers) {
    SetServerNow(1000);
    User().InitHeadMenuDataRefreshInterval();  // badges at 1060, pot at 1030
    struct Case {
        int64_t now;
        std::vector<bool> requests;
    };
    // One second before the pot is due nothing is sent. At 1030 one request goes out with false,
    // for the pot. At 1060 the badges are due, and one request with true asks for all data.
    for (const Case& c : {Case{1029, {}}, Case{1030, {false}}, Case{1060, {true}}}) {
        mHost->badgeRequests.clear();
        SetServerNow(c.now);
        User().CheckSendPacketBadgeRefresh();
        EXPECT_EQ(mHost->badgeRequests, c.requests) << "at " << c.now;
    }

    // The server time is still 1060. Storing an answer sets the next refresh from that moment:
    // 1060 + 60 = 1120 for the badges and 1060 + 30 = 1090 for the pot. The flag given with the
    // amount decides whether the screens are told.
    IndicateBadgeData flags;
    flags.mDailyQuestBadge = true;
    flags.mMailBadge = true;
    User().SetIndicateBadgeData(true, &flags);
    User().SetTotalWorldPotAmount(900, false);
    EXPECT_EQ(User().mLastSendPacketTime_BadgeRefresh, 1120);
    EXPECT_EQ(User().mLastSendPacketTime_WolrdPotAmountRefresh, 1090);
    EXPECT_TRUE(User().mUserData.mIndicateBadgeData.mMailBadge);
    EXPECT_EQ(User().GetTotalWorldPotAmount(), 900);
    EXPECT_EQ(mHost->badgeEvents, 1) << "the pot amount raised no event";
}

// The callback tells whether a request was sent. When nothing has expired it gets false at once,
// and when something has, it gets true only after the reply has come.
TEST_F(UserManagerTest, ExpiredDailyDataAreRequestedAndAnsweredOnReply) {
    SetServerNow(5000);
    std::vector<bool> answers;
    const auto record = [&answers](bool sent) { answers.push_back(sent); };

    User().SetDailyQuestData(0, 0, 0, {});
    EXPECT_FALSE(User().CheckSendPacketResetDailyData(record)) << "never expires while unset";
    // An expiry equal to the server time is not over yet. One second less, 4999, is.
    User().SetDailyQuestData(5000, 0, 0, {});
    EXPECT_FALSE(User().CheckSendPacketResetDailyData(record));
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_FALSE(mHost->dailyReply);

    User().SetDailyQuestData(4999, 0, 0, {});
    EXPECT_TRUE(User().CheckSendPacketResetDailyData(record));
    EXPECT_EQ(answers.size(), 2u) << "nothing until the reply";
    ASSERT_TRUE(mHost->dailyReply);
    mHost->dailyReply();
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
    // The callback may be left out. The request is still made and reported as sent.
    EXPECT_TRUE(User().CheckSendPacketResetDailyData(nullptr));
}

// --- daily reset on the device clock ---

TEST_F(UserManagerTest, PurchaseCountsDatedBeforeTomorrowUtcAreReset) {
    // 23:30 UTC on the 30th: the device's local date (UTC+9) is already the 31st.
    mClock->SetUtc(kDecember30 + 23h + 30min);
    // Tomorrow in UTC is 20261231. Counts dated the 29th and 30th fall before it and go to 0,
    // while the 31st and later stay. Counting from the local date would make tomorrow 20270101 and
    // would wrongly reset product 3.
    User().SetShopBuyPurchaseData({Purchase(1, 20261229, 3), Purchase(2, 20261230, 3),
                                   Purchase(3, 20261231, 3), Purchase(4, 20270101, 3)});
    User().PurchaseLimitInfoExpireRefrsh();
    const PurchaseApiDatas& purchases = User().mUserData.mPurchaseApiData;
    EXPECT_EQ(purchases.GetData(1)->count, 0);
    EXPECT_EQ(purchases.GetData(2)->count, 0);
    EXPECT_EQ(purchases.GetData(3)->count, 3);
    EXPECT_EQ(purchases.GetData(4)->count, 3);
}

// The answer comes from comparing the UTC day of a stored time with that of now. Asking also
// stores the present moment when the day is new, so a second call on the same day gives false.
// Callers must therefore ask once and keep the answer.
TEST_F(UserManagerTest, FirstLoginIsRecognisedOncePerUtcDay) {
    const std::string key = PrefsKey::FirstLogin(kUserKey);
    EXPECT_FALSE(Prefs().HasKey(key));
    EXPECT_TRUE(User().IsTodayFirstLogin()) << "nothing stored reads as 1970";
    EXPECT_EQ(Prefs().GetString(key, ""), std::to_string(UnixSeconds(kDecember30 + 10h)));
    EXPECT_FALSE(User().IsTodayFirstLogin());

    struct Step {
        std::chrono::system_clock::time_point utc;
        bool first;
    };
    // Local midnight (15:00 UTC at UTC+9) moves nothing; UTC midnight starts the next day.
    for (const Step s : {Step{kDecember30 + 15h + 1s, false}, Step{kDecember30 + 23h + 59min + 59s, false},
                         Step{kDecember30 + 24h, true}, Step{kDecember30 + 24h + 1s, false}}) {
        // Each step builds on the time stored by the one before. Midnight UTC gives true and is
        // stored, which is why one second later gives false.
        mClock->SetUtc(s.utc);
        EXPECT_EQ(User().IsTodayFirstLogin(), s.first) << UnixSeconds(s.utc);
    }

    // A stored text that is not a number gives false even on a later day, and it is left in place
    // rather than overwritten.
    Prefs().SetString(key, "abc");
    mClock->SetUtc(kDecember30 + 72h);
    EXPECT_FALSE(User().IsTodayFirstLogin());
    EXPECT_EQ(Prefs().GetString(key, ""), "abc");
}

TEST_F(UserManagerTest, DayBoardShowsOnTheFirstLobbyVisitOfTheDay) {
    // Without the lobby window the call must stop before it asks for the first login. Otherwise
    // the day would be used up and the board would not appear when the lobby opens.
    User().AutoShowBoardUI();
    EXPECT_TRUE(mHost->popups.empty()) << "no lobby window";
    EXPECT_FALSE(Prefs().HasKey(PrefsKey::FirstLogin(kUserKey)));

    mHost->lobbyOpen = true;
    User().AutoShowBoardUI();
    // Same day again, so this call adds neither a popup nor a sound.
    User().AutoShowBoardUI();
    mClock->Advance(24h);
    // Having a wallet changes the popup: without one the player is asked to check it, with one the
    // notice opens. The sound is played in both cases.
    User().SetMadeWallet(true);
    User().AutoShowBoardUI();
    EXPECT_EQ(mHost->popups, (std::vector<std::string>{"wallet", "notice"}));
    EXPECT_EQ(mHost->sounds, (std::vector<int32_t>{UserManager::kBoardSoundId, UserManager::kBoardSoundId}));
}

// --- device memory: last stage and unfinished match ---

TEST_F(UserManagerTest, LastStageComesFromTheDeviceOrFromTutorialProgress) {
    // Stage 1: tutorial, next 101; 3: tutorial, next -1; 101: PvE, next 0; 102: friend; 201: first PvP.
    struct Case {
        const char* what;
        std::optional<std::string> stored;
        int32_t clearedTutorial;
        StageModeType mode;
        int32_t index;
    };
    // A stored stage wins if it is a number with a stage row. Otherwise the last cleared tutorial
    // stage decides: 1 leads on to 101, 3 has -1 as next and stays at 3, and 101 has 0 as next,
    // which means the tutorial is over and the first PvP stage is taken. With nothing usable it is
    // stage 1.
    const Case cases[] = {
        {"stored stage", "102", 0, StageModeType::FRIEND, 102},
        {"nothing stored, no tutorial", std::nullopt, 0, StageModeType::Tutorial, 1},
        {"stored key without a row", "555", 0, StageModeType::Tutorial, 1},
        {"stored text not a number", "abc", 0, StageModeType::Tutorial, 1},
        {"tutorial in progress", std::nullopt, 1, StageModeType::Tutorial, 101},
        {"next stage -1", std::nullopt, 3, StageModeType::Tutorial, 3},
        {"tutorial finished", std::nullopt, 101, StageModeType::PVP, 201},
        {"cleared stage without a row", std::nullopt, 555, StageModeType::Tutorial, 1},
    };
    const std::string key = PrefsKey::LastSelectStageIndex(kUserKey);
    for (const Case& c : cases) {
        // The value is written or removed for each case, since loading stores its own choice and
        // would otherwise feed the next case.
        if (c.stored)
            Prefs().SetString(key, *c.stored);
        else
            Prefs().DeleteKey(key);
        User().SetTutorialStageIndex(c.clearedTutorial);
        User().LoadLocalLastStageData();
        EXPECT_EQ(User().mUserData.mLastSelectStageMode, c.mode) << c.what;
        EXPECT_EQ(User().mUserData.mLastSelectStageIndex, c.index) << c.what;
        // Loading also writes the chosen stage back, so an unusable text such as "abc" is replaced
        // by "1" and later loads read a good key.
        EXPECT_EQ(Prefs().GetString(key, "absent"), c.stored == "102" ? "102" : std::to_string(c.index))
            << c.what;
    }

    // The last case above left "1" in the store. Saving a stage without a row must not overwrite
    // it.
    User().SaveLocalLastStageData(555);
    EXPECT_EQ(Prefs().GetString(key, ""), "1") << "keys without a stage row are not remembered";
}

// Follows one broken-off match through all its steps: the room is stored, found at the next check,
// announced in a dialog, reported to the server, and the lobby is drawn again on the reply.
TEST_F(UserManagerTest, UnfinishedPvpMatchIsReportedOnceAfterTheDialog) {
    const std::string key = PrefsKey::LastPVPRoomID(kUserKey);
    EXPECT_FALSE(User().IsCrashErrorPVPGame());
    EXPECT_FALSE(Prefs().HasKey(key)) << "reading with a default writes nothing";
    User().SetLastPVPRoomID(77);
    EXPECT_EQ(Prefs().GetString(key, ""), "77");

    mHost->lobbyOpen = true;
    EXPECT_TRUE(User().IsCrashErrorPVPGame());
    // The stored room is set to 0 as soon as it is found, before the dialog closes, so a second
    // check does not announce the match again. From here on only the dialog's callback knows room
    // 77.
    EXPECT_EQ(Prefs().GetString(key, ""), "0");
    EXPECT_EQ(mHost->dialogTexts, (std::vector<int32_t>{UserManager::kCrashedGameTextId}));
    EXPECT_TRUE(mHost->crashReports.empty()) << "reported only once the dialog is closed";
    ASSERT_TRUE(mHost->closeDialog);
    mHost->closeDialog();
    EXPECT_EQ(mHost->crashReports, (std::vector<int32_t>{77}));
    mHost->crashReply(true);
    EXPECT_EQ(mHost->lobbyRedraws, 1);
    EXPECT_FALSE(User().IsCrashErrorPVPGame());

    // Zero, a negative number, an empty text and one that is not a number all mean that there is
    // no open match, and none of them may open a second dialog.
    for (const char* stored : {"0", "abc", "-5", ""}) {
        Prefs().SetString(key, stored);
        EXPECT_FALSE(User().IsCrashErrorPVPGame()) << '"' << stored << '"';
    }
    EXPECT_EQ(mHost->dialogTexts.size(), 1u);
}

// The player state as the real replies of the web stand-in write it, with counts at the edges of their range.
class UserManagerFromTheServerTest : public nettest::PipelineFixture {
protected:
    void SetUp() override {
        PipelineFixture::SetUp();
        User().SetHost(std::make_unique<RecordingHost>());
        User().Initialize();
        // Built from the inside out: the requests need the pipeline, and the login needs the
        // requests, the player state and the sign-in host. The handlers go onto the socket last,
        // when the login object they belong to exists.
        mRequests = std::make_unique<LobbyRequests>(*mPipeline, mPresenter);
        mLogin = std::make_unique<LoginOperations>(*mRequests, User(), mSignIn);
        mLogin->RegisterHandlers(*mConnection->GetSocket());
    }

    // The connection closes first, so no message can arrive for a login object that is gone. The
    // login is dropped before the requests and the player state it was built on, and the pipeline
    // goes last.
    void TearDown() override {
        mConnection->Shutdown();
        mLogin.reset();
        mRequests.reset();
        UserManager::DestroyInstanceForTests();
        PipelineFixture::TearDown();
    }

    static UserManager& User() { return UserManager::Instance(); }

    // Signs in and loads the user data; false when either did not answer with success in time.
    bool SignInAndLoad() {
        mSignIn.inputEmailId = "tester01";
        mSignIn.inputPassword = "tester01-pass";
        AuthUserInfo user;
        user.authType = LoginType::ID;
        user.userId = "tester01";
        std::optional<RSCallBackData> login;
        // The answer comes later, while the network is stepped, so the callback fills an optional
        // that the wait below watches. The optional separates "no answer yet" from an answer
        // without success.
        mLogin->RequestLogin(user, std::nullopt, 1, false,
                             [&](const RSCallBackData& answer) { login = answer; });
        if (!StepNetworkUntil([&] { return login.has_value(); }) || !login->success) {
            return false;
        }
        // The user key and session of the first reply are put into the context before the second
        // request is made, so the order of these steps must stay.
        mContext.userKey = User().GetUserKey();
        mContext.sessionId = login->GetBody<RSLoginPacketBody>()->sessionId;
        std::optional<RSCallBackData> data;
        mLogin->RequestLoginUserData([&](const RSCallBackData& answer) { data = answer; });
        return StepNetworkUntil([&] { return data.has_value(); }) && data->success;
    }

    FakeSignInHost mSignIn;
    std::unique_ptr<LobbyRequests> mRequests;
    std::unique_ptr<LoginOperations> mLogin;
};

TEST_F(UserManagerFromTheServerTest, SeasonPlayCountsAtTheEdgesOfTheirRangeAddUpClamped) {
    struct Case {
        int64_t each;
        int32_t expected;
    };
    // The same value is used for wins, losses and draws, so the sum is three times the case. 3 * 7
    // = 21 fits, while three times either limit leaves the int32 range and has to stop at that
    // limit instead of wrapping around to the other sign.
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    for (const Case c : {Case{kMin, kMin}, Case{kMax, kMax}, Case{7, 21}}) {
        SCOPED_TRACE(c.each);
        const std::string each = std::to_string(c.each);
        // Tells the server to merge these three counts into its reply with the user data, leaving
        // the rest of the body as it is. The values then pass through the same parsing as an
        // ordinary reply, which setting the fields directly would skip.
        ASSERT_TRUE(mServer->Control(R"({"fault":"body","class":"RSLoginUserDataPacketBody","merge":true,)"
                                     R"("body":{"arenaData":{"mWinCount":)" +
                                     each + R"(,"mLoseCount":)" + each + R"(,"mDrawCount":)" + each + "}}}"));
        // Signs in again for each case on the same player state, so each reply must overwrite the
        // counts of the one before rather than add to them.
        ASSERT_TRUE(SignInAndLoad());
        EXPECT_EQ(User().GetCurrentSeasonPlayCount(), c.expected);
    }
}

}  // namespace
