#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "net/WebManager.h"
#include "tests/net/FakeSignInHost.h"
#include "tests/net/PipelineFixture.h"
#include "tests/net/RecordingNetworkPresenter.h"
#include "tests/net/RecordingPlayerState.h"
#include "tests/support/EngineFixture.h"

namespace nettest {

// The network client as the game runs it: the behaviour singleton stepped by the engine's frames, with the
// lobby operations installed over recording seams. A test sets the domain and any match seams itself.
class WebManagerFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        mWeb = WebManager::Instance();
        mWeb->SetPresenter(&mPresenter);
        mWeb->SetPacketContext(&mContext);
        mWeb->InstallLobbyOperations(mState, mHost);
    }

    void TearDown() override {
        // The singleton outlives the test: nothing may point into this fixture once it is gone.
        if (mWeb) {
            mWeb->GetConnection().Shutdown();
            mWeb->SetBattleDriver(nullptr);
            mWeb->SetGameView(nullptr);
            mWeb->SetGamePlayState(nullptr);
            mWeb->SetPresenter(nullptr);
        }
        EngineFixture::TearDown();
    }

    // Steps until the callback of a request has run; its result, or none at the deadline.
    std::optional<RSCallBackData> Await(const std::function<void(WebManager::ResponseCallback)>& request) {
        std::optional<RSCallBackData> result;
        request([&](const RSCallBackData& answer) { result = answer; });
        if (!StepUntil([&] { return result.has_value(); }, mAwaitDeadline)) {
            return std::nullopt;
        }
        return result;
    }

    std::chrono::milliseconds mAwaitDeadline = std::chrono::seconds(8);
    RecordingNetworkPresenter mPresenter;
    SessionPacketContext mContext;
    RecordingPlayerState mState;
    FakeSignInHost mHost;
    WebManager* mWeb = nullptr;
};

}  // namespace nettest
