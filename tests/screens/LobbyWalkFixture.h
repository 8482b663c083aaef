#pragma once

// The whole client, headless, against the web and content stand-ins: start-up, sign-in and patch on the way
// to the lobby, for the screens' tests that start from a signed-in player.
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ClientScenes.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "screens/cards/CardScreens.h"
#include "screens/lobby/LobbyScreens.h"
#include "screens/lobby/ShellLoginWindowHost.h"
#include "screens/lobby/UIWindowLobby.h"
#include "screens/progression/ProgressionScreens.h"
#include "shell/GameConfiguration.h"
#include "shell/GameSceneManager.h"
#include "shell/TutorialManager.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/net/ContentStandIn.h"
#include "tests/support/net/NodeServer.h"
#include "ui/UIManager.h"

namespace engine::testing {

class LobbyWalkFixture : public EngineFixture {
protected:
    static constexpr auto kWalkDeadline = std::chrono::seconds(30);

    void SetUp() override {
        EngineFixture::SetUp();
        mServer = NodeServer::Start("web_server.js");
        // The fixture names the service by host alone; the socket needs the stand-in's port with it.
        ASSERT_TRUE(mServer->Control(R"({"set":"serverInfo","fields":{"service":")" +
                                     mServer->WebSocketUrl("") + R"("}})"));
        mContent = StartContentStandIn(*mServer);
        setenv(GameConfiguration::kServerInfoUrlVariable, mServer->HttpUrl("/serverinfo").c_str(), 1);

        for (const char* scene : {"LoginScene", "LobbyScene", "StageScene"}) {
            SceneManager::RegisterScene(scene, [] {});
        }
        RegisterCardScreens();
        RegisterProgressionScreens();
        RegisterLobbyScreens();
    }

    void TearDown() override {
        EngineFixture::TearDown();
        unsetenv(GameConfiguration::kServerInfoUrlVariable);
        ShellLoginWindowHost::DestroyInstanceForTests();
        TutorialManager::DestroyInstanceForTests();
        UserManager::DestroyInstanceForTests();
        UIManager::DestroyInstanceForTests();
        GameTableManager::DestroyInstanceForTests();
        mServer.reset();
        mContent.reset();
    }

    // Starts the client with an unattended sign-in; its scene root.
    GameSceneManager& StartClient(std::string id, std::string password) {
        ShellLoginWindowHost::Instance().SetUnattendedSignIn(
            LoginWindowHost::Credentials{std::move(id), std::move(password)});
        return GameObject::Create("GameSceneManager").AddComponent<GameSceneManager>();
    }

    // Starts the client from its first scene, whose UI camera routes the pointer, with an unattended sign-in;
    // its scene root. A suite that presses by the pointer registers the client's scenes in its set-up.
    GameSceneManager* StartClientScenes(std::string id, std::string password) {
        ShellLoginWindowHost::Instance().SetUnattendedSignIn(
            LoginWindowHost::Credentials{std::move(id), std::move(password)});
        SceneManager::LoadSceneAsync(client::kFirstSceneName);
        StepFrames(2);
        return GameSceneManager::FindRoot();
    }

    // A press and release through the input, at the point the UI camera draws the object.
    void ClickOn(const GameObject& object) {
        const Transform* camera = GameSceneManager::FindRoot()->GetTransform().Find("UICamera");
        ASSERT_NE(camera, nullptr) << "the client's scenes are not registered";
        const Vector3 at = camera->GetGameObject().GetComponent<Camera>()->WorldToScreenPoint(
            object.GetTransform().GetPosition());
        Input::InjectMousePosition({at.x, at.y});
        StepFrames(1);
        Input::InjectMouseButton(0, true);
        StepFrames(1);
        Input::InjectMouseButton(0, false);
        StepFrames(1);
    }
    void ClickOn(const GameObject& parent, const char* path) {
        const Transform* part = parent.GetTransform().Find(path);
        ASSERT_NE(part, nullptr) << path;
        ClickOn(part->GetGameObject());
    }

    // The window once it shows (null after the deadline), a few frames on.
    template <class Window>
    Window* WaitForWindow() {
        Window* window = nullptr;
        StepUntil(
            [&] {
                window = UIManager::Instance().FindUIWindow<Window>(true);
                return window != nullptr;
            },
            kWalkDeadline);
        StepFrames(3);
        return window;
    }

    // The topmost shown window.
    static UIBaseWindow* TopWindow() {
        const auto shown = UIManager::Instance().GetBands().TopDown();
        return shown.empty() ? nullptr : shown.front().Get();
    }

    // The lobby once its scene has settled, with the day's popups over it closed by their close buttons.
    UIWindowLobby* WaitForLobby(GameSceneManager& root) {
        EXPECT_TRUE(StepUntilLobby(root)) << ::testing::PrintToString(ScenesEntered());
        auto* lobby = WaitForWindow<UIWindowLobby>();
        EXPECT_NE(lobby, nullptr);
        if (!lobby)
            return nullptr;
        StepSeconds(2);
        for (int popups = 0; popups < 3 && TopWindow() != lobby; ++popups) {
            ClickOn(TopWindow()->GetGameObject(), "Close");
            StepSeconds(0.5);
        }
        return lobby;
    }

    bool StepUntilLobby(GameSceneManager& root) {
        return StepUntil(
            [&] {
                return root.GetCurSceneType() == GameSceneType::LobbyScene && !root.IsChangingScene() &&
                       !root.GetCurScene()->IsLoading();
            },
            kWalkDeadline);
    }

    std::vector<std::string> ScenesEntered() {
        std::vector<std::string> scenes;
        const std::string prefix = "GameSceneManager: scene ";
        for (const LogEntry& entry : Log().Entries()) {
            if (entry.message.starts_with(prefix)) {
                scenes.push_back(entry.message.substr(prefix.size()));
            }
        }
        return scenes;
    }

    std::unique_ptr<NodeServer> mServer;
    std::unique_ptr<NodeServer> mContent;
};

}  // namespace engine::testing
