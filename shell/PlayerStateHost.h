#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// What the player state reaches out to: the lobby's events and windows, the tutorial progress that the login
// reply writes along with it, and the few requests it sends by itself. The lobby screens and the server
// client answer for it; this base shows nothing and sends nothing, for runs without them.
class PlayerStateHost {
public:
    virtual ~PlayerStateHost() = default;

    // The lobby's UI events: the badges, and the goods shown in the top menu.
    virtual void RaiseEventBadge() {}
    virtual void RaiseGoodsChange() {}

    // The tutorial progress's completed steps become these.

    virtual bool IsLobbyWindowOpen() const { return false; }
    // Redraws the lobby window's head area, or its badges.
    virtual void RedrawLobbyHead() {}
    virtual void RedrawLobbyBadge() {}
    virtual void PlaySound(int32_t /*soundId*/) {}
    // The notice board and the wallet check popup, opened modally.
    virtual void OpenNoticePopup() {}
    virtual void OpenCheckWalletPopup() {}
    // The one-button system dialog (edge and one button) with the text of the id; onClosed runs when the
    // player closes it.
    virtual void OpenSystemMessage(int32_t /*textId*/, std::function<void()> /*onClosed*/) {}

    // The badge notices, with the badge flags when allData, else the pot amount only.
    virtual void RequestIndicateBadgeNotice(bool /*allData*/) {}
    // The day's data; onReply runs when the reply arrives, successful or not. Without a server client the
    // request fails at once.
    virtual void RequestGetDailyInitData(std::function<void()> onReply) {
        if (onReply)
            onReply();
    }
    // Reports the room of a match that ended without a result; onReply tells whether the report succeeded.
    virtual void RequestCrashErrorGameResult(int32_t /*roomId*/, std::function<void(bool)> onReply) {
        if (onReply)
            onReply(false);
    }
};
