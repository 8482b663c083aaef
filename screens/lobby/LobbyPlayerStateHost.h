#pragma once

#include <cstdint>
#include <functional>

#include "shell/PlayerStateHost.h"

// What the player state reaches in the lobby: the badge event, the lobby window and its popups, the
// system message and the board sound. Requests the server client does not offer yet keep the base's
// answers.
class LobbyPlayerStateHost final : public PlayerStateHost {
public:
    void RaiseEventBadge() override;
    bool IsLobbyWindowOpen() const override;
    void RedrawLobbyHead() override;
    void PlaySound(int32_t soundId) override;
    void OpenNoticePopup() override;
    void OpenCheckWalletPopup() override;
    void OpenSystemMessage(int32_t textId, std::function<void()> onClosed) override;
};
