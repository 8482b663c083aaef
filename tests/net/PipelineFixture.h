#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/PacketContext.h"
#include "net/ServerConnection.h"
#include "net/WebRequestPipeline.h"
#include "tables/GameTableManager.h"
#include "tests/net/RecordingNetworkPresenter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/net/NodeServer.h"

namespace nettest {

// The signed-in account as the sign-in layer records it. Each envelope is built a second after the last, so
// requests never count as repeats unless a test says when they were built.
struct SessionPacketContext final : PacketContext {
    int64_t userKey = 0;
    std::string sessionId;
    mutable int64_t nowMs = 1767052800000;
    int64_t stepMs = 1000;

    int64_t GetUserKey() const override { return userKey; }
    std::string GetSessionId() const override { return sessionId; }
    std::string GetAppVersion() const override { return "0.1.0"; }
    int64_t GetCurrentTimeMilliseconds() const override {
        const int64_t now = nowMs;
        nowMs += stepMs;
        return now;
    }
    std::string GetShopSigningKey() const override { return "k9Xq2Lm7v"; }
};

// A loopback web server, and the connection and pipeline over one socket, stepped as the frame loop steps
// them. The built-in texts are loaded, so popups carry their words.
class PipelineFixture : public engine::testing::EngineFixture {
protected:
    static constexpr std::chrono::milliseconds kDeadline{8000};

    void SetUp() override {
        EngineFixture::SetUp();
        GameTableManager::Instance().LoadBuiltInTextTable("en");
        mServer = engine::testing::NodeServer::Start("web_server.js");
        mConnection = std::make_unique<ServerConnection>(
            mPresenter,
            [](int32_t, ServerConnection::ServerInfoCompletion done) { done(ResponseError::NONE); });
        mConnection->SetDomain(ServerAddress());
        mConnection->Start();
        mPipeline = std::make_unique<WebRequestPipeline>(*mConnection, mPresenter,
                                                         [this] { return mTimeOutSeconds; });
        mPipeline->SetPacketContext(&mContext);
    }

    void TearDown() override {
        mPipeline.reset();
        mConnection.reset();
        mServer.reset();
        EngineFixture::TearDown();
    }

    // "ws://127.0.0.1:<port>", the form a service value with its own port takes.
    std::string ServerAddress() const { return "ws://127.0.0.1:" + std::to_string(mServer->Port("ws")); }

    // One frame of the network client: the queue, the request on the wire, then the transport.
    void StepNetwork() {
        mPipeline->Update();
        mConnection->Update();
    }

    bool StepNetworkUntil(const std::function<bool()>& predicate,
                          std::chrono::milliseconds deadline = kDeadline) {
        return StepUntil(
            [&] {
                StepNetwork();
                return predicate();
            },
            deadline);
    }

    bool Connect() {
        bool answered = false;
        bool connected = false;
        mConnection->RequestConnect(4.0, false, [&](bool result) {
            answered = true;
            connected = result;
        });
        return StepNetworkUntil([&] { return answered; }) && connected;
    }

    int32_t mTimeOutSeconds = 5;
    RecordingNetworkPresenter mPresenter;
    SessionPacketContext mContext;
    std::unique_ptr<engine::testing::NodeServer> mServer;
    std::unique_ptr<ServerConnection> mConnection;
    std::unique_ptr<WebRequestPipeline> mPipeline;
};

}  // namespace nettest
