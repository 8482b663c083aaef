#include "screens/lobby/UIWindowLobby.h"

#include "shell/UserManager.h"

void UIWindowLobby::OnOpen() {
    UserManager& user = UserManager::Instance();
    user.CheckSendPacketBadgeRefresh();
    if (!user.IsCrashErrorPVPGame()) {
        StartCoroutine(ShowBoardLater());
    }
}

engine::Routine UIWindowLobby::ShowBoardLater() {
    co_await engine::WaitForSeconds{kBoardDelaySeconds};
    UserManager::Instance().AutoShowBoardUI();
}
