#include "shell/WebBattleServer.h"

#include <gtest/gtest.h>

#include <optional>

#include "net/WebManager.h"
#include "tests/support/EngineFixture.h"

namespace {

class WebBattleServerTest : public engine::testing::EngineFixture {
protected:
    std::optional<RSCallBackData> AskForResult(WebBattleServer& server) {
        std::optional<RSCallBackData> answer;
        server.RequestGameResult(GameResultType::WIN, [&](const RSCallBackData& result) { answer = result; });
        return answer;
    }
};

// A battle must never wait for ever for its result: without a network client that can send it, it fails.
TEST_F(WebBattleServerTest, ResultFailsAtOnceWithoutANetworkClientThatCanSendIt) {
    WebBattleServer server;
    std::optional<RSCallBackData> answer = AskForResult(server);
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->success);
    EXPECT_EQ(answer->code, -1);

    WebManager::Instance();  // its operations not installed yet
    answer = AskForResult(server);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->code, -1);
    EXPECT_FALSE(server.IsPVPSocketState());
    EXPECT_EQ(server.GetGameServerLogin(), nullptr);
}

}  // namespace
