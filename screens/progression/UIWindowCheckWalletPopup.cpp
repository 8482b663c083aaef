/*
 * Shows one of two panels, depending on whether the player state says a wallet was made, and opens
 * the configured home and reward pages in the system browser. Refreshing requests the wallet data
 * with DrawUI as the reply, so the panels are chosen again from the player state. The close button
 * and the escape key both end in OnClose, which opens the notice board.
 */
#include "screens/progression/UIWindowCheckWalletPopup.h"

#include <utility>
#include "screens/progression/WindowReply.h"

#include "net/WebManager.h"
#include "screens/progression/SystemBrowser.h"
#include "screens/progression/UIWindowNoticePopup.h"
#include "services/SoundManager.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "ui/UIManager.h"

void UIWindowCheckWalletPopup::SetInfo(std::unique_ptr<IUIInfoData> data) {
    DrawUI();
    UIBaseWindow::SetInfo(std::move(data));
}

void UIWindowCheckWalletPopup::DrawUI() {
    const bool madeWallet = UserManager::Instance().mMadeWallet;
    if (mOnPanel)
        mOnPanel->SetActive(madeWallet);
    if (mOffPanel)
        mOffPanel->SetActive(!madeWallet);
}

void UIWindowCheckWalletPopup::OnClickHome() {
    // Without a loaded configuration there is no address to open, and the tap does nothing.
    if (const std::optional<FEConfiguration>& conf = GameTableManager::Instance().ContentsConf())
        SystemBrowser::Open(conf->mainURL);
}

void UIWindowCheckWalletPopup::OnClickReward() {
    if (const std::optional<FEConfiguration>& conf = GameTableManager::Instance().ContentsConf())
        SystemBrowser::Open(conf->cbtRewardURL);
}

void UIWindowCheckWalletPopup::OnClickRefresh() {
    if (!WebManager::IsInstance())
        return;
    WebManager::Instance()->RequestGetWalletData(WindowReply(*this, &UIWindowCheckWalletPopup::DrawUI));
}

void UIWindowCheckWalletPopup::OnClose() {
    Close();
    if (SoundManager::IsInstance())
        SoundManager::Instance()->PlaySound(kCloseSound, false);
    UIManager::Instance().OpenModalWindow<UIWindowNoticePopup>();
}

bool UIWindowCheckWalletPopup::OnKeyEscapeExcute() {
    // Calling Close alone here would skip the sound and the notice board.
    OnClose();
    return true;
}
