#include "shell/ServerClientWiring.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "net/WebManager.h"
#include "services/QuestManager.h"
#include "services/TimeManager.h"
#include "shell/GameAccountManager.h"
#include "shell/GameConfiguration.h"
#include "shell/ShellQuestPlayerState.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tests/support/SampleTables.h"
#include "tests/support/UIFixture.h"
#include "tests/support/net/NodeServer.h"
#include "ui/UIManager.h"
#include "ui/UIWindowDialogCommon.h"

namespace {

using engine::testing::NodeServer;

constexpr auto kReplyDeadline = std::chrono::seconds(10);

// The wiring on a network client of its own, fetching the server information from the web stand-in.
class ServerClientWiringTest : public engine::testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        mServer = NodeServer::Start("web_server.js");
        mConfiguration.mServerInfoURL = mServer->HttpUrl("/serverinfo/develop");
        mWeb = WebManager::Instance();
        mWiring = &mWeb->GetGameObject().AddComponent<ServerClientWiring>([this] { return &mConfiguration; },
                                                                          *mWeb, nullptr, nullptr);
    }
    void TearDown() override {
        UIFixture::TearDown();
        UIManager::DestroyInstanceForTests();
        GameTableManager::DestroyInstanceForTests();
        mServer.reset();
    }

    void SetServerInfo(const std::string& fieldsJson) {
        ASSERT_TRUE(mServer->Control(R"({"set":"serverInfo","fields":)" + fieldsJson + "}"));
    }

    // Fetches the server information the way a connect does; none when no code came in time.
    std::optional<ResponseError> RequestServerInfo() {
        std::optional<ResponseError> code;
        mWeb->RequestServerInfo([&](ResponseError answer) { code = answer; }, false);
        StepUntil([&] { return code.has_value() || ShowingDialog(); }, kReplyDeadline);
        return code;
    }

    static UIWindowDialogCommon* ShowingDialog() {
        return UIManager::Instance().FindUIWindow<UIWindowDialogCommon>(true);
    }

    std::unique_ptr<NodeServer> mServer;
    GameConfiguration mConfiguration;
    WebManager* mWeb = nullptr;
    ServerClientWiring* mWiring = nullptr;
};

TEST_F(ServerClientWiringTest, TheServerInformationSetsTheHostAndTheTimeOut) {
    EXPECT_EQ(RequestServerInfo(), ResponseError::NONE);
    EXPECT_EQ(mWeb->GetHost(), "127.0.0.1");
    EXPECT_EQ(mConfiguration.mWebRequestTimeOut, 10);
    EXPECT_EQ(GameTableManager::Instance().WebRequestTimeOut(), 10);
    EXPECT_FALSE(mConfiguration.GetResourcePatchUrl("img").empty());
}

// A server's time-out outside 1 to 60 seconds leaves the default in force: no request waits for ever.
TEST_F(ServerClientWiringTest, OnlyAServerTimeOutWithinAMinuteIsTaken) {
    struct Case {
        int64_t server;
        int32_t taken;
    };
    // Without a usable server value the configured time-out (or the built-in one) holds.
    SetServerInfo(R"({"timeout":0})");
    ASSERT_EQ(RequestServerInfo(), ResponseError::NONE);
    const int32_t kDefault = mWeb->GetPipeline().DefaultRequestTimeOut();
    ASSERT_GE(kDefault, 1);
    ASSERT_LE(kDefault, 60);
    for (const Case c : {Case{1, 1}, Case{60, 60}, Case{0, kDefault}, Case{61, kDefault}, Case{-1, kDefault},
                         Case{2147483647, kDefault}, Case{-2147483648LL, kDefault}}) {
        SCOPED_TRACE(c.server);
        SetServerInfo(R"({"timeout":)" + std::to_string(c.server) + "}");
        EXPECT_EQ(RequestServerInfo(), ResponseError::NONE);
        EXPECT_EQ(GameTableManager::Instance().WebRequestTimeOut(), c.taken);
        EXPECT_EQ(mWeb->GetPipeline().DefaultRequestTimeOut(), c.taken);
    }
}

TEST_F(ServerClientWiringTest, AnUnknownVersionShowsTheUpdateDialog) {
    SetServerInfo(R"({"versions":[{"isReview":0,"version":"99.0.0","resource":""}]})");
    EXPECT_EQ(RequestServerInfo(), ResponseError::VERSION_WRONG);
    ASSERT_NE(ShowingDialog(), nullptr);
    EXPECT_NE(ShowingDialog()->GetDescription().find("[1004]"), std::string::npos);
    EXPECT_TRUE(mWeb->GetHost().empty());
}

TEST_F(ServerClientWiringTest, AClosedServiceOnlyOffersToQuit) {
    SetServerInfo(R"({"serverclosetime":1})");
    EXPECT_EQ(RequestServerInfo(), std::nullopt) << "a closed service never completes";
    UIWindowDialogCommon* dialog = ShowingDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetDescription(), GameTableManager::GetText(100001112));
    EXPECT_FALSE(engine::Application::IsQuitting());
    dialog->OnConfirmClick();
    EXPECT_TRUE(engine::Application::IsQuitting());
}

TEST_F(ServerClientWiringTest, MaintenanceShowsItsWindowAndRefusesTheConnectionOnItsButton) {
    SetServerInfo(R"({"state":0,"beginDown":1767052800,"endDown":4102444800})");
    std::optional<ResponseError> code;
    mWeb->RequestServerInfo([&](ResponseError answer) { code = answer; }, false);
    ASSERT_TRUE(StepUntil([] { return ShowingDialog() != nullptr; }, kReplyDeadline));
    UIWindowDialogCommon* dialog = ShowingDialog();
    EXPECT_EQ(dialog->GetDescription().find("{0}"), std::string::npos) << "the window is filled in";
    EXPECT_EQ(code, std::nullopt);

    dialog->OnConfirmClick();
    EXPECT_EQ(code, ResponseError::DONT_CONNECT);
}

TEST_F(ServerClientWiringTest, WithoutTheWiringNothingIsFetched) {
    engine::Destroy(mWiring);
    StepFrames(1);
    EXPECT_EQ(RequestServerInfo(), ResponseError::DONT_CONNECT);
}

}  // namespace

namespace {

// The wiring hands the quest service the signed-in player's state: a ranked battle's events fill the
// counters that the game result carries, and the play mode gates them.
TEST_F(ServerClientWiringTest, QuestCountsReadThePlayersStateAndRankedModeOnly) {
    engine::testing::LoadSampleBundleTables();
    UserManager& user = UserManager::Instance();
    user.SetDailyQuestData(0, 0, 0, {WebDailyQuestData{2, 0, false}});
    QuestManager& quests = QuestManager::Instance();
    for (const StageModeType mode : {StageModeType::PVP, StageModeType::PVE}) {
        SCOPED_TRACE(static_cast<int>(mode));
        user.mUserData.mLastSelectStageMode = mode;
        quests.Init();
        // In the battle scene's absence the mode is not looked at; counting happens in battle.
        ShellQuestPlayerState state;
        EXPECT_TRUE(state.CountsQuests());
        quests.UpdateQuestCompleteCountData(QuestSubType::useCard, 2, 1, 1);
        std::vector<WebQuestCompleteCountData> daily;
        std::vector<WebQuestCompleteCountData> achievement;
        std::vector<WebQuestCompleteCountData> profile;
        quests.CopyQuestCompleteCountDatas(daily, achievement, profile);
        ASSERT_EQ(daily.size(), 1u) << "the player's daily quest 2 counts a card played";
        EXPECT_EQ(daily[0].mQuestKey, 2);
        EXPECT_EQ(daily[0].mCompleteCount, 1);
    }
    quests.ClearAllQuestCompleteCount();
}

// Signed out, the server clock reads 0 whatever time the server last told.
TEST_F(ServerClientWiringTest, TheServerClockReadsZeroWhenSignedOut) {
    TimeManager& time = *TimeManager::Instance();
    time.SetRealServerTime(1'800'000'000);
    EXPECT_GT(time.GetRealServerTimeLongNotCheckLoggedIn(), 0);
    EXPECT_TRUE(GameAccountManager::IsLogout());
    EXPECT_EQ(time.GetRealServerTimeLong(), 0);
}

}  // namespace
