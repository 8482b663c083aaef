/*
 * Opens the lobby window through UIManager, presses its buttons by their transform paths and
 * checks what follows: windows opened or closed, toasts, dialogs and label texts. The lobby draws
 * on shared singletons for the player, the tables and the server clock, so tests prepare these
 * before opening it. Delayed and ticking behaviour is reached by stepping engine time, and the
 * season test depends on exactly where its looks fall between the lobby's ticks. The fixture
 * registers the card and progression screens too, because the lobby hands over to their windows.
 */
#include "screens/lobby/UIWindowLobby.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "screens/cards/CardScreens.h"
#include "screens/cards/UIWindowDeck.h"
#include "screens/cards/UIWindowGacha.h"
#include "screens/cards/UIWindowLibrary.h"
#include "screens/cards/UIWindowUpgradeCard.h"
#include "screens/lobby/LobbyLinks.h"
#include "screens/lobby/LobbyScreens.h"
#include "screens/lobby/UIWindowLogin.h"
#include "screens/lobby/UIWindowReady.h"
#include "screens/lobby/UIWindowSettingPopup.h"
#include "screens/progression/ProgressionScreens.h"
#include "screens/progression/UIWindowBattleLog.h"
#include "screens/progression/UIWindowCheckWalletPopup.h"
#include "screens/progression/UIWindowNoticePopup.h"
#include "screens/progression/UIWindowProfile.h"
#include "screens/progression/UIWindowRank.h"
#include "services/TimeManager.h"
#include "shell/UIUtils.h"
#include "shell/UserDeviceMemory.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tests/support/UIFixture.h"
#include "ui/UIContentsSwitch.h"
#include "ui/UIManager.h"
#include "ui/UIResource.h"
#include "ui/UIWindowCallBackData.h"
#include "ui/UIWindowDialogCommon.h"
#include "ui/UIWindowToastBase.h"

namespace {

class UIWindowLobbyTest : public engine::testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        RegisterCardScreens();
        RegisterProgressionScreens();
        RegisterLobbyScreens();
    }
    // The window manager, the user data and the tables are singletons that outlive a test, so they
    // are destroyed here, after the base fixture has finished with the engine.
    void TearDown() override {
        UIFixture::TearDown();
        UIManager::DestroyInstanceForTests();
        UserManager::DestroyInstanceForTests();
        GameTableManager::DestroyInstanceForTests();
    }

    // GoogleTest's ASSERT macros need a function returning void. A failure here leaves only this
    // helper, and the calling test runs on.
    static void OpenLobby() {
        ASSERT_NE(UIManager::Instance().OpenModalWindow(UIWindowLobby::kWindowName), nullptr);
    }

    // This returns a reference, so the check has to be an EXPECT; ASSERT cannot be used in a
    // function that returns a value.
    UIWindowLobby& OpenedLobby() {
        OpenLobby();
        auto* lobby = UIManager::Instance().FindUIWindow<UIWindowLobby>(true);
        EXPECT_NE(lobby, nullptr);
        return *lobby;
    }

    // The path is relative to the window's root, for example "Menu/Deck", and names the object
    // that carries the Button itself.
    static engine::ui::Button& ButtonAt(UIBaseWindow& window, const char* path) {
        engine::Transform* found = window.GetGameObject().GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found->GetGameObject().GetComponent<engine::ui::Button>();
    }

    static bool IsOpen(const char* windowClass) {
        return UIManager::Instance().FindUIWindow(windowClass, true) != nullptr;
    }

    // Empty when no toast is found, so a test can compare the text without looking for the window
    // first.
    static std::string ToastText() {
        const UIWindowToast* toast = UIManager::Instance().FindUIWindow<UIWindowToast>(true);
        return toast ? toast->GetLabel()->GetText() : std::string{};
    }

    // The board looked for is the wallet popup, the one a player without a wallet gets.
    bool BoardShown() {
        return UIManager::Instance().FindUIWindow<UIWindowCheckWalletPopup>(true) != nullptr;
    }
};

TEST_F(UIWindowLobbyTest, TheDaysBoardFollowsTheOpeningAfterItsDelay) {
    OpenLobby();
    // The two steps look 0.1 s before and 0.1 s after the delay, so a board that comes early fails
    // as well as one that never comes.
    StepSeconds(UIWindowLobby::kBoardDelaySeconds - 0.1);
    EXPECT_FALSE(BoardShown());
    StepSeconds(0.2);
    EXPECT_TRUE(BoardShown()) << "a player without a wallet is asked to check it";
}

TEST_F(UIWindowLobbyTest, AnUnfinishedOnlineMatchIsReportedInsteadOfTheBoard) {
    // The room is stored on the device under the user's key and must be there before the lobby
    // opens, because the report comes with the opening: the dialog is looked up without stepping
    // any time.
    UserDeviceMemory(UserManager::Instance().GetUserKey()).WriteLastPVPRoomID(7);
    OpenLobby();
    const auto* dialog = UIManager::Instance().FindUIWindow<UIWindowDialogCommon>(true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetDescription(), GameTableManager::GetText(UserManager::kCrashedGameTextId));

    // Waiting half a second past the delay shows that the board was dropped and not just late. The
    // stored room is back to "0", so the next opening has nothing to report.
    StepSeconds(UIWindowLobby::kBoardDelaySeconds + 0.5);
    EXPECT_FALSE(BoardShown());
    EXPECT_EQ(UserDeviceMemory(UserManager::Instance().GetUserKey()).ReadLastPVPRoomID(), "0")
        << "the room is reported once";
}

TEST_F(UIWindowLobbyTest, TheHeadShowsThePlayerAndTheBackKeyAsksWhetherToQuit) {
    UserManager::Instance().mUserData.mInfo.mName = "tester01";
    OpenLobby();
    const auto* lobby = UIManager::Instance().FindUIWindow<UIWindowLobby>(true);
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->GetParts().mUserNameText->GetText(), "tester01");
    EXPECT_EQ(lobby->GetParts().mTierPointText->GetText(),
              std::to_string(UserManager::Instance().GetArenaPoint(false)));
    // The lobby must be the top window before the escape event is raised, since the quit question
    // is expected as the lobby's answer to it.
    EXPECT_EQ(UIManager::Instance().GetTopUI(), lobby);

    UIEvent::Invoke<EventEscape>();
    const auto* dialog = UIManager::Instance().FindUIWindow<UIWindowDialogCommon>(true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetDescription(), GameTableManager::GetText(UIManager::kQuitDialogText));
}

TEST_F(UIWindowLobbyTest, EachLobbyTemplateBuildsItsWindowClass) {
    // The lambdas capture nothing, so they convert to the plain function pointer that the table
    // holds.
    struct Case {
        const char* windowClass;
        bool (*builds)(const UIBaseWindow*);
    };
    const Case cases[] = {
        {UIWindowLogin::kWindowName,
         [](const UIBaseWindow* w) { return dynamic_cast<const UIWindowLogin*>(w) != nullptr; }},
        {UIWindowLobby::kWindowName,
         [](const UIBaseWindow* w) { return dynamic_cast<const UIWindowLobby*>(w) != nullptr; }},
        {UIWindowReady::kWindowName,
         [](const UIBaseWindow* w) { return dynamic_cast<const UIWindowReady*>(w) != nullptr; }},
        {UIWindowProfile::kWindowName,
         [](const UIBaseWindow* w) { return dynamic_cast<const UIWindowProfile*>(w) != nullptr; }},
        {UIWindowBattleLog::kWindowName,
         [](const UIBaseWindow* w) { return dynamic_cast<const UIWindowBattleLog*>(w) != nullptr; }},
        {UIWindowNoticePopup::kWindowName,
         [](const UIBaseWindow* w) { return dynamic_cast<const UIWindowNoticePopup*>(w) != nullptr; }},
        {UIWindowCheckWalletPopup::kWindowName,
         [](const UIBaseWindow* w) { return dynamic_cast<const UIWindowCheckWalletPopup*>(w) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowClass);
        // This follows the path a window takes when opened by name: class name, resource row,
        // prefab path, template. A missing row or a path without a template fails here for the
        // window named in the trace.
        const auto row = UIResource::GetPrefabData(c.windowClass);
        ASSERT_NE(row, nullptr);
        engine::GameObject* instance = engine::Instantiate(row->GetPath());
        ASSERT_NE(instance, nullptr);
        // GetComponent is asked for the base class and the case checks the real one. dynamic_cast
        // of a null pointer gives null, so an instance without a window fails too.
        EXPECT_TRUE(c.builds(instance->GetComponent<UIBaseWindow>()));
    }
}

}  // namespace

namespace {

// A season ending at 100,000 s whose calculation starts ten minutes before.
constexpr int64_t kSeasonEnd = 100000;
// The 600 s are the ten minutes set as mSeasonCalculateTime in the test, written here in seconds;
// the two must change together. The start is 100000 - 600 = 99400.
constexpr int64_t kCalculationStart = kSeasonEnd - 600;

TEST_F(UIWindowLobbyTest, TheSeasonLabelsFollowTheServerClockSecondBySecond) {
    ArenaData& arena = UserManager::Instance().mUserData.mArenaData;
    arena.mSeasonID = 3;
    arena.mSeasonEndTime = kSeasonEnd;
    arena.mSeasonCalculateTime = 10;
    // The clock starts at 99399, the last second before the calculation.
    TimeManager::Instance()->SetRealServerTime(kCalculationStart - 1);
    // The lobby ticks half a second into each of the clock's seconds; each look falls between two ticks.
    StepSeconds(0.5);
    UIWindowLobby& lobby = OpenedLobby();
    // With the lobby opened at 99399.5 and ticking on the half second, this puts the first look at
    // 99399.75. The loop's one-second steps then look at 99400.75 and 99401.75, never on a tick.
    StepSeconds(0.25);
    const engine::ui::Label& season = *lobby.GetParts().seasonNumberText;
    const engine::ui::Label& countdown = *lobby.GetParts().seasonExpireTimeText;
    using GameCore::Utils::TimeStringType;
    using GameCore::Utils::UIUtils;

    struct Step {
        const char* when;
        ArenaSeasonStateType state;
        int32_t nameText;
        std::optional<std::string> countdown;  // none: hidden
    };
    // The clock's whole seconds give the countdowns: at 99399 one second is left to 99400, and at
    // 99401 the season's end is 100000 - 99401 = 599 s away. At 99400 itself the state is End for
    // a single second, with no countdown.
    const Step steps[] = {
        {"a second before the calculation", ArenaSeasonStateType::Running, UIWindowLobby::kSeasonRunningText,
         UIUtils::GetTimeString(1, TimeStringType::LongTimePattern4)},
        {"at the calculation start", ArenaSeasonStateType::End, UIWindowLobby::kSeasonEndText, std::nullopt},
        {"a second into the calculation", ArenaSeasonStateType::Calculate,
         UIWindowLobby::kSeasonCalculateText, UIUtils::GetTimeString(599, TimeStringType::LongTimePattern4)},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.when);
        EXPECT_EQ(lobby.GetArenaSeasonStateType(), step.state);
        EXPECT_EQ(season.GetText(), UIUtils::GetSeasonName(step.nameText, 3));
        EXPECT_EQ(countdown.GetGameObject().IsActiveSelf(), step.countdown.has_value());
        if (step.countdown) {
            EXPECT_EQ(countdown.GetText(), *step.countdown);
        }
        // This also runs after the last case, so the loop leaves the clock at 99402.75.
        StepSeconds(1);
    }
    // Two more seconds make it 99404.75, and 100000 - 99404 = 596. From the second calculation
    // tick on, the countdown label carries the season's name as well, on a line above the time.
    StepSeconds(2);
    EXPECT_EQ(countdown.GetText(), UIUtils::GetSeasonName(UIWindowLobby::kSeasonCalculateText, 3) + "\n" +
                                       UIUtils::GetTimeString(596, TimeStringType::LongTimePattern4))
        << "a running calculation rewrites its countdown under its name";

    TimeManager::Instance()->SetRealServerTime(kSeasonEnd);
    // The lobby ticks once a second, so 1.1 s is sure to hold a tick that sees the new time. At
    // the season's end the state goes back to End and the countdown is hidden again.
    StepSeconds(1.1);
    EXPECT_EQ(lobby.GetArenaSeasonStateType(), ArenaSeasonStateType::End);
    EXPECT_FALSE(countdown.GetGameObject().IsActiveSelf());
}

TEST_F(UIWindowLobbyTest, AClosedFeatureShowsItsClosedFaceAndAPressOnlySaysSo) {
    // The filter is handed each sample table's path and text and returns the text to load. Only
    // the contents table is altered; the tutorial one also has "contents" in its path and is
    // passed over.
    engine::testing::LoadSampleBundleTables([](std::string_view path, std::string text) {
        if (path.find("contents") != std::string_view::npos &&
            path.find("tutorial") == std::string_view::npos) {
            // The row must appear in the sample table exactly like this. If it is not found, find
            // returns npos and replace throws std::out_of_range, so a changed sample fails the
            // test instead of leaving the feature open.
            const std::string open = "3,ranking,1,1,1";
            text.replace(text.find(open), open.size(), "3,ranking,0,0,0");
        }
        return text;
    });
    GameTableManager::Instance().LoadResourcesTablesNow("en");
    UIWindowLobby& lobby = OpenedLobby();
    const UIWindowLobby::Parts& parts = lobby.GetParts();
    // A button has two faces of which one shows: "off" for the closed feature, "on" for an open
    // one. The achievement button is the exception and shows neither.
    EXPECT_FALSE(parts.rankingBtn.on->IsActiveSelf());
    EXPECT_TRUE(parts.rankingBtn.off->IsActiveSelf());
    EXPECT_TRUE(parts.daliyQuestBtn.on->IsActiveSelf());
    EXPECT_FALSE(parts.achievementBtn.on->IsActiveSelf()) << "the achievement button stays out of sight";
    EXPECT_FALSE(parts.achievementBtn.off->IsActiveSelf());

    // The closed face is a button of its own, and pressing it gives only the toast: the lobby
    // stays and no rank window opens.
    ButtonAt(lobby, "Menu/Ranking/Off").Click();
    EXPECT_EQ(ToastText(), GameTableManager::GetText(UIContentsSwitch::kClosedToastText));
    EXPECT_TRUE(IsOpen(UIWindowLobby::kWindowName));
    EXPECT_FALSE(IsOpen(UIWindowRank::kWindowName));
}

TEST_F(UIWindowLobbyTest, EachHandOverClosesTheLobbyOnlyWhenItsWindowOpens) {
    struct Case {
        const char* button;
        const char* opens;  // null: the lobby stays
    };
    const Case cases[] = {
        {"Menu/Battle", UIWindowReady::kWindowName},
        {"Menu/Deck", UIWindowDeck::kWindowName},
        {"Menu/Upgrade", UIWindowUpgradeCard::kWindowName},
        {"Menu/Library", UIWindowLibrary::kWindowName},
        {"Menu/CardPack", UIWindowGacha::kWindowName},
        {"Menu/Profile", nullptr},  // no server client to fetch the profiles from
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Each round opens the lobby again, because a successful hand-over in the round before has
        // closed it.
        UIWindowLobby& lobby = OpenedLobby();
        ButtonAt(lobby, c.button).Click();
        StepFrames(2);
        // The lobby must be gone exactly when a window is expected in its place. Profile opens
        // nothing, so there the player must still have the lobby.
        EXPECT_EQ(IsOpen(UIWindowLobby::kWindowName), c.opens == nullptr);
        if (c.opens) {
            EXPECT_TRUE(IsOpen(c.opens));
        }
        // Windows left from this case, in the layers from Default to Top, are put away so that the
        // next case cannot mistake them for its own.
        UIManager::Instance().InActiveWindow(SortingLayerType::Default, SortingLayerType::Top);
    }
    // The hand-over that opens nothing must end quietly too: no case may leave an error in the
    // log.
    for (const engine::LogEntry& entry : Log().Entries())
        EXPECT_NE(entry.type, engine::LogType::Error) << entry.message;
}

TEST_F(UIWindowLobbyTest, UpgradeOpensWithNoTargetAndTheUpgradableCardsToChooseFrom) {
    // Puts a card into the player's collection: cardSN identifies the owned copy, cardIndex its
    // row in the card table.
    const auto own = [](int64_t cardSN, int64_t cardIndex) {
        CardData card;
        card.mCardSN = cardSN;
        card.mIndex = cardIndex;
        UserManager::Instance().mUserData.mUserCards.SetData(card);
    };
    own(1, 2001);  // upgrades to 2003
    own(2, 2005);  // the highest grade of its line
    ButtonAt(OpenedLobby(), "Menu/Upgrade").Click();
    StepFrames(2);
    auto* upgrade = UIManager::Instance().FindUIWindow<UIWindowUpgradeCard>(true);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_FALSE(upgrade->GetSelection().HasTarget());
    ASSERT_NE(upgrade->MyCardListUI.Get(), nullptr);
    // The list holds serial numbers, not table indices: 1 is the copy of card 2001. Copy 2 is left
    // out because card 2005 has no higher grade to go to.
    EXPECT_EQ(upgrade->MyCardListUI->GetFilterList(), std::vector<int64_t>{1});
}

TEST_F(UIWindowLobbyTest, BattleHandsTheReadyWindowTheWayIntoTheBattle) {
    UIWindowLobby& lobby = OpenedLobby();
    int entered = 0;
    // The event is set before the start click, because the ready window receives its callback when
    // the click opens it.
    lobby.SetChangeSceneEvent([&entered] { ++entered; }, nullptr);
    lobby.OnClickStart();
    auto* ready = UIManager::Instance().FindUIWindow<UIWindowReady>(true);
    ASSERT_NE(ready, nullptr);
    // The window's data is held by its base type, so the cast also checks that the lobby passed a
    // callback record and not some other kind.
    const auto* handed = dynamic_cast<const UIWindowCallBackData*>(ready->GetInfoData());
    ASSERT_NE(handed, nullptr);
    // Running the callback stands for the ready window starting the battle. A count of exactly 1
    // also shows that the click alone did not enter it.
    handed->mCallBack();
    EXPECT_EQ(entered, 1);
}

TEST_F(UIWindowLobbyTest, TheSocialLinksOpenTheConfiguredPages) {
    std::vector<std::string> opened;
    // The launcher records each address instead of opening a browser, and returns true as a launch
    // that succeeded.
    LobbyLinks::SetLauncher([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    UIWindowLobby& lobby = OpenedLobby();
    for (const char* button : {"Discord", "Twitter", "Medium"}) {
        ButtonAt(lobby, button).Click();
    }
    // The launcher holds a reference to the local vector, so it has to be removed before the test
    // ends.
    LobbyLinks::SetLauncher(nullptr);
    const FEConfiguration& conf = *GameTableManager::Instance().ContentsConf();
    // The comparison includes the order, which is that of the presses above.
    EXPECT_EQ(opened, (std::vector<std::string>{conf.discordURL, conf.twitterURL, conf.mediumURL}));
}

TEST_F(UIWindowLobbyTest, TheTopBarShowsTheMailBadgeAndOpensTheSettings) {
    // The flag is set before the lobby opens, so the badge is expected to show from the start
    // without a later refresh.
    UserManager::Instance().mUserData.mIndicateBadgeData.mMailBadge = true;
    UIWindowLobby& lobby = OpenedLobby();
    EXPECT_TRUE(
        lobby.GetGameObject().GetTransform().Find("MenuTop/Mail/MailBadge")->GetGameObject().IsActiveSelf());
    ButtonAt(lobby, "MenuTop/Option").Click();
    EXPECT_TRUE(IsOpen(UIWindowSettingPopup::kWindowName));
    EXPECT_TRUE(IsOpen(UIWindowLobby::kWindowName)) << "the top bar never closes the lobby";
}

TEST_F(UIWindowLobbyTest, TheMainQuestShowsItsProgressUntilItIsDone) {
    // Quest 3 of the sample table asks for 3 summons.
    struct Case {
        const char* what;
        std::optional<int32_t> progress;  // none: no quest record
        int32_t questIndex;
        bool done;
    };
    // Only a known quest short of its goal counts as open: 1 of 3 is in progress and 3 of 3 is
    // done. A missing record, or quest 999 without a table row, shows the done face as well,
    // whatever its progress.
    const Case cases[] = {
        {"no quest", std::nullopt, 3, true},
        {"in progress", 1, 3, false},
        {"reached", 3, 3, true},
        {"no quest row", 0, 999, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DailyQuestDatas& quests = UserManager::Instance().mUserData.mDailyQuestDatas;
        // The user data lives on through the loop, so the record of the previous case has to go
        // first, above all for the case that wants none.
        quests.Datas.clear();
        if (c.progress) {
            auto quest = std::make_shared<DailyQuestData>();
            quest->mQuestIndex = c.questIndex;
            quest->mQuestValue = *c.progress;
            quests.Datas[c.questIndex] = quest;
        }
        UIWindowLobby& lobby = OpenedLobby();
        const UIOnOff& faces = lobby.GetParts().daliyMainQuestCompletOnOff;
        EXPECT_EQ(faces.on->IsActiveSelf(), c.done);
        EXPECT_EQ(faces.off->IsActiveSelf(), !c.done);
        if (!c.done) {
            // Recorded progress over the table's goal: value 1 of the 3 summons.
            EXPECT_EQ(lobby.GetParts().mMainQuestCountText->GetText(), "(1/3)");
        }
        // Closing makes the next round open a lobby that reads the new record.
        lobby.Close();
    }
}

}  // namespace
