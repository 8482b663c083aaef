// The whole client, headless, against the web stand-in: start-up, sign-in with a test account, patch and
// lobby.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "screens/cards/CardScreens.h"
#include "screens/lobby/LobbyScreens.h"
#include "screens/progression/ProgressionScreens.h"
#include "screens/lobby/ShellLoginWindowHost.h"
#include "screens/lobby/UILobby_BG.h"
#include "screens/lobby/UIWindowLobby.h"
#include "shell/GameConfiguration.h"
#include "shell/GameSceneManager.h"
#include "shell/TutorialManager.h"
#include "shell/UILobbyBGManager.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/net/ContentStandIn.h"
#include "tests/support/net/NodeServer.h"
#include "ui/UIManager.h"

namespace {

using engine::testing::NodeServer;

constexpr auto kWalkDeadline = std::chrono::seconds(30);

class LobbyWalkTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        mServer = NodeServer::Start("web_server.js");
        // The fixture names the service by host alone; the socket needs the stand-in's port with it.
        ASSERT_TRUE(mServer->Control(R"({"set":"serverInfo","fields":{"service":")" +
                                     mServer->WebSocketUrl("") + R"("}})"));
        mContent = engine::testing::StartContentStandIn(*mServer);
        setenv(GameConfiguration::kServerInfoUrlVariable, mServer->HttpUrl("/serverinfo").c_str(), 1);

        for (const char* scene : {"LoginScene", "LobbyScene", "StageScene"}) {
            engine::SceneManager::RegisterScene(scene, [] {});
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

    std::vector<std::string> ScenesEntered() {
        std::vector<std::string> scenes;
        const std::string prefix = "GameSceneManager: scene ";
        for (const engine::LogEntry& entry : Log().Entries()) {
            if (entry.message.starts_with(prefix)) {
                scenes.push_back(entry.message.substr(prefix.size()));
            }
        }
        return scenes;
    }

    std::unique_ptr<NodeServer> mServer;
    std::unique_ptr<NodeServer> mContent;
};

TEST_F(LobbyWalkTest, SignsInWithTheTestAccountAndReachesTheLobby) {
    // The stand-in's own account; its password is fixture data.
    ShellLoginWindowHost::Instance().SetUnattendedSignIn(
        LoginWindowHost::Credentials{"tester01", "tester01-pass"});
    GameSceneManager& root = engine::GameObject::Create("GameSceneManager").AddComponent<GameSceneManager>();

    const bool reached = StepUntil(
        [&] {
            return root.GetCurSceneType() == GameSceneType::LobbyScene && !root.IsChangingScene() &&
                   !root.GetCurScene()->IsLoading();
        },
        kWalkDeadline);

    ASSERT_TRUE(reached) << "scenes entered: " << ::testing::PrintToString(ScenesEntered());
    EXPECT_EQ(ScenesEntered(),
              (std::vector<std::string>{"StartScene", "LoginScene", "PatchScene", "LobbyScene"}));
    EXPECT_TRUE(Log().Contains("UIWindowLogin: signed in"));
    EXPECT_EQ(UserManager::Instance().GetUserKey(), 100001);
    // The login window loaded the owned cards and decks on its way in.
    EXPECT_EQ(UserManager::Instance().mUserData.mUserCards.Datas.size(), 33u);
    EXPECT_EQ(UserManager::Instance().mUserData.mUserCardDeckDatas.Datas.size(), 2u);
    EXPECT_NE(UIManager::Instance().FindUIWindow(UIWindowLobby::kWindowName, true), nullptr);
    const auto* background = dynamic_cast<const UILobby_BG*>(UILobbyBGManager::Instance()->GetLobbyBG());
    ASSERT_NE(background, nullptr) << "the lobby background comes from this folder's template";
    EXPECT_EQ(background->GetCurrentFlag(), UILobby_BG::GetAnimationFlag(Lobby_BG_MoveType::DEFAULT));
    // The player card's model comes with the bundles the patch downloaded from the content stand-in.
    const engine::Transform* contents =
        UILobbyBGManager::Instance()->GetLobbyBGObject()->GetTransform().Find(UILobby_BG::kContentsName);
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->GetChildCount(), 1);
    EXPECT_FALSE(Log().Contains("tester01-pass"));
}

TEST_F(LobbyWalkTest, AWrongPasswordStaysInTheLoginScene) {
    ShellLoginWindowHost::Instance().SetUnattendedSignIn(LoginWindowHost::Credentials{"tester01", "not-it"});
    GameSceneManager& root = engine::GameObject::Create("GameSceneManager").AddComponent<GameSceneManager>();

    const bool failed =
        StepUntil([&] { return Log().Contains("UIWindowLogin: sign-in failed"); }, kWalkDeadline);

    ASSERT_TRUE(failed) << "scenes entered: " << ::testing::PrintToString(ScenesEntered());
    EXPECT_EQ(root.GetCurSceneType(), GameSceneType::LoginScene);
    EXPECT_FALSE(Log().Contains("not-it"));
}

}  // namespace
