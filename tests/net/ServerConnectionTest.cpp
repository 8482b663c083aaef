#include "net/ServerConnection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/codec/Json.h"
#include "tests/net/PipelineFixture.h"

namespace nettest {
namespace {

// The connection over the web stand-in, with the wall clock of its reconnect delay in the test's hands.
class ServerConnectionTest : public PipelineFixture {
protected:
    void SetUp() override {
        PipelineFixture::SetUp();
        mConnection->SetWallClock([this] { return mWallSeconds; });
        mConnection->GetEvent<ConnectSocketEvent>()->AddListener([this] { ++mConnects; });
        mConnection->GetEvent<CloseSocketEvent>()->AddListener([this] { ++mCloses; });
    }

    // The server sends this text as one frame.
    bool SendRawFrame(const std::string& frame) const {
        engine::codec::Json command = engine::codec::Json::MakeObject();
        command.Set("fault", "malformedFrame");
        command.Set("frame", frame);
        return mServer->Control(command.Dump());
    }

    std::vector<std::string> SocketErrorLines() {
        std::vector<std::string> lines;
        for (const engine::LogEntry& entry : Log().Entries()) {
            if (entry.message.rfind("Socket error: ", 0) == 0) {
                lines.push_back(entry.message);
            }
        }
        return lines;
    }

    double mWallSeconds = 1000.0;
    int mConnects = 0;
    int mCloses = 0;
};

// Frames that run fast after a connect held the main thread must not use up the delay: it is wall time.
// The server's close packet ends the connection as a closed socket does, and the session comes back.
TEST_F(ServerConnectionTest, EitherServerCloseReconnectsAfterASecondOfWallTimeHoweverManyFramesRun) {
    ASSERT_TRUE(Connect());
    const std::string faults[] = {R"({"fault":"closeSocket","code":4000,"reason":"bye"})",
                                  R"({"fault":"closePacket"})"};
    int round = 0;
    for (const std::string& fault : faults) {
        SCOPED_TRACE(fault);
        ++round;
        ASSERT_TRUE(mServer->Control(fault));
        ASSERT_TRUE(StepNetworkUntil([&] { return mCloses == round; }));

        for (int frame = 0; frame < 300; ++frame) {  // five seconds of frames
            StepNetwork();
            StepFrames(1);
        }
        EXPECT_TRUE(mConnection->IsClosedSocket());

        mWallSeconds += ServerConnection::kReconnectDelaySeconds;
        ASSERT_TRUE(StepNetworkUntil([&] { return mConnects == round + 1; }));
        EXPECT_TRUE(mConnection->IsConnected());
    }
}

// Each cause of a socket error is logged once per connection, with the event name and frame length and
// never the frame itself.
TEST_F(ServerConnectionTest, SocketErrorsAreLoggedOncePerCausePerConnectionWithoutTheirPayload) {
    const std::string secret = "c2VjcmV0LXNlc3Npb24";
    const std::string frames[] = {
        "42[\"RSSecret\",\"" + secret + "\",\"x\"]",
        "42[\"RSSecret\",\"" + secret + secret + "\",\"x\"]",  // the same cause in a longer frame
        "4x[\"" + secret + "\"]",
    };
    ASSERT_TRUE(Connect());
    for (const std::string& frame : frames) {
        ASSERT_TRUE(SendRawFrame(frame));
    }
    ASSERT_TRUE(StepNetworkUntil([&] { return SocketErrorLines().size() >= 2; }));
    StepFrames(10);
    StepNetwork();
    std::vector<std::string> lines = SocketErrorLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("event RSSecret"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("frame of " + std::to_string(frames[0].size()) + " characters"),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("Packet decoding failed"), std::string::npos) << lines[1];

    // A new connection reports the same cause again.
    ASSERT_TRUE(mServer->Control(R"({"fault":"closeSocket","code":4000,"reason":"bye"})"));
    ASSERT_TRUE(StepNetworkUntil([&] { return mCloses == 1; }));
    mWallSeconds += ServerConnection::kReconnectDelaySeconds;
    ASSERT_TRUE(StepNetworkUntil([&] { return mConnects == 2; }));
    ASSERT_TRUE(SendRawFrame(frames[0]));
    ASSERT_TRUE(StepNetworkUntil([&] { return SocketErrorLines().size() == 3; }));

    for (const engine::LogEntry& entry : Log().Entries()) {
        EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
    }
}

}  // namespace
}  // namespace nettest
