// The client's scenes in a real window on a display of the test's own, against the web stand-in: the player
// types the test account into the form, signs in, enters, reaches the lobby and backs out of the quit
// question, all by SDL events at the widgets' places on the screen.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "screens/lobby/UIWindowLobby.h"
#include "screens/lobby/UIWindowLogin.h"
#include "shell/GameSceneManager.h"
#include "tests/support/ClientWindowFixture.h"
#include "ui/UIManager.h"
#include "ui/UIWindowDialogCommon.h"

namespace {

using engine::GameObject;

class LobbyWindowTest : public engine::testing::ClientWindowFixture {};

TEST_F(LobbyWindowTest, ThePlayerSignsInByTheFormReachesTheLobbyAndStaysThere) {
    UIWindowLogin* login = WaitForLoginForm();
    ASSERT_NE(login, nullptr) << "the sign-in form never showed" << LogTail();
    UIManager* ui = &UIManager::Instance();
    FillSignInForm(*login);
    auto& idField = *Part(*login, "LoginPanel/InputID").GetComponent<engine::ui::TextInput>();
    auto& passwordField = *Part(*login, "LoginPanel/InputPassword").GetComponent<engine::ui::TextInput>();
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

    ASSERT_TRUE(SignInAndEnter(*login)) << "the sign-in did not succeed" << LogTail();
    GameSceneManager* root = GameSceneManager::FindRoot();
    ASSERT_NE(root, nullptr);
    UIWindowLobby* lobby = WaitForLobby();
    ASSERT_NE(lobby, nullptr) << "the lobby never showed" << LogTail();
    ASSERT_EQ(Topmost(), lobby) << LogTail();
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
