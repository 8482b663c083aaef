// The client's scenes in a real window on a display of the test's own, against the web stand-in: the player
// types the test account into the form, signs in, enters, reaches the lobby and backs out of the quit
// question, all by SDL events at the widgets' places on the screen.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/ClientScenes.h"
#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenMapper.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UICamera.h"
#include "screens/cards/CardScreens.h"
#include "screens/lobby/LobbyScreens.h"
#include "screens/lobby/ShellLoginWindowHost.h"
#include "screens/lobby/UIWindowLobby.h"
#include "screens/lobby/UIWindowLogin.h"
#include "shell/GameConfiguration.h"
#include "shell/GameSceneManager.h"
#include "shell/TutorialManager.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tests/support/WindowFixture.h"
#include "tests/support/net/ContentStandIn.h"
#include "tests/support/net/NodeServer.h"
#include "ui/UIEvent.h"
#include "ui/UIManager.h"
#include "ui/UIWindowDialogCommon.h"

namespace {

using engine::GameObject;
using engine::testing::NodeServer;

// The stand-in's own account; its password is fixture data.
constexpr const char* kTestId = "tester01";
constexpr const char* kTestPassword = "tester01-pass";
constexpr auto kStepDeadline = std::chrono::seconds(30);

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class LobbyWindowTest : public engine::testing::WindowFixture {
protected:
    LobbyWindowTest() { windowOptions = {"lobby window test", 540, 960}; }

    void SetUp() override {
        // The window fixture's engine reads its resources from "data" under the working folder: run from the
        // source tree, with the pictures kept where they would have gone.
        mWorkingFolder = std::filesystem::current_path();
        if (!std::getenv(kOutputVariable)) {
            setenv(kOutputVariable, (mWorkingFolder / "test-output").c_str(), 1);
            mOutputVariableSet = true;
        }
        std::filesystem::current_path(CLIENT_SOURCE_DIR);
        WindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        mServer = NodeServer::Start("web_server.js");
        ASSERT_TRUE(mServer);
        ASSERT_TRUE(mServer->Control(R"({"set":"serverInfo","fields":{"service":")" +
                                     mServer->WebSocketUrl("") + R"("}})"));
        mContent = engine::testing::StartContentStandIn(*mServer);
        setenv(GameConfiguration::kServerInfoUrlVariable, mServer->HttpUrl("/serverinfo").c_str(), 1);
        client::RegisterClientScenes();
        RegisterCardScreens();
        RegisterLobbyScreens();
        engine::SceneManager::LoadSceneAsync(client::kFirstSceneName);
    }

    void TearDown() override {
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
        std::filesystem::current_path(mWorkingFolder);
        if (mOutputVariableSet)
            unsetenv(kOutputVariable);
    }

    // Paced frames until the condition holds, at most the deadline of wall time.
    bool RunUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kStepDeadline;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            RunPacedFrames(1);
        }
        return true;
    }

    // The client's UI camera, routing input: the client's scene set-up does not put the router on it yet.
    engine::Camera& UICamera() {
        GameSceneManager* root = GameSceneManager::FindRoot();
        engine::Transform* found = root ? root->GetTransform().Find("UICamera") : nullptr;
        EXPECT_NE(found, nullptr);
        GameObject& object = found->GetGameObject();
        if (!object.GetComponent<engine::ui::UICamera>())
            object.AddComponent<engine::ui::UICamera>();
        return *object.GetComponent<engine::Camera>();
    }

    // The window pixels a widget covers, by its corners through the UI camera.
    PixelRect RectOf(const engine::ui::Widget& widget) {
        engine::ui::ScreenMapper mapper(UICamera());
        const auto map = mapper.For(widget.GetGameObject().GetTransform());
        const engine::Vector2 half = widget.GetSize() * 0.5f;
        const engine::Vector2 a = map({-half.x, -half.y, 0});
        const engine::Vector2 b = map({half.x, half.y, 0});
        return {static_cast<int>(std::floor(std::min(a.x, b.x))),
                static_cast<int>(std::floor(std::min(a.y, b.y))),
                static_cast<int>(std::ceil(std::max(a.x, b.x))),
                static_cast<int>(std::ceil(std::max(a.y, b.y)))};
    }

    GameObject& Part(UIBaseWindow& window, const char* path) {
        engine::Transform* found = window.GetGameObject().GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->GetGameObject();
    }

    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    void Click(GameObject& object) {
        const PixelRect rect = RectOf(*object.GetComponentInChildren<engine::ui::Widget>());
        const int x = (rect.left + rect.right) / 2;
        const int y = (rect.top + rect.bottom) / 2;
        SDL_Event move{};
        move.type = SDL_MOUSEMOTION;
        move.motion.x = x;
        move.motion.y = y;
        Push(move);
        RunPacedFrames(2);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event button{};
            button.type = type;
            button.button.button = SDL_BUTTON_LEFT;
            button.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            button.button.x = x;
            button.button.y = y;
            Push(button);
            RunPacedFrames(2);
        }
    }

    void Type(const std::string& text) {
        SDL_Event typed{};
        typed.type = SDL_TEXTINPUT;
        text.copy(typed.text.text, sizeof(typed.text.text) - 1);
        Push(typed);
        RunPacedFrames(2);
    }

    void PressEscape() {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_ESCAPE;
        Push(key);
        RunPacedFrames(1);
        key.type = SDL_KEYUP;
        Push(key);
        RunPacedFrames(2);
    }

    // Pixels of the picture inside the label's box that differ from the box's edge colour: its glyphs.
    static int GlyphPixels(const engine::Texture& picture, const PixelRect& box) {
        const engine::Color edge = picture.GetPixel(std::max(box.left - 2, 0), std::max(box.top - 2, 0));
        int pixels = 0;
        for (int y = std::max(box.top, 0); y < std::min(box.bottom, picture.GetHeight()); ++y)
            for (int x = std::max(box.left, 0); x < std::min(box.right, picture.GetWidth()); ++x) {
                const engine::Color c = picture.GetPixel(x, y);
                pixels += std::fabs(c.r - edge.r) + std::fabs(c.g - edge.g) + std::fabs(c.b - edge.b) > 0.3f;
            }
        return pixels;
    }

    int GlyphPixels(const engine::Texture& picture, engine::ui::Label& label) {
        return GlyphPixels(picture, RectOf(label));
    }

    // The last lines of the log, for a failure's message.
    std::string LogTail() {
        std::string tail;
        const auto& entries = Log().Entries();
        for (std::size_t i = entries.size() > 15 ? entries.size() - 15 : 0; i < entries.size(); ++i)
            tail += "\n  " + entries[i].message;
        if (UIManager::IsInstance())
            for (const engine::Ref<UIBaseWindow>& shown : UIManager::Instance().GetBands().TopDown())
                if (const UIBaseWindow* window = shown.Get())
                    tail += "\n  shown: " + window->GetWindowClass();
        return tail;
    }

    static constexpr const char* kOutputVariable = "CLIENT_TEST_OUTPUT_DIR";
    std::filesystem::path mWorkingFolder;
    bool mOutputVariableSet = false;
    std::unique_ptr<NodeServer> mServer;
    std::unique_ptr<NodeServer> mContent;
};

TEST_F(LobbyWindowTest, ThePlayerSignsInByTheFormReachesTheLobbyAndStaysThere) {
    UIManager* ui = nullptr;
    UIWindowLogin* login = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        login = dynamic_cast<UIWindowLogin*>(
            UIManager::IsInstance() ? UIManager::Instance().FindUIWindow(UIWindowLogin::kWindowName, true)
                                    : nullptr);
        return login != nullptr;
    })) << "the sign-in form never showed"
        << LogTail();
    ui = &UIManager::Instance();
    RunPacedFrames(5);

    auto& idField = *Part(*login, "LoginPanel/InputID").GetComponent<engine::ui::TextInput>();
    auto& passwordField = *Part(*login, "LoginPanel/InputPassword").GetComponent<engine::ui::TextInput>();
    Click(idField.GetGameObject());
    Type(kTestId);
    Click(passwordField.GetGameObject());
    Type(kTestPassword);
    EXPECT_EQ(idField.GetValue(), kTestId);
    EXPECT_EQ(passwordField.GetLabel()->GetText(), std::string(std::strlen(kTestPassword), '*'));

    const auto loginPicture = ReadBack("login");
    ASSERT_TRUE(loginPicture);
    EXPECT_GT(GlyphPixels(*loginPicture, *idField.GetLabel()), 30) << "the id typed shows";
    EXPECT_GT(GlyphPixels(*loginPicture, *passwordField.GetLabel()), 30) << "the stars show";
    // Of every label on the screen only the password field's shows stars, and none shows the password.
    for (SortingLayerType layer : kSortingLayers) {
        const GameObject* parent = ui->GetLayerParent(layer);
        if (!parent)
            continue;
        for (const engine::ui::Label* label : parent->GetComponentsInChildren<engine::ui::Label>()) {
            if (label == passwordField.GetLabel())
                continue;
            EXPECT_EQ(label->GetText().find('*'), std::string::npos) << label->GetGameObject().GetName();
            EXPECT_EQ(label->GetText().find(kTestPassword), std::string::npos)
                << label->GetGameObject().GetName();
        }
    }

    Click(Part(*login, "LoginPanel/SignIn"));
    ASSERT_TRUE(RunUntil([&] { return login->IsSuccessLogin(); }))
        << "the sign-in did not succeed" << LogTail();
    Click(Part(*login, "Enter"));
    GameSceneManager* root = GameSceneManager::FindRoot();
    ASSERT_NE(root, nullptr);
    UIWindowLobby* lobby = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        lobby = dynamic_cast<UIWindowLobby*>(ui->FindUIWindow(UIWindowLobby::kWindowName, true));
        return lobby && root->GetCurSceneType() == GameSceneType::LobbyScene && !root->IsChangingScene() &&
               !root->GetCurScene()->IsLoading();
    })) << "the lobby never showed"
        << LogTail();
    // The lobby's popups of the day come up over it: the player closes each by its close button.
    const auto topmost = [&] {
        const auto shown = ui->GetBands().TopDown();
        return shown.empty() ? nullptr : shown.front().Get();
    };
    RunPacedFrames(120);
    for (int popups = 0; popups < 3 && topmost() && topmost() != lobby; ++popups) {
        UIBaseWindow* popup = topmost();
        SCOPED_TRACE(popup->GetWindowClass());
        Click(Part(*popup, "Close"));
        RunPacedFrames(10);
    }
    ASSERT_EQ(topmost(), lobby) << LogTail();
    const auto lobbyPicture = ReadBack("lobby");
    ASSERT_TRUE(lobbyPicture);
    auto& userName = *Part(*lobby, "UserName").GetComponent<engine::ui::Label>();
    EXPECT_FALSE(userName.GetText().empty());
    EXPECT_GT(GlyphPixels(*lobbyPicture, userName), 30) << "the player's name shows";

    PressEscape();
    UIWindowDialogCommon* quit = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        quit = dynamic_cast<UIWindowDialogCommon*>(ui->FindUIWindow(UIWindowDialogCommon::kWindowName, true));
        return quit != nullptr;
    })) << "Escape did not ask whether to quit"
        << LogTail();
    RunPacedFrames(5);
    const auto quitPicture = ReadBack("quit");
    ASSERT_TRUE(quitPicture);
    auto& question = *Part(*quit, "Description").GetComponent<engine::ui::Label>();
    EXPECT_GT(GlyphPixels(*quitPicture, question), 30) << "the question shows";

    Click(Part(*quit, "Buttons/Button1"));
    RunPacedFrames(30);
    EXPECT_EQ(ui->FindUIWindow(UIWindowDialogCommon::kWindowName, true), nullptr)
        << "the quit question stays";
    EXPECT_TRUE(lobby->GetGameObject().IsActiveInHierarchy());
    EXPECT_FALSE(engine::Application::IsQuitting());
    EXPECT_EQ(root->GetCurSceneType(), GameSceneType::LobbyScene);
    for (const engine::LogEntry& entry : Log().Entries())
        EXPECT_NE(entry.type, engine::LogType::Error) << entry.message;
    EXPECT_FALSE(Log().Contains(kTestPassword));
}

}  // namespace
