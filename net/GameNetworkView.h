#pragma once

#include <cstdint>
#include <functional>

#include "net/GameResultType.h"
#include "net/UIInfoDisconnectMessageData.h"

// What the result window opens with.
struct UIGameReultData {
    std::int32_t stageIndex = 0;
    GameResultType mResult = GameResultType::DRAW;
    std::int32_t prevTierPoint = 0;
};

// The windows a match opens, closes or drives: the matching, mulligan and result windows, the battle's
// disconnect popup and turn countdown, and the error popup by code. The screens answer for it; this base
// shows nothing (an error popup closes at once), for runs without windows.
class GameNetworkView {
public:
    virtual ~GameNetworkView() = default;

    // --- matching window ---
    virtual bool IsMatchingWindowOpen() const { return false; }
    // Changes to the battle scene.
    virtual void EnterGame() {}
    virtual void CloseMatchingWindow() {}
    virtual void CancelMatching(bool /*bAutoCancel*/) {}

    // --- battle ---
    virtual void CloseMulliganWindow() {}
    // Opens the popup, or updates an open one.
    virtual void OpenDisconnectPopup(const UIInfoDisconnectMessageData& /*data*/) {}
    // Closes it when it shows that type.
    virtual void CloseDisconnectPopup(PVPDisconnectMessageType /*type*/) {}
    // The battle HUD is there and shown.
    virtual bool IsBattleHudShown() const { return false; }
    virtual void RestartTurnCountdown(std::int32_t /*seconds*/) {}

    // --- windows ---
    virtual void HideWindowsDefaultToMiddle() {}
    // The result window, modal; closing it leaves the battle.
    virtual void OpenGameResult(const UIGameReultData& /*data*/) {}
    // The standard error popup for a result code; onClose runs once it is closed.
    virtual void ErrPopup(std::int32_t /*code*/, std::function<void()> onClose) {
        if (onClose) {
            onClose();
        }
    }
};
