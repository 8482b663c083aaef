#pragma once

#include <functional>

#include "net/GameNetworkView.h"

// The windows a match opens, closes or drives, as the screens show them: matching, mulligan, disconnect
// popup, result and error popups. One for the run, installed on the network client whenever it exists.
class ScreensGameNetworkView final : public GameNetworkView {
public:
    static ScreensGameNetworkView& Instance();
    // Installs the view on the network client, when there is one.
    static void Install();

    // The ranked or friend start was accepted: the match counts as waiting from now, though the matching
    // window only opens after the lobby background's move.
    void BeginMatching();
    void EndMatching();
    // The match was found before the matching window opened; the window takes it when it opens.
    bool TakePendingEnter();
    // Runs after the next error popup closes.
    void AfterNextErrorPopup(std::function<void()> action) { mAfterErrorPopup = std::move(action); }

    bool IsMatchingWindowOpen() const override;
    void EnterGame() override;
    void CloseMatchingWindow() override;
    void CancelMatching(bool bAutoCancel) override;
    void CloseMulliganWindow() override;
    void OpenDisconnectPopup(const UIInfoDisconnectMessageData& data) override;
    void CloseDisconnectPopup(PVPDisconnectMessageType type) override;
    void HideWindowsDefaultToMiddle() override;
    void OpenGameResult(const UIGameReultData& data) override;
    void ErrPopup(std::int32_t code, std::function<void()> onClose) override;

private:
    bool mMatchingPending = false;
    bool mEnterPending = false;
    std::function<void()> mAfterErrorPopup;
};
