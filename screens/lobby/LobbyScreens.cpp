#include "screens/lobby/LobbyScreens.h"

#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "screens/lobby/LobbyPlayerStateHost.h"
#include "screens/lobby/UILobby_BG.h"
#include "screens/lobby/UIWindowBattleLog.h"
#include "screens/lobby/UIWindowCheckWalletPopup.h"
#include "screens/lobby/UIWindowLobby.h"
#include "screens/lobby/UIWindowLogin.h"
#include "screens/lobby/UIWindowNoticePopup.h"
#include "screens/lobby/UIWindowProfile.h"
#include "screens/lobby/UIWindowReady.h"
#include "shell/UserManager.h"
#include "ui/UIManager.h"

void RegisterLobbyScreens() {
    UIManager& windows = UIManager::Instance();
    windows.RegisterWindowClass<UIWindowLogin>();
    windows.RegisterWindowClass<UIWindowLobby>();
    windows.RegisterWindowClass<UIWindowReady>();
    windows.RegisterWindowClass<UIWindowProfile>();
    windows.RegisterWindowClass<UIWindowBattleLog>();
    windows.RegisterWindowClass<UIWindowNoticePopup>();
    windows.RegisterWindowClass<UIWindowCheckWalletPopup>();
    UserManager::Instance().SetHost(std::make_unique<LobbyPlayerStateHost>());
    engine::Resources::RegisterTemplate(std::string(UILobby_BG::kTemplatePath), &UILobby_BG::BuildTemplate);
}
