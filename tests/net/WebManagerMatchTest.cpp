#include "net/WebManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/MatchOperations.h"
#include "net/WebExtensions.h"
#include "tests/net/FakeSignInHost.h"
#include "tests/net/GameOperationsFixture.h"
#include "tests/net/PipelineFixture.h"
#include "tests/net/RecordingNetworkPresenter.h"
#include "tests/net/RecordingPlayerState.h"
#include "tests/support/EngineFixture.h"

namespace nettest {
namespace {

// The network client as the game runs it, with nothing listening where the matching notice points.
class WebManagerMatchTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        mWeb = WebManager::Instance();
        mWeb->SetPresenter(&mPresenter);
        mWeb->SetPacketContext(&mContext);
        mWeb->SetGameView(&mView);
        mWeb->SetGamePlayState(&mPlay);
        mWeb->InstallLobbyOperations(mState, mHost);
        mWeb->SetDomain(DomainType::Qa, "ws://127.0.0.1:1");
    }

    void TearDown() override {
        mWeb->GetConnection().Shutdown();
        mWeb->SetPresenter(nullptr);
        mWeb->SetGameView(nullptr);
        mWeb->SetGamePlayState(nullptr);
        EngineFixture::TearDown();
    }

    RecordingNetworkPresenter mPresenter;
    SessionPacketContext mContext;
    RecordingPlayerState mState;
    FakeSignInHost mHost;
    RecordingGameView mView;
    FakeGamePlayState mPlay;
    WebManager* mWeb = nullptr;
};

TEST_F(WebManagerMatchTest, MatchingNoticeMovesToTheGameServerAndBackWhenItNeverWelcomes) {
    mView.matchingOpen = true;
    RSMatchingNoticePacketBody notice;
    notice.gserverip = "127.0.0.1";
    notice.gserverport = 9;
    RSPacket<RSMatchingNoticePacketBody> packet;
    packet.body = notice;
    mWeb->GetMatchOperations()->OnResponseMatchingNotice({}, WebExtensions::ToSerialize(packet));

    EXPECT_TRUE(mWeb->mIsPVPSocketState());
    EXPECT_EQ(mWeb->GetSocketConnectURL(), "ws://127.0.0.1:9/socket.io/?EIO=4&transport=websocket");
    StepSeconds(GameServerOperations::kWelcomeWaitSeconds + 0.5);

    EXPECT_FALSE(mWeb->mIsPVPSocketState());
    EXPECT_EQ(mView.calls, (std::vector<std::string>{"CloseMatchingWindow", "ErrPopup -1"}));
}

}  // namespace
}  // namespace nettest
