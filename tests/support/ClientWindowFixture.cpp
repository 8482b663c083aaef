#include "tests/support/ClientWindowFixture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/ClientScenes.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScreenMapper.h"
#include "engine/ui/UICamera.h"
#include "screens/cards/CardScreens.h"
#include "screens/lobby/LobbyScreens.h"
#include "screens/lobby/ShellLoginWindowHost.h"
#include "screens/lobby/UIWindowLobby.h"
#include "screens/lobby/UIWindowLogin.h"
#include "screens/progression/ProgressionScreens.h"
#include "shell/GameConfiguration.h"
#include "shell/GameSceneManager.h"
#include "shell/TutorialManager.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tests/support/SdlEvents.h"
#include "tests/support/net/ContentStandIn.h"
#include "ui/UIEvent.h"
#include "ui/UIManager.h"

namespace engine::testing {

// The resources an installed client reads: the packaged content, with the server's texts.
ClientWindowFixture::ClientWindowFixture() {
    windowOptions = {"client window test", 540, 960};
    resourcesDir = CLIENT_BUILT_DATA_DIR;
}

void ClientWindowFixture::SetUp() {
    WindowFixture::SetUp();
    if (HasFatalFailure())
        return;
    StartStandIns();
    if (HasFatalFailure())
        return;
    setenv(GameConfiguration::kServerInfoUrlVariable, mServerInfoUrl.c_str(), 1);
    client::RegisterClientScenes();
    RegisterCardScreens();
    RegisterProgressionScreens();
    RegisterLobbyScreens();
    SceneManager::LoadSceneAsync(client::kFirstSceneName);
}

void ClientWindowFixture::StartStandIns() {
    mServer = NodeServer::Start("web_server.js");
    ASSERT_TRUE(mServer);
    ASSERT_TRUE(mServer->Control(R"({"set":"serverInfo","fields":{"service":")" + mServer->WebSocketUrl("") +
                                 R"("}})"));
    mContent = StartContentStandIn(*mServer);
    mServerInfoUrl = mServer->HttpUrl("/serverinfo");
}

void ClientWindowFixture::TearDown() {
    WindowFixture::TearDown();
    unsetenv(GameConfiguration::kServerInfoUrlVariable);
    ShellLoginWindowHost::DestroyInstanceForTests();
    TutorialManager::DestroyInstanceForTests();
    UserManager::DestroyInstanceForTests();
    UIManager::DestroyInstanceForTests();
    GameTableManager::DestroyInstanceForTests();
    UIEvent::ResetForTests();
    mServer.reset();
    mContent.reset();
}

bool ClientWindowFixture::RunUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kStepDeadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        RunPacedFrames(1);
    }
    return true;
}

Camera& ClientWindowFixture::UICamera() {
    GameSceneManager* root = GameSceneManager::FindRoot();
    Transform* found = root ? root->GetTransform().Find("UICamera") : nullptr;
    EXPECT_NE(found, nullptr);
    GameObject& object = found->GetGameObject();
    if (!object.GetComponent<ui::UICamera>())
        object.AddComponent<ui::UICamera>();
    return *object.GetComponent<Camera>();
}

PixelRect ClientWindowFixture::RectOf(const ui::Widget& widget) {
    ui::ScreenMapper mapper(UICamera());
    const auto map = mapper.For(widget.GetGameObject().GetTransform());
    const Vector2 half = widget.GetSize() * 0.5f;
    const Vector2 a = map({-half.x, -half.y, 0});
    const Vector2 b = map({half.x, half.y, 0});
    return {static_cast<int>(std::floor(std::min(a.x, b.x))),
            static_cast<int>(std::floor(std::min(a.y, b.y))), static_cast<int>(std::ceil(std::max(a.x, b.x))),
            static_cast<int>(std::ceil(std::max(a.y, b.y)))};
}

GameObject& ClientWindowFixture::Part(UIBaseWindow& window, const char* path) {
    Transform* found = window.GetGameObject().GetTransform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found->GetGameObject();
}

void ClientWindowFixture::Click(GameObject& object) {
    Press(object);
    Release(object);
}

void ClientWindowFixture::Press(GameObject& object) {
    const auto [x, y] = CentreOf(object);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = x;
    move.motion.y = y;
    PushSdlEvent(move);
    RunPacedFrames(2);
    PushButton(SDL_MOUSEBUTTONDOWN, x, y);
}

void ClientWindowFixture::Release(GameObject& object) {
    const auto [x, y] = CentreOf(object);
    PushButton(SDL_MOUSEBUTTONUP, x, y);
}

std::pair<int, int> ClientWindowFixture::CentreOf(GameObject& object) {
    const PixelRect rect = RectOf(*object.GetComponentInChildren<ui::Widget>());
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void ClientWindowFixture::PushButton(std::uint32_t type, int x, int y) {
    PushMouseButton(type, {x, y});
    RunPacedFrames(2);
}

void ClientWindowFixture::Type(const std::string& text) {
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    text.copy(typed.text.text, sizeof(typed.text.text) - 1);
    PushSdlEvent(typed);
    RunPacedFrames(2);
}

void ClientWindowFixture::PressEscape() {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    PushSdlEvent(key);
    RunPacedFrames(1);
    key.type = SDL_KEYUP;
    PushSdlEvent(key);
    RunPacedFrames(2);
}

int ClientWindowFixture::GlyphPixels(const Texture& picture, const PixelRect& box) {
    const Color edge = picture.GetPixel(std::max(box.left - 2, 0), std::max(box.top - 2, 0));
    int pixels = 0;
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, picture.GetHeight()); ++y)
        for (int x = std::max(box.left, 0); x < std::min(box.right, picture.GetWidth()); ++x) {
            const Color c = picture.GetPixel(x, y);
            pixels += std::fabs(c.r - edge.r) + std::fabs(c.g - edge.g) + std::fabs(c.b - edge.b) > 0.3f;
        }
    return pixels;
}

int ClientWindowFixture::GlyphPixels(const Texture& picture, ui::Label& label) {
    return GlyphPixels(picture, RectOf(label));
}

UIWindowLogin* ClientWindowFixture::WaitForLoginForm() {
    UIWindowLogin* login = nullptr;
    RunUntil([&] {
        login = dynamic_cast<UIWindowLogin*>(
            UIManager::IsInstance() ? UIManager::Instance().FindUIWindow(UIWindowLogin::kWindowName, true)
                                    : nullptr);
        return login != nullptr;
    });
    if (login)
        RunPacedFrames(5);
    return login;
}

void ClientWindowFixture::FillSignInForm(UIWindowLogin& login) {
    Click(Part(login, "LoginPanel/InputID"));
    Type(kTestId);
    Click(Part(login, "LoginPanel/InputPassword"));
    Type(kTestPassword);
}

bool ClientWindowFixture::SignInAndEnter(UIWindowLogin& login) {
    Click(Part(login, "LoginPanel/SignIn"));
    if (!RunUntil([&] { return login.IsSuccessLogin(); }))
        return false;
    Click(Part(login, "Enter"));
    return true;
}

UIBaseWindow* ClientWindowFixture::Topmost() {
    const auto shown = UIManager::Instance().GetBands().TopDown();
    return shown.empty() ? nullptr : shown.front().Get();
}

UIWindowLobby* ClientWindowFixture::WaitForLobby() {
    GameSceneManager* root = GameSceneManager::FindRoot();
    UIWindowLobby* lobby = nullptr;
    const bool reached = root && RunUntil([&] {
                             lobby = dynamic_cast<UIWindowLobby*>(
                                 UIManager::Instance().FindUIWindow(UIWindowLobby::kWindowName, true));
                             return lobby && root->GetCurSceneType() == GameSceneType::LobbyScene &&
                                    !root->IsChangingScene() && !root->GetCurScene()->IsLoading();
                         });
    if (!reached)
        return nullptr;
    RunPacedFrames(120);
    for (int popups = 0; popups < 3 && Topmost() && Topmost() != lobby; ++popups) {
        Click(Part(*Topmost(), "Close"));
        RunPacedFrames(10);
    }
    return lobby;
}

std::string ClientWindowFixture::LogTail() {
    std::string tail;
    const auto& entries = Log().Entries();
    for (std::size_t i = entries.size() > 15 ? entries.size() - 15 : 0; i < entries.size(); ++i)
        tail += "\n  " + entries[i].message;
    if (UIManager::IsInstance())
        for (const Ref<UIBaseWindow>& shown : UIManager::Instance().GetBands().TopDown())
            if (const UIBaseWindow* window = shown.Get())
                tail += "\n  shown: " + window->GetWindowClass();
    return tail;
}

}  // namespace engine::testing
