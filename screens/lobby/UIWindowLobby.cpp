#include "screens/lobby/UIWindowLobby.h"

#include "shell/UserManager.h"
#include "ui/UIManager.h"

void UIWindowLobby::SetHeadLabels(engine::ui::Label* userName, engine::ui::Label* tierPoint) {
    mUserNameText = userName;
    mTierPointText = tierPoint;
}

void UIWindowLobby::DrawHeadUI() {
    const UserManager& user = UserManager::Instance();
    if (engine::ui::Label* name = mUserNameText.Get())
        name->SetText(user.mUserData.mInfo.mName);
    if (engine::ui::Label* tierPoint = mTierPointText.Get())
        tierPoint->SetText(std::to_string(user.GetArenaPoint(false)));
}

void UIWindowLobby::DrawBadge() {}

bool UIWindowLobby::OnKeyEscapeExcute() {
    UIManager::CallApplicationQuitDialog(nullptr);
    return true;
}

void UIWindowLobby::SetInfo(std::unique_ptr<IUIInfoData> record) {
    UIBaseWindow::SetInfo(std::move(record));
    DrawHeadUI();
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
