#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "net/GameNetworkView.h"

namespace e2e {

// The match windows as the screens answer them, for a client with no window: the matching window is open
// from the request until the game server lets it in (it then changes to the battle scene) or turns it
// away; the result window closes at once, which leaves the battle for the lobby; an error popup closes at
// once.
class MatchClientView final : public GameNetworkView {
public:
    using StepLog = std::function<void(std::string_view)>;
    explicit MatchClientView(StepLog log) : mLog(std::move(log)) {}

    void OpenMatchingWindow() { mMatchingOpen = true; }
    bool IsMatchingWindowOpen() const override { return mMatchingOpen; }
    void EnterGame() override;
    void CloseMatchingWindow() override;
    void CancelMatching(bool bAutoCancel) override;
    void OpenGameResult(const UIGameReultData& data) override;
    void ErrPopup(std::int32_t code, std::function<void()> onClose) override;

    bool Entered() const { return mEntered; }
    bool TurnedAway() const { return mTurnedAway; }
    const std::optional<UIGameReultData>& Result() const { return mResult; }

private:
    StepLog mLog;
    bool mMatchingOpen = false;
    bool mEntered = false;
    bool mTurnedAway = false;
    std::optional<UIGameReultData> mResult;
};

}  // namespace e2e
