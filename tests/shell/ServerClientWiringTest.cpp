#include "shell/ServerClientWiring.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "net/WebManager.h"
#include "shell/GameConfiguration.h"
#include "tables/GameTableManager.h"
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
