/*
 * Feeds a matching notice straight to the match operations and follows the client to the game
 * server address and back. No server runs here, so the welcome cannot come and the waiting time
 * has to run out.
 */
#include "net/WebManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/MatchOperations.h"
#include "net/WebExtensions.h"
#include "tests/net/GameOperationsFixture.h"
#include "tests/net/WebManagerFixture.h"

namespace nettest {
namespace {

// The network client with nothing listening where the matching notice points.
class WebManagerMatchTest : public WebManagerFixture {
protected:
    void SetUp() override {
        WebManagerFixture::SetUp();
        mWeb->SetGameView(&mView);
        mWeb->SetGamePlayState(&mPlay);
        mWeb->SetDomain(DomainType::Qa, "ws://127.0.0.1:1");
    }

    RecordingGameView mView;
    FakeGamePlayState mPlay;
};

TEST_F(WebManagerMatchTest, MatchingNoticeMovesToTheGameServerAndBackWhenItNeverWelcomes) {
    mView.matchingOpen = true;
    RSMatchingNoticePacketBody notice;
    notice.gserverip = "127.0.0.1";
    notice.gserverport = 9;
    RSPacket<RSMatchingNoticePacketBody> packet;
    packet.body = notice;
    // The notice is serialized and handed over as if it had arrived from the socket, so the
    // parsing is exercised too.
    mWeb->GetMatchOperations()->OnResponseMatchingNotice({}, WebExtensions::ToSerialize(packet));

    EXPECT_TRUE(mWeb->mIsPVPSocketState());
    EXPECT_EQ(mWeb->GetSocketConnectURL(), "ws://127.0.0.1:9/socket.io/?EIO=4&transport=websocket");
    // Half a second beyond the welcome wait makes sure that the deadline has passed.
    StepSeconds(GameServerOperations::kWelcomeWaitSeconds + 0.5);

    EXPECT_FALSE(mWeb->mIsPVPSocketState());
    // The order counts: the matching window closes before the error popup appears.
    EXPECT_EQ(mView.calls, (std::vector<std::string>{"CloseMatchingWindow", "ErrPopup -1"}));
}

}  // namespace
}  // namespace nettest
