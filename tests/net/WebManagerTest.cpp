/*
 * Runs the whole network client, stepped by engine frames, against a local web server process. One
 * test signs in and then loads the user data; the other pauses and resumes the application and
 * waits for the socket to open. The server's port is known once it has started, so the domain is
 * set after that and before Initialize.
 */
#include "net/WebManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "net/RSLoginPacketBody.h"
#include "tests/net/WebManagerFixture.h"
#include "tests/support/net/NodeServer.h"

namespace nettest {
namespace {

using namespace std::chrono_literals;

// The network client over the stand-in's web server.
class WebManagerTest : public WebManagerFixture {
protected:
    void SetUp() override {
        WebManagerFixture::SetUp();
        mServer = engine::testing::NodeServer::Start("web_server.js");
        mWeb->SetDomain(DomainType::Qa, "ws://127.0.0.1:" + std::to_string(mServer->Port("ws")));
        mWeb->Initialize();
    }

    void TearDown() override {
        // The base class shuts the connection down first, while the server is still running; the
        // server goes last.
        WebManagerFixture::TearDown();
        mServer.reset();
    }

    std::unique_ptr<engine::testing::NodeServer> mServer;
};

TEST_F(WebManagerTest, SignsInAndLoadsTheUserDataFrameByFrame) {
    mHost.inputEmailId = "tester01";
    mHost.inputPassword = "tester01-pass";
    AuthUserInfo user;
    user.userId = "tester01";
    const auto login = Await([&](WebManager::ResponseCallback done) {
        mWeb->RequestLogin(user, std::nullopt, 1, false, std::move(done));
    });
    ASSERT_TRUE(login.has_value());
    ASSERT_TRUE(login->success);
    EXPECT_TRUE(mWeb->IsConnected());
    const auto body = login->GetBody<RSLoginPacketBody>();
    // The key and session id from the login reply go into the shared packet context before the
    // user data request is made. The client holds a pointer to that context, so the order matters.
    mContext.userKey = body->userKey;
    mContext.sessionId = body->sessionId;

    const auto userData =
        Await([&](WebManager::ResponseCallback done) { mWeb->RequestLoginUserData(std::move(done)); });
    ASSERT_TRUE(userData.has_value());
    EXPECT_TRUE(userData->success);
    EXPECT_TRUE(mState.arenaSet);
    StepFrames(2);
    EXPECT_FALSE(mWeb->HasPendingRequest());
    EXPECT_FALSE(mPresenter.indicating);
}

TEST_F(WebManagerTest, ResumeFromPauseReconnectsAfterASecond) {
    int connects = 0;
    mWeb->GetEvent<ConnectSocketEvent>()->AddListener([&] { ++connects; });
    mWeb->OnApplicationPause(true);
    // Two seconds are longer than the one-second reconnect delay, so a reconnect started by the
    // pause itself would show up here.
    StepSeconds(2.0);
    EXPECT_TRUE(mWeb->IsClosedSocket());  // nothing happens on pausing
    mWeb->OnApplicationPause(false);
    EXPECT_TRUE(StepUntil([&] { return connects == 1; }, 8s));
    EXPECT_TRUE(mWeb->IsConnected());
}

}  // namespace
}  // namespace nettest
