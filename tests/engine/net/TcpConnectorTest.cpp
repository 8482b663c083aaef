#include "engine/net/TcpConnector.h"

#include <gtest/gtest.h>

#include "tests/support/net/Inbox.h"
#include "tests/support/net/LoopbackListener.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::Inbox;
using testing::LoopbackListener;

TEST(TcpConnectorTest, ConnectsToListener) {
    LoopbackListener listener;
    const TcpConnectResult result = TcpConnector::Connect("127.0.0.1", listener.Port(), 3000ms);
    EXPECT_TRUE(result.connected) << result.error;
    EXPECT_TRUE(result.error.empty());
}

TEST(TcpConnectorTest, ClosedPortIsRefusedAtOnce) {
    const TcpConnectResult result =
        TcpConnector::Connect("127.0.0.1", LoopbackListener::ClosedPort(), 3000ms);
    EXPECT_FALSE(result.connected);
    EXPECT_FALSE(result.timedOut);
    EXPECT_FALSE(result.error.empty());
}

TEST(TcpConnectorTest, SilentListenerTimesOut) {
    LoopbackListener listener(LoopbackListener::Mode::Unresponsive);
    const TcpConnectResult result = TcpConnector::Connect("127.0.0.1", listener.Port(), 150ms);
    EXPECT_FALSE(result.connected);
    EXPECT_TRUE(result.timedOut);
    EXPECT_EQ(result.error, TcpConnector::kTimeoutError);
}

TEST(TcpConnectorTest, StartReportsThroughCallbackAndResult) {
    LoopbackListener listener;
    Inbox<TcpConnectResult> results;
    TcpConnector connector;  // after the inbox: its thread must end first
    ASSERT_TRUE(connector.Start("127.0.0.1", listener.Port(), 3000ms,
                                [&](const TcpConnectResult& result) { results.Push(result); }));
    const std::optional<TcpConnectResult> reported = results.WaitForItem(0, 5s);
    ASSERT_TRUE(reported.has_value());
    EXPECT_TRUE(reported->connected);
    ASSERT_TRUE(connector.GetResult().has_value());
    EXPECT_TRUE(connector.GetResult()->connected);

    // The connector is reusable once an attempt has ended.
    ASSERT_TRUE(connector.Start("127.0.0.1", LoopbackListener::ClosedPort(), 3000ms,
                                [&](const TcpConnectResult& result) { results.Push(result); }));
    ASSERT_TRUE(results.WaitForCount(2, 5s));
    EXPECT_FALSE(results.Items()[1].connected);
}

TEST(TcpConnectorTest, DestructionGivesUpRunningAttemptWithoutCallback) {
    LoopbackListener listener(LoopbackListener::Mode::Unresponsive);
    Inbox<TcpConnectResult> results;
    {
        TcpConnector connector;
        ASSERT_TRUE(connector.Start("127.0.0.1", listener.Port(), 10000ms,
                                    [&](const TcpConnectResult& result) { results.Push(result); }));
        EXPECT_TRUE(connector.IsRunning());
        EXPECT_FALSE(connector.Start("127.0.0.1", listener.Port(), 10000ms));
    }
    EXPECT_EQ(results.Count(), 0u);
}

}  // namespace
}  // namespace engine
