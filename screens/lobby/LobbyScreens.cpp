/*
 * Sets up the lobby in one pass: window templates, the network view, the player state host and the
 * background templates. The network view reaches the network client only if that client already
 * exists when this runs.
 */
#include "screens/lobby/LobbyScreens.h"

#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "screens/lobby/BattleEntryWindowTemplates.h"
#include "screens/lobby/LobbyPlayerStateHost.h"
#include "screens/lobby/LobbyWindowTemplates.h"
#include "screens/lobby/ScreensGameNetworkView.h"
#include "screens/lobby/UILobby_BG.h"
#include "shell/UserManager.h"

void RegisterLobbyScreens() {
    RegisterLobbyWindowTemplates();
    RegisterBattleEntryWindowTemplates();
    ScreensGameNetworkView::Install();
    UserManager::Instance().SetHost(std::make_unique<LobbyPlayerStateHost>());
    engine::Resources::RegisterTemplate(std::string(UILobby_BG::kTemplatePath), &UILobby_BG::BuildTemplate);
    // This builder adds nothing to its object, but the path still gets a template.
    engine::Resources::RegisterTemplate(std::string(UILobby_BG::kCardModelTemplatePath),
                                        [](engine::GameObject&) {});
}
