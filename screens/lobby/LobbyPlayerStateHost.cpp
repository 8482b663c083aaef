/*
 * Carries requests from the player state to the lobby's windows, sounds, events and server client.
 * Calls that need the lobby window look it up afresh and do nothing when it is not found, so no
 * window pointer is held between calls. Server requests look up the client in the same way and
 * also test that the operations they rely on are set.
 */
#include "screens/lobby/LobbyPlayerStateHost.h"

#include <utility>

#include "engine/core/Object.h"
#include "net/WebManager.h"
#include "screens/progression/UIWindowCheckWalletPopup.h"
#include "screens/lobby/UIWindowLobby.h"
#include "screens/progression/UIWindowNoticePopup.h"
#include "services/SoundManager.h"
#include "tables/GameTableManager.h"
#include "ui/UIEvent.h"
#include "ui/UIManager.h"
#include "ui/UIWindowDialogCommon.h"

namespace {

// The lookup goes by name and returns a base window, so the cast gives null both when nothing is
// found and when the window has another type. Callers must test the result.
UIWindowLobby* OpenLobbyWindow() {
    return dynamic_cast<UIWindowLobby*>(UIManager::Instance().FindUIWindow(UIWindowLobby::kWindowName, true));
}

}  // namespace

void LobbyPlayerStateHost::RaiseEventBadge() {
    UIEvent::Invoke<EventBadge>();
}

void LobbyPlayerStateHost::RaiseGoodsChange() {
    UIEvent::Invoke<EventGoodsChange>();
}

bool LobbyPlayerStateHost::IsLobbyWindowOpen() const {
    return OpenLobbyWindow() != nullptr;
}

void LobbyPlayerStateHost::RedrawLobbyHead() {
    if (UIWindowLobby* lobby = OpenLobbyWindow()) {
        lobby->DrawHeadUI();
    }
}

void LobbyPlayerStateHost::RedrawLobbyBadge() {
    if (UIWindowLobby* lobby = OpenLobbyWindow()) {
        lobby->DrawBadge();
    }
}

void LobbyPlayerStateHost::PlaySound(int32_t soundId) {
    SoundManager::Instance()->PlaySound(soundId, false);
}

void LobbyPlayerStateHost::OpenNoticePopup() {
    UIManager::Instance().OpenModalWindow<UIWindowNoticePopup>();
}

void LobbyPlayerStateHost::OpenCheckWalletPopup() {
    UIManager::Instance().OpenModalWindow<UIWindowCheckWalletPopup>();
}

void LobbyPlayerStateHost::OpenSystemMessage(int32_t textId, std::function<void()> onClosed) {
    // The callback is moved into the dialog's handler, which outlives this call. The handler
    // ignores which button was clicked, and an empty callback is skipped because calling an empty
    // std::function throws.
    UIWindowDialogCommon::Open(DialogButtonOptionType::EdgeAndButtonOne, GameTableManager::GetText(textId),
                               [onClosed = std::move(onClosed)](DialogButtonClickType) {
                                   if (onClosed) {
                                       onClosed();
                                   }
                               });
}

void LobbyPlayerStateHost::RequestIndicateBadgeNotice(bool allData) {
    // Without a client or its progression operations the request is dropped silently; there is no
    // callback that somebody could be waiting on.
    if (WebManager* web = engine::FindObjectOfType<WebManager>(); web && web->GetProgressionOperations()) {
        web->RequestIndicateBadgeNotice(allData, nullptr);
    }
}

void LobbyPlayerStateHost::RequestGetDailyInitData(std::function<void()> onReply) {
    WebManager* web = engine::FindObjectOfType<WebManager>();
    if (!web || !web->GetProgressionOperations()) {
        // The callback still has to be answered when nothing can be sent, so it goes to the base
        // class instead of being dropped.
        PlayerStateHost::RequestGetDailyInitData(std::move(onReply));
        return;
    }
    // The reply's content is not looked at here: a failed answer runs onReply just as a successful
    // one does.
    web->RequestGetDailyInitData([onReply = std::move(onReply)](const RSCallBackData&) {
        if (onReply) {
            onReply();
        }
    });
}

void LobbyPlayerStateHost::RequestCrashErrorGameResult(int32_t roomId, std::function<void(bool)> onReply) {
    WebManager* web = engine::FindObjectOfType<WebManager>();
    // This request depends on the match operations, not on the progression operations the two
    // requests above test.
    if (!web || !web->GetMatchOperations()) {
        PlayerStateHost::RequestCrashErrorGameResult(roomId, std::move(onReply));
        return;
    }
    web->RequestCrashErrorGameResult(roomId, [onReply = std::move(onReply)](const RSCallBackData& result) {
        if (onReply) {
            onReply(result.success);
        }
    });
}
