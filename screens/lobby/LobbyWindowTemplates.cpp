#include "screens/lobby/LobbyWindowTemplates.h"

#include <string>

#include "engine/core/Resources.h"
#include "screens/lobby/UIWindowBattleLog.h"
#include "screens/lobby/UIWindowCheckWalletPopup.h"
#include "screens/lobby/UIWindowLobby.h"
#include "screens/lobby/UIWindowLogin.h"
#include "screens/lobby/UIWindowNoticePopup.h"
#include "screens/lobby/UIWindowProfile.h"
#include "screens/lobby/UIWindowReady.h"
#include "tables/GameTableManager.h"
#include "ui/UIWindowTemplate.h"

namespace {

using namespace UIWindowTemplate;

constexpr const char* kFeatureButtons[] = {"Battle",      "Deck",     "Upgrade", "Library", "DailyQuest",
                                           "Achievement", "CardPack", "Profile", "Ranking"};

void BuildLogin(engine::GameObject& root) {
    auto& window = AddWindow<UIWindowLogin>(root, SortingLayerType::Default);
    AddSprite(root, "BG", "login_bg", {1080, 1920});
    AddLabel(root, "InputID", GameTableManager::GetText(UIWindowLogin::kEmptyIdTextId));
    AddLabel(root, "InputPassword", GameTableManager::GetText(UIWindowLogin::kEmptyPasswordTextId));
    AddButton(root, "SignIn").GetOnClick().push_back([&window] { window.OnAccountLoginClick(); });
    AddButton(root, "Enter").GetOnClick().push_back([&window] { window.OnClickEnterLogin(); });
}

void BuildLobby(engine::GameObject& root) {
    auto& window = AddWindow<UIWindowLobby>(root, SortingLayerType::Default);
    AddSprite(root, "Frame", "lobby_frame", {1080, 1920});
    window.SetHeadLabels(&AddLabel(root, "UserName"), &AddLabel(root, "TierPoint"));
    engine::GameObject& menu = AddChild(root, "Menu");
    for (const char* feature : kFeatureButtons)
        AddButton(menu, feature);  // inert until their screens exist
}

template <class Window>
void BuildLeast(engine::GameObject& root) {
    auto& window = AddWindow<Window>(root, SortingLayerType::Default);
    AddSprite(root, "Frame", "frame", {1000, 1600});
    AddLabel(root, "Title", Window::kWindowName);
    AddButton(root, "Close").GetOnClick().push_back([&window] { window.Close(); });
}

}  // namespace

void RegisterLobbyWindowTemplates() {
    using engine::Resources;
    Resources::RegisterTemplate(UIWindowLogin::kTemplatePath, &BuildLogin);
    Resources::RegisterTemplate(UIWindowLobby::kTemplatePath, &BuildLobby);
    Resources::RegisterTemplate(UIWindowReady::kTemplatePath, &BuildLeast<UIWindowReady>);
    Resources::RegisterTemplate(UIWindowProfile::kTemplatePath, &BuildLeast<UIWindowProfile>);
    Resources::RegisterTemplate(UIWindowBattleLog::kTemplatePath, &BuildLeast<UIWindowBattleLog>);
    Resources::RegisterTemplate(UIWindowNoticePopup::kTemplatePath, &BuildLeast<UIWindowNoticePopup>);
    Resources::RegisterTemplate(UIWindowCheckWalletPopup::kTemplatePath,
                                &BuildLeast<UIWindowCheckWalletPopup>);
}
