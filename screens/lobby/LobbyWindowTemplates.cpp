#include "screens/lobby/LobbyWindowTemplates.h"

#include <iterator>
#include <string>

#include "engine/core/Resources.h"
#include "screens/lobby/UIWindowBattleLog.h"
#include "screens/lobby/UIWindowCheckWalletPopup.h"
#include "screens/lobby/UIWindowLobby.h"
#include "screens/lobby/UIWindowLogin.h"
#include "screens/lobby/UIWindowNoticePopup.h"
#include "screens/lobby/UIWindowProfile.h"
#include "tables/GameTableManager.h"
#include "ui/UIWindowTemplate.h"

namespace {

using namespace UIWindowTemplate;

constexpr const char* kFeatureButtons[] = {"Battle",      "Deck",     "Upgrade", "Library", "DailyQuest",
                                           "Achievement", "CardPack", "Profile", "Ranking"};

// Over the button's caption.

void BuildLogin(engine::GameObject& root) {
    using engine::ui::TextInput;
    auto& window = AddWindow<UIWindowLogin>(root, SortingLayerType::Default);
    AddSprite(root, "BG", "login_bg", {1080, 1920});
    AddFrame(root, "Sign in", nullptr, {900, 900});  // nowhere to go back to from here
    TextInput& id = AddTextInput(root, "InputID", GameTableManager::GetText(UIWindowLogin::kEmptyIdTextId),
                                 TextInput::InputType::Standard, {0, 180});
    TextInput& password =
        AddTextInput(root, "InputPassword", GameTableManager::GetText(UIWindowLogin::kEmptyPasswordTextId),
                     TextInput::InputType::Password, {0, 40});
    id.SetSelectOnTab(&password.GetGameObject());
    password.GetOnSubmit().push_back([&window] { window.OnAccountLoginClick(); });
    window.SetInputs(&id, &password);
    engine::ui::Label* label = nullptr;
    AddButton(root, "SignIn", &label, {0, -120}).GetOnClick().push_back([&window] {
        window.OnAccountLoginClick();
    });
    label->SetText("Sign in");
    AddButton(root, "Enter", &label, {0, -260}).GetOnClick().push_back([&window] {
        window.OnClickEnterLogin();
    });
    label->SetText("Enter");
}

void BuildLobby(engine::GameObject& root) {
    auto& window = AddWindow<UIWindowLobby>(root, SortingLayerType::Default);
    AddSprite(root, "Frame", "lobby_frame", {1080, 1920});
    window.SetHeadLabels(&AddLabel(root, "UserName", {}, {-200, 820}),
                         &AddLabel(root, "TierPoint", {}, {260, 820}));
    engine::GameObject& menu = AddChild(root, "Menu");
    // Three columns of feature buttons, inert until their screens exist.
    constexpr int kColumns = 3;
    for (int index = 0; index < static_cast<int>(std::size(kFeatureButtons)); ++index) {
        const float x = static_cast<float>(index % kColumns - 1) * 340;
        const float y = 300 - static_cast<float>(index / kColumns) * 160;
        AddButton(menu, kFeatureButtons[index], nullptr, {x, y});
    }
}

template <class Window>
void BuildLeast(engine::GameObject& root) {
    auto& window = AddWindow<Window>(root, SortingLayerType::Default);
    AddFrame(root, Window::kWindowName, [&window] { window.Close(); });
}

}  // namespace

void RegisterLobbyWindowTemplates() {
    using engine::Resources;
    Resources::RegisterTemplate(UIWindowLogin::kTemplatePath, &BuildLogin);
    Resources::RegisterTemplate(UIWindowLobby::kTemplatePath, &BuildLobby);
    Resources::RegisterTemplate(UIWindowProfile::kTemplatePath, &BuildLeast<UIWindowProfile>);
    Resources::RegisterTemplate(UIWindowBattleLog::kTemplatePath, &BuildLeast<UIWindowBattleLog>);
    Resources::RegisterTemplate(UIWindowNoticePopup::kTemplatePath, &BuildLeast<UIWindowNoticePopup>);
    Resources::RegisterTemplate(UIWindowCheckWalletPopup::kTemplatePath,
                                &BuildLeast<UIWindowCheckWalletPopup>);
}
