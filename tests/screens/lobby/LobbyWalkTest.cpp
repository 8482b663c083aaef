// The whole client, headless, against the web stand-in: start-up, sign-in with a test account, patch and
// lobby.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "screens/lobby/UILobby_BG.h"
#include "screens/lobby/UIWindowLobby.h"
#include "shell/UILobbyBGManager.h"
#include "tests/screens/LobbyWalkFixture.h"

namespace {

using LobbyWalkTest = engine::testing::LobbyWalkFixture;

TEST_F(LobbyWalkTest, SignsInWithTheTestAccountAndReachesTheLobby) {
    // The stand-in's own account; its password is fixture data.
    GameSceneManager& root = StartClient("tester01", "tester01-pass");

    ASSERT_TRUE(StepUntilLobby(root)) << "scenes entered: " << ::testing::PrintToString(ScenesEntered());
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
    GameSceneManager& root = StartClient("tester01", "not-it");

    const bool failed =
        StepUntil([&] { return Log().Contains("UIWindowLogin: sign-in failed"); }, kWalkDeadline);

    ASSERT_TRUE(failed) << "scenes entered: " << ::testing::PrintToString(ScenesEntered());
    EXPECT_EQ(root.GetCurSceneType(), GameSceneType::LoginScene);
    EXPECT_FALSE(Log().Contains("not-it"));
}

}  // namespace
