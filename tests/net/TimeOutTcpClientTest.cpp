/*
 * Runs the blocking connect against a listening port, a closed port and an unresponsive listener,
 * and checks that the result tells the three outcomes apart.
 */
#include "net/TimeOutTcpClient.h"

#include <gtest/gtest.h>

#include "tests/support/net/LoopbackListener.h"

namespace SocketIO {
namespace {

using engine::testing::LoopbackListener;

TEST(TimeOutTcpClientTest, ConnectsRefusesAndTimesOut) {
    const LoopbackListener listening;
    EXPECT_TRUE(TimeOutTcpClient::Connect("127.0.0.1", listening.Port()).connected);

    const engine::TcpConnectResult refused =
        TimeOutTcpClient::Connect("127.0.0.1", LoopbackListener::ClosedPort());
    EXPECT_FALSE(refused.connected);
    // A refusal must not pass for a timeout: both leave connected false, so timedOut is what
    // separates them.
    EXPECT_FALSE(refused.timedOut);

    const LoopbackListener unresponsive(LoopbackListener::Mode::Unresponsive);
    const engine::TcpConnectResult late =
        TimeOutTcpClient::Connect("127.0.0.1", unresponsive.Port(), std::chrono::milliseconds(200));
    EXPECT_FALSE(late.connected);
    EXPECT_TRUE(late.timedOut);
    EXPECT_EQ(late.error, "TimeOut Exception");
}

}  // namespace
}  // namespace SocketIO
