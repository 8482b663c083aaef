/*
 * Builds the sign-in window and registers the templates of the login, lobby and settings windows.
 * The window component is added first, since the click handlers capture it by reference. The
 * helpers then fill one shared parts record, which is handed to the window at the very end.
 * Registration passes on builder functions, so captions are looked up when a builder runs, not
 * when it is registered.
 */
#include "screens/lobby/LobbyWindowTemplates.h"

#include <string>

#include "engine/core/BoxCollider2D.h"
#include "engine/core/Resources.h"
#include "engine/ui/TextureSprite.h"
#include "engine/ui/Toggle.h"
#include "screens/lobby/LobbyTemplateParts.h"
#include "screens/lobby/UIWindowLobby.h"
#include "screens/lobby/UIWindowLogin.h"
#include "screens/lobby/UIWindowSettingPopup.h"
#include "tables/GameTableManager.h"
#include "ui/UIWindowTemplate.h"

namespace {

using namespace UIWindowTemplate;
using namespace LobbyTemplateParts;

// Caption texts of the sign-in form; the form shows before the content tables arrive.
enum LoginText : int32_t {
    // The entries below count up from this id, so their order must match the text table:
    // kEnterText is 100001121 and kSoundText is 100001125. Inserting an entry in the middle shifts
    // all that follow.
    kSignInText = 100001120,
    kEnterText,
    kRememberIdText,
    kJoinText,
    kForgotPasswordText,
    kSoundText,
};

void BuildLoginForm(engine::GameObject& panel, UIWindowLogin& window, UIWindowLogin::Parts& parts) {
    using engine::ui::TextInput;
    TextInput& id = AddTextInput(panel, "InputID", GameTableManager::GetText(UIWindowLogin::kEmptyIdTextId),
                                 TextInput::InputType::Standard, {0, 180});
    // This field is 600 wide and moved 60 to the left to leave room for the reveal button at x
    // 300.
    TextInput& password =
        AddTextInput(panel, "InputPassword", GameTableManager::GetText(UIWindowLogin::kEmptyPasswordTextId),
                     TextInput::InputType::Password, {-60, 40}, {600, kInputSize.y});
    id.SetSelectOnTab(&password.GetGameObject());
    // Submitting from the password field takes the same path as the sign-in button below.
    password.GetOnSubmit().push_back([&window] { window.OnAccountLoginClick(); });
    window.SetInputs(&id, &password);

    engine::ui::Button& reveal = AddButton(panel, "RevealPassword", nullptr, {300, 40}, {96, 96});
    // The icon stands in for a caption, so the button's label is hidden.
    reveal.GetGameObject().GetTransform().Find("Label")->GetGameObject().SetActive(false);
    parts.revealIcon =
        &AddSprite(reveal.GetGameObject(), "Icon", UIWindowLogin::kPasswordHiddenIcon, {56, 56});
    // The window receives this sprite among its parts, which lets it change the icon when the
    // password is revealed or hidden again.
    parts.revealIcon->SetDepth(4);
    reveal.GetOnClick().push_back([&window] { window.OnClickViewPassword(); });

    engine::GameObject& remember = AddChild(panel, "RememberID", {-180, -80});
    // The collider sits on the parent of the box, check mark and caption, so they take a press as
    // one control.
    remember.AddComponent<engine::BoxCollider2D>().SetSize({320, 72});
    AddSprite(remember, "Box", "input", {56, 56}, {-130, 0});
    auto& check = AddSprite(remember, "Check", "check", {36, 36}, {-130, 0});
    check.SetDepth(4);
    AddLabel(remember, "Label", GameTableManager::GetText(kRememberIdText), {40, 0});
    auto& toggle = remember.AddComponent<engine::ui::Toggle>();
    // The toggle drives the check mark alone; the box behind it stays visible in both states.
    toggle.SetActiveSprite(&check);
    toggle.GetOnChange().push_back([&window] { window.ChangeToggleRemember(); });
    parts.mUIToggle = &toggle;

    AddTextButton(panel, "SignIn", kSignInText, {0, -200}, [&window] { window.OnAccountLoginClick(); });
    AddTextButton(panel, "Join", kJoinText, {-200, -330}, [&window] { window.OnClickJoin(); }, {360, 80});
    AddTextButton(panel, "FindPassword", kForgotPasswordText, {200, -330},
                  [&window] { window.OnClickFindPassword(); }, {360, 80});
}

// The intro movie over the background, once its first picture is there.
void AddIntro(engine::GameObject& root, UIWindowLogin::Parts& parts) {
    auto& player = AddChild(root, "Intro").AddComponent<engine::VideoPlayer>();
    auto& picture = AddChild(root, "IntroPicture").AddComponent<engine::ui::TextureSprite>();
    picture.SetSize({1080, 1920});
    picture.SetDepth(1);  // over the background
    // The picture stays hidden until the player reports that it is prepared, because before that
    // it has no texture to show. The handler below sets the texture first and then activates the
    // object, so an empty picture never appears.
    picture.GetGameObject().SetActive(false);
    player.prepareCompleted = [&picture](engine::VideoPlayer& prepared) {
        picture.SetTexture(prepared.GetTexture());
        picture.GetGameObject().SetActive(true);
    };
    parts.intro = &player;
}

void BuildLogin(engine::GameObject& root) {
    auto& window = AddWindow<UIWindowLogin>(root, SortingLayerType::Default);
    AddSprite(root, "BG", "login_bg", {1080, 1920});
    UIWindowLogin::Parts parts;
    AddIntro(root, parts);
    AddFrame(root, GameTableManager::GetText(kSignInText), nullptr, {900, 1000});  // nowhere to go back to

    engine::GameObject& panel = AddChild(root, "LoginPanel");
    BuildLoginForm(panel, window, parts);
    parts.mLoginPanel = &panel;
    // The enter button hangs from the root, not from the login panel, so the window can show or
    // hide the two separately.
    parts.mEnterTouchBtn = &AddTextButton(root, "Enter", kEnterText, {0, -200}, [&window] {
                                window.OnClickEnterLogin();
                            }).GetGameObject();

    const UIOnOff sound =
        AddChoice(root, "IntroVolume", kSoundText, {380, 880},
                  [&window](const engine::GameObject&) { window.OnClickIntroVolume(); }, {240, 88});
    parts.mIntroVolumeBtn = sound;
    parts.mVersionLabel = &AddLabel(root, "Version", {}, {0, -900});
    // This must come after the last part is filled in, since the record is moved away here.
    window.SetParts(std::move(parts));
}

}  // namespace

void RegisterLobbyWindowTemplates() {
    using engine::Resources;
    Resources::RegisterTemplate(UIWindowLogin::kTemplatePath, &BuildLogin);
    Resources::RegisterTemplate(UIWindowLobby::kTemplatePath, &BuildLobbyWindow);
    Resources::RegisterTemplate(UIWindowSettingPopup::kTemplatePath, &BuildSettingPopup);
}
