#pragma once

#include <cstdint>
#include <functional>

#include "shell/PlayerStateHost.h"

// What the player state reaches in the lobby: the badge and goods events, the lobby window and its popups,
// the system message, the board sound, and the badge, daily-data and crash-result requests of the server client.
class LobbyPlayerStateHost final : public PlayerStateHost {
public:
    void RaiseEventBadge() override;
    void RaiseGoodsChange() override;
    bool IsLobbyWindowOpen() const override;
    void RedrawLobbyHead() override;
    void RedrawLobbyBadge() override;
    void PlaySound(int32_t soundId) override;
    void OpenNoticePopup() override;
    void OpenCheckWalletPopup() override;
    void OpenSystemMessage(int32_t textId, std::function<void()> onClosed) override;
    void RequestIndicateBadgeNotice(bool allData) override;
    // onReply runs on any reply or time-out; at once without a server client.
    void RequestGetDailyInitData(std::function<void()> onReply) override;
    // onReply hears whether the report succeeded; false at once without a server client.
    void RequestCrashErrorGameResult(int32_t roomId, std::function<void(bool)> onReply) override;
};
