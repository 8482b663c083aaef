/*
 * Checks the profile window, the nickname popup, the battle log and the rule that decides which
 * logs can be replayed. The fixture sets up a player called "tester" with one record per season
 * range, which the profile reads from UserManager. The battle log instead gets its logs through
 * the info object passed when it opens. Its replay limit comes from the table configuration, so
 * tests set that before opening it. Two further tests render the screens and look for drawn text
 * and row colours.
 */
#include "screens/progression/UIWindowProfile.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "screens/progression/ProgressionScreens.h"
#include "screens/progression/ReplayVersion.h"
#include "screens/progression/UIScrollItemBattleLog.h"
#include "screens/progression/UIWindowBattleLog.h"
#include "screens/progression/UIWindowChangeNicknamePopup.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tests/screens/progression/GlyphInk.h"
#include "tests/support/UIFixture.h"
#include "ui/UIInfoBattleLogData.h"
#include "ui/UIManager.h"
#include "ui/UIWindowDialogCommon.h"
#include "ui/UIWindowToastBase.h"

namespace {

// Used both as the player's own key and as the key whose log is shown, so the owner of the log is
// the current player.
constexpr std::int64_t kOwnKey = 7001;
constexpr std::int64_t kOpponentKey = 7002;

// `final` is a keyword only in certain places of a declaration, so it is a legal parameter name.
// It fills the current tier point, the points a season ended with.
ProfileData RecordOf(int best, int final, int wins, int played, int playTime = 0) {
    ProfileData record;
    record.mBestTierPoint = best;
    record.mCurrentTierPoint = final;
    record.mWinCount = wins;
    record.mPlayCount = played;
    record.mTotalPlayTime = playTime;
    record.mBestWinningStreak = 4;
    // The profile shows this count as "1234", without a thousands separator.
    record.mSummonCount = 1234;
    return record;
}

// The default of 20 games is past the five placement games, so a player's tier follows from the
// points.
ArenaBattleLogUserData PlayerOf(std::int64_t key, std::string name, int point, int change, int played = 20) {
    ArenaBattleLogUserData player;
    player.mUserKey = key;
    player.mName = std::move(name);
    // Both point fields are 16 bits wide, hence the explicit casts.
    player.mTierPoint = static_cast<std::int16_t>(point);
    player.mGetTierPoint = static_cast<std::int16_t>(change);
    player.mPlayCount = played;
    return player;
}

// The winner's key settles both sides at once: that player gets +12 and the other -12. The tier
// points stay at 150 and 120 whoever wins.
ArenaBattleLogData LogOf(std::int64_t logSN, std::string version, std::int64_t winner) {
    ArenaBattleLogData log;
    log.mLogSN = logSN;
    log.mBuildVersion = std::move(version);
    log.mWinUserKey = winner;
    // The opponent listed first: the owner's slot is found by key, not by place.
    log.mArenaBattleLogUserDataList = {
        PlayerOf(kOpponentKey, "Rival", 150, winner == kOpponentKey ? 12 : -12),
        PlayerOf(kOwnKey, "tester", 120, winner == kOwnKey ? 12 : -12)};
    return log;
}

class UIWindowProfileTest : public engine::testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        RegisterProgressionScreens();
        UserManager& user = UserManager::Instance();
        user.mUserData.mInfo.mName = "tester";
        user.mUserData.mInfo.mUserKey = kOwnKey;
        ArenaData& arena = user.mUserData.mArenaData;
        arena.mSeasonID = 2;
        arena.mWinCount = 10;
        arena.mCurrentTierPoint = 150;
        // The order is current season, previous season, all seasons. The records differ in best
        // points, final points and games, so a mix-up between them shows in the labels.
        user.SetProfileData(RecordOf(150, 140, 3, 8, 3700), RecordOf(250, 50, 1, 6),
                            RecordOf(250, 90, 20, 40));
    }

    void TearDown() override {
        UserManager::DestroyInstanceForTests();
        UIFixture::TearDown();
    }

    UIWindowProfile& OpenProfile() {
        auto* window = UIManager::Instance().OpenModalWindow<UIWindowProfile>();
        EXPECT_NE(window, nullptr);
        StepFrames(2);
        return *window;
    }

    // Takes the logs by value and moves them into the window's info. An empty vector is a valid
    // argument and leads to the empty panels.
    UIWindowBattleLog& OpenBattleLog(std::vector<ArenaBattleLogData> logs) {
        auto data = std::make_unique<UIInfoBattleLogData>();
        data->mShowUserKey = kOwnKey;
        data->mArenaBattleLogDatas.lArenaBattleLog = std::move(logs);
        auto* window = UIManager::Instance().OpenModalWindow<UIWindowBattleLog>(std::move(data));
        EXPECT_NE(window, nullptr);
        StepFrames(3);
        return *window;
    }

    // An inactive row counts as missing, so a row object that exists but is hidden is not mistaken
    // for a shown log.
    static UIScrollItemBattleLog* Row(UIWindowBattleLog& window, int index) {
        engine::GameObject* row = window.mRecordListView->GetItemObject(index);
        return row && row->IsActiveSelf() ? row->GetComponent<UIScrollItemBattleLog>() : nullptr;
    }

    // Copies the whole configuration, changes one field and sets it back, which leaves the other
    // settings as they were. The configuration must already be loaded, because it is dereferenced
    // here.
    static void SetReplayVersion(std::vector<std::int32_t> version) {
        GameTableManager& tables = GameTableManager::Instance();
        BEConfiguration conf = *tables.SystemConf();
        conf.replayVersion = std::move(version);
        tables.SetSystemConf(conf);
    }

    // Gives an empty string when there is no toast, which lets a case table write "no toast" as
    // "".
    static std::string ToastText() {
        const UIWindowToast* toast = UIManager::Instance().FindUIWindow<UIWindowToast>(true);
        return toast ? toast->GetLabel()->GetText() : std::string{};
    }
};

// Sample tiers: bronze 0-99, silver 100-199, gold 200-299; five placement games.
TEST_F(UIWindowProfileTest, EachSeasonRangeShowsItsTitleTierAndFigures) {
    struct Case {
        const char* option;
        GameSeasonRecordType type;
        const char *title, *tier, *wins, *rate;
    };
    // The previous season goes by its final points: it peaked at 250, which is gold, but ended at
    // 50, so it reads Bronze. All seasons go by the best, 250 and Gold, although the final points
    // are 90. The current season is Silver at 150 and at 140 alike. Rates are wins over games: 1/6
    // is 16.7%, 20/40 is 50.0% and 3/8 is 37.5%.
    const Case cases[] = {
        {"Previous season", GameSeasonRecordType::Prev_Season, "Last season", "Bronze", "1", "16.7%"},
        {"All seasons", GameSeasonRecordType::All_Season, "Best ever", "Gold", "20", "50.0%"},
        {"Current season", GameSeasonRecordType::Current_Season, "Best this season", "Silver", "3", "37.5%"},
    };
    UIWindowProfile& window = OpenProfile();
    EXPECT_EQ(window.GetRecordType(), GameSeasonRecordType::Current_Season);
    EXPECT_EQ(window.mSeasonRecordPopupList->GetItems(),
              (std::vector<std::string>{"Current season", "Previous season", "All seasons"}));
    EXPECT_EQ(window.nickNameText->GetText(), "tester");
    EXPECT_EQ(window.timesPlayedText->GetText(), GameCore::Utils::UIUtils::GetStringTime(3700));
    EXPECT_EQ(window.unitSummonedText->GetText(), "1234");
    // The window opens on the current season, so that range comes last in the table: choosing it
    // has to change the labels back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        // No frame is stepped after this, so the labels must be updated within the call itself.
        window.mSeasonRecordPopupList->SetValue(c.option);
        EXPECT_EQ(window.GetRecordType(), c.type);
        EXPECT_EQ(window.bestArenaTierTitle->GetText(), c.title);
        EXPECT_EQ(window.bestArenaTierText->GetText(), c.tier);
        EXPECT_EQ(window.winCountText->GetText(), c.wins);
        EXPECT_EQ(window.winningRateText->GetText(), c.rate);
    }
    EXPECT_EQ(window.mSeasonRecordPopupList->GetItems().size(), 3u) << "options are added once";
}

TEST_F(UIWindowProfileTest, NoGamesGiveARateOfZeroAndPlacementTheLowestTier) {
    // Replaces the fixture's records before the window opens. Zero wins in zero games must give
    // 0.0% and not a division by zero. The record of all seasons has 4 games, one short of the
    // five placement games, so its best of 150 points still shows Bronze.
    UserManager::Instance().SetProfileData(RecordOf(150, 150, 0, 0), RecordOf(0, 0, 0, 0),
                                           RecordOf(150, 0, 2, 4));
    UIWindowProfile& window = OpenProfile();
    EXPECT_EQ(window.winningRateText->GetText(), "0.0%");
    EXPECT_EQ(window.bestArenaTierText->GetText(), "Bronze") << "150 points, but still in placement";
    window.mSeasonRecordPopupList->SetValue("All seasons");
    EXPECT_EQ(window.winningRateText->GetText(), "50.0%");
    EXPECT_EQ(window.bestArenaTierText->GetText(), "Bronze");
}

TEST_F(UIWindowProfileTest, TheNameButtonShowsOnlyWhileAFreeChangeRemains) {
    UIWindowProfile& window = OpenProfile();
    EXPECT_TRUE(window.mEditNickNameBtn->IsActiveSelf());
    // Changing the count does not touch the open window. OnChangeName makes it look again, and a
    // single change made is enough to hide the button.
    UserManager::Instance().mUserData.mInfo.mNameChangeCount = 1;
    window.OnChangeName();
    EXPECT_FALSE(window.mEditNickNameBtn->IsActiveSelf());
}

TEST_F(UIWindowProfileTest, TypingKeepsOnlyNamesWithoutEmojiIdeographicSpaceOrExtraWidth) {
    UIWindowProfile& profile = OpenProfile();
    profile.OnClickNickName();
    auto* popup = UIManager::Instance().FindUIWindow<UIWindowChangeNicknamePopup>(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->mInputLabel->GetText(), "Enter a nickname");
    EXPECT_TRUE(popup->mChangeOffBtn->IsActiveSelf());
    struct Case {
        const char* typed;
        const char* kept;
        bool changed;  // differs from the current name
    };
    // All cases type into the same field, so their order matters. Thirteen W's are refused and the
    // field falls back to the "Neo" kept before them, while twelve fit and are kept. The first
    // case also shows that spaces around a name are trimmed.
    const Case cases[] = {
        {"  Neo ", "Neo", true},
        {"Neo\xF0\x9F\x98\x80", "Neo", true},  // an emoji
        {"Neo\xE3\x80\x80", "Neo", true},      // the ideographic space
        {"WWWWWWWWWWWWW", "Neo", true},        // one W wider than the longest name
        {"WWWWWWWWWWWW", "WWWWWWWWWWWW", true},
        {"tester", "tester", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        popup->mInput->SetValue(c.typed);
        EXPECT_EQ(popup->mInput->GetValue(), c.kept);
        EXPECT_EQ(popup->InputBG_fixed->IsActiveSelf(), c.changed);
        // The button is on even for the unchanged name "tester". That name is turned down only on
        // the click, with a toast, as the next test shows.
        EXPECT_TRUE(popup->mChangeOnBtn->IsActiveSelf());
        EXPECT_FALSE(popup->mChangeOffBtn->IsActiveSelf());
    }
    // Of the inputs tried here, only an empty field turns the button off again.
    popup->mInput->SetValue("");
    EXPECT_FALSE(popup->mChangeOnBtn->IsActiveSelf());
    EXPECT_TRUE(popup->mChangeOffBtn->IsActiveSelf());
}

TEST_F(UIWindowProfileTest, AChangeIsAskedOnlyForANewCleanNameWhileFree) {
    struct Case {
        const char* name;
        int changesMade;
        const char* toast;  // empty: none
        bool asks;
    };
    // "myAdmin" is refused because the forbidden word is found inside the name and regardless of
    // case; the toast quotes the word as "admin". With one change already made, "Neo" gets neither
    // a toast nor a question.
    const Case cases[] = {
        {"myAdmin", 0, "The name contains a forbidden word(admin)", false},
        {"", 0, "Please enter a nickname.", false},
        {"tester", 0, "That is already your nickname.", false},
        {"Neo", 1, "", false},
        {"Neo", 0, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the popup opens, so the popup sees the right count from the start.
        UserManager::Instance().mUserData.mInfo.mNameChangeCount = c.changesMade;
        auto* popup = UIManager::Instance().OpenModalWindow<UIWindowChangeNicknamePopup>();
        ASSERT_NE(popup, nullptr);
        popup->mInput->SetValue(c.name);
        popup->OnClickChangeName();
        StepFrames(2);
        EXPECT_EQ(ToastText(), c.toast);
        const auto* dialog = UIManager::Instance().FindUIWindow<UIWindowDialogCommon>(true);
        ASSERT_EQ(dialog != nullptr, c.asks);
        // A refused name leaves the popup open for another try.
        EXPECT_EQ(UIManager::Instance().FindUIWindow<UIWindowChangeNicknamePopup>(true) == nullptr, c.asks)
            << "the popup closes when it asks";
        if (dialog) {
            EXPECT_EQ(dialog->GetDescription(), "Change your nickname to Neo?");
        }
        // Starts the next case with a new UIManager, so a toast, dialog or popup left by this one
        // cannot be found there. The screens are registered again for the new instance.
        UIManager::DestroyInstanceForTests();
        UIManager::Instance().Initialize();
        RegisterProgressionScreens();
    }
}

TEST_F(UIWindowProfileTest, TheReplayMarkNeedsTwoPartsAtLeastTheReplayVersion) {
    const auto version = ReplayVersion::FromNumbers({1, 5});
    // The version is dereferenced below, so a failed parse has to end the test here.
    ASSERT_TRUE(version);
    struct Case {
        const char* build;
        bool replayable;
    };
    // Parts are compared as numbers from the left: 1.10 passes because 10 is more than 5, though
    // as text it would sort below 1.5, and 2.0 passes on its first part alone. A build with a
    // single part or without numbers is refused.
    const Case cases[] = {{"1.5.0", true}, {"2.0", true},  {"1.10", true}, {"1.4.9", false},
                          {"1", false},    {"x.y", false}, {"", false},    {"0.9.9", false}};
    for (const Case& c : cases)
        EXPECT_EQ(version->Accepts(c.build), c.replayable) << c.build;
}

TEST_F(UIWindowProfileTest, RowsShowBothSidesWonOrLostAndMarkOnlyReplayableLogs) {
    SetReplayVersion({1, 5});
    UIWindowBattleLog& window = OpenBattleLog(
        {LogOf(1, "1.5.0", kOwnKey), LogOf(2, "1.4.9", kOpponentKey), LogOf(3, "2.0", kOpponentKey)});
    EXPECT_FALSE(window.mEmptyListPanel->IsActiveSelf());
    struct Case {
        bool won, replay;
    };
    // The third log is lost but replayable, which shows that the replay mark does not depend on
    // the result. The first has exactly the limit's 1.5, which is enough.
    const Case cases[] = {{true, true}, {false, false}, {false, true}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        UIScrollItemBattleLog* row = Row(window, i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->winBG->IsActiveSelf(), cases[i].won);
        EXPECT_EQ(row->loseBG->IsActiveSelf(), !cases[i].won);
        EXPECT_EQ(row->replayPanel->IsActiveSelf(), cases[i].replay);
        // Slot 0 belongs to the owner of the log, although LogOf lists the opponent first.
        const UIArenaBattleLogUserSlot& own = row->lPlayerUI[0];
        const UIArenaBattleLogUserSlot& other = row->lPlayerUI[1];
        EXPECT_EQ(own.userNameText->GetText(), "tester");
        EXPECT_EQ(own.userKey, kOwnKey);
        EXPECT_EQ(other.userNameText->GetText(), "Rival");
        EXPECT_EQ(own.tierNameText->GetText(), "Silver");
        // Picks the slots by result, so the same score checks serve won and lost rows.
        const UIArenaBattleLogUserSlot& winner = cases[i].won ? own : other;
        const UIArenaBattleLogUserSlot& loser = cases[i].won ? other : own;
        EXPECT_EQ(winner.getArenaScoreText->GetText(), "+12");
        EXPECT_FLOAT_EQ(winner.getArenaScoreText->GetColor().g, UIScrollItemBattleLog::kWinnerPointColor.g);
        EXPECT_EQ(loser.getArenaScoreText->GetText(), "-12");
        EXPECT_FLOAT_EQ(loser.getArenaScoreText->GetColor().g, 0);
    }
    // Row 1 holds the 1.4.9 log, below the limit of 1.5. A click on it must explain itself in a
    // toast that names the recorded version.
    Row(window, 1)->OnClickReplay();
    StepFrames(1);
    EXPECT_EQ(ToastText(), "This replay was recorded with version 1.4.9 and can no longer be played.");
}

TEST_F(UIWindowProfileTest, AReplayVersionOfFewerThanTwoNumbersReplaysNothingWithOneWarning) {
    // Neither an empty list nor a single number makes a usable limit, so even a 9.0 log must go
    // unmarked.
    for (std::vector<std::int32_t> version : {std::vector<std::int32_t>{}, std::vector<std::int32_t>{1}}) {
        SCOPED_TRACE(version.size());
        SetReplayVersion(version);
        // Cleared on each pass, so the count below covers this window alone. Three rows must give
        // one warning between them, not one each.
        Log().Clear();
        UIWindowBattleLog& window =
            OpenBattleLog({LogOf(1, "9.0", kOwnKey), LogOf(2, "1.5", kOwnKey), LogOf(3, "0.1", kOwnKey)});
        for (int i = 0; i < 3; ++i) {
            UIScrollItemBattleLog* row = Row(window, i);
            ASSERT_NE(row, nullptr);
            EXPECT_FALSE(row->replayPanel->IsActiveSelf()) << i;
        }
        const auto& entries = Log().Entries();
        EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                                [](const engine::LogEntry& e) { return e.type == engine::LogType::Warning; }),
                  1);
        // The window is closed and given frames to go before the next version is tried.
        window.Close();
        StepFrames(2);
    }
}

TEST_F(UIWindowProfileTest, AnEmptyLogShowsItsEmptyPanels) {
    UIWindowBattleLog& window = OpenBattleLog({});
    EXPECT_TRUE(window.mEmptyListPanel->IsActiveSelf());
    EXPECT_TRUE(window.resultEmptyPanel->IsActiveSelf());
    EXPECT_TRUE(window.OnKeyEscapeExcute());
}

TEST_F(UIWindowProfileTest, TheProfilePictureDrawsItsNameTierAndFigures) {
    UIWindowProfile& window = OpenProfile();
    const auto picture = engine::testing::RenderScreenPicture("profile");
    ASSERT_TRUE(picture);
    // The last label belongs to the tier information component and not to the window itself, so
    // the picture has to include that nested part too.
    for (const engine::ui::Label* label :
         {window.nickNameText.Get(), window.bestArenaTierTitle.Get(), window.bestArenaTierText.Get(),
          window.winCountText.Get(), window.winningRateText.Get(),
          window.uiTierInfomation->currentTierText.Get()})
        EXPECT_TRUE(engine::testing::LabelHasInk(*picture, *label, 40)) << label->GetGameObject().GetName();
}

TEST_F(UIWindowProfileTest, TheBattleLogPictureShowsWinAndLoseRowsAndTheirNames) {
    // A limit of 0.1 makes both 1.0 logs replayable, so the two rows differ in their result and
    // not in their replay mark.
    SetReplayVersion({0, 1});
    UIWindowBattleLog& window = OpenBattleLog({LogOf(1, "1.0", kOwnKey), LogOf(2, "1.0", kOpponentKey)});
    const auto picture = engine::testing::RenderScreenPicture("battle_log");
    ASSERT_TRUE(picture);
    for (int i = 0; i < 2; ++i) {
        UIScrollItemBattleLog* row = Row(window, i);
        ASSERT_NE(row, nullptr);
        // Samples the row away from its centre, 75 units along y, to read the background and not
        // the row's contents.
        const engine::Vector3 free = row->GetTransform().GetPosition() + engine::Vector3{0, 75, 0};
        // One channel must lead the other by more than 0.2, so a grey or barely tinted background
        // fails both checks.
        const engine::Color shown = engine::testing::ScreenPixel(*picture, free.x, free.y);
        // Win rows are blue, lose rows red.
        if (i == 0)
            EXPECT_GT(shown.b, shown.r + 0.2f) << "win row";
        else
            EXPECT_GT(shown.r, shown.b + 0.2f) << "lose row";
        EXPECT_TRUE(engine::testing::LabelHasInk(*picture, *row->lPlayerUI[0].userNameText, 40)) << i;
        EXPECT_TRUE(engine::testing::LabelHasInk(*picture, *row->lPlayerUI[1].userNameText, 40)) << i;
    }
}

}  // namespace
