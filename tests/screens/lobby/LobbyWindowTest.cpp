// The client's scenes in a real window on a display of the test's own, against the web stand-in: the player
// types the test account into the form, signs in, enters, reaches the lobby and backs out of the quit
// question, all by SDL events at the widgets' places on the screen; a wrong password is answered in a dialog
// the player can read, and the form shows where the keyboard goes and which button is held; a practice
// battle is played from the lobby and back.
#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "battle/BattleStageManager.h"
#include "battle_view/BattleScreen.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Texture.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Widget.h"
#include "screens/lobby/UIMulliganCardItem.h"
#include "screens/lobby/UIWindowGameResult.h"
#include "screens/lobby/UIWindowLobby.h"
#include "screens/lobby/UIWindowLogin.h"
#include "screens/lobby/UIWindowReady.h"
#include "screens/lobby/UIWindowStageMulligan.h"
#include "shell/GameSceneManager.h"
#include "shell/UserManager.h"
#include "tests/support/BattleMouse.h"
#include "tests/support/ClientWindowFixture.h"
#include "ui/UIManager.h"
#include "ui/UINetworkErrorPopup.h"
#include "ui/UIWindowDialogCommon.h"

namespace {

using engine::GameObject;
using engine::testing::PixelRect;

// Searched for in the log as a piece of each message, so it has to match the logged wording
// exactly.
constexpr const char* kServerLostLine = "the server cannot be reached; the player is told";

// Speeds up game time while the battle is played; the rest of the walk runs at 1.
constexpr float kBattleTimeScale = 4;
// 54000 frames. PlayToTheEnd takes them ten at a time, so it makes at most 5400 mouse moves before
// it gives up.
constexpr int kBattleFrameLimit = 60 * 900;

// Drives the client through its window and judges it by three things: the pictures read back from
// the screen, the state of the windows and managers, and the log. The input helpers only send
// events, so a test runs frames or waits with RunUntil before it looks for an effect. Each later
// step needs the one before it to have finished, which is why most waits are asserted.
class LobbyWindowTest : public engine::testing::ClientWindowFixture {
protected:
    // The time scale is global. A battle test that stops at a failed assertion never reaches its
    // own reset, so it is put back here before the window is taken down.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        ClientWindowFixture::TearDown();
    }

    // Plays the battle by mouse to its end.
    bool PlayToTheEnd(BattleStageManager& driver, const BattleScreen& screen) {
        engine::testing::BattleMouse mouse(Pointer(), windowOptions.height);
        // The game-over state is looked at once every ten frames, and the mouse acts on the battle
        // as it stands after those frames.
        for (int frame = 0; frame < kBattleFrameLimit && !driver.GetGameOver(); frame += 10) {
            RunPacedFrames(10);
            mouse.Move(driver, screen);
        }
        return driver.GetGameOver();
    }

    // Uses a non-fatal check, so that every error line in the log is reported and not just the
    // first.
    void ExpectNoErrorLine() {
        for (const engine::LogEntry& entry : Log().Entries())
            EXPECT_NE(entry.type, engine::LogType::Error) << entry.message;
    }
};

TEST_F(LobbyWindowTest, ThePlayerSignsInByTheFormReachesTheLobbyAndStaysThere) {
    UIWindowLogin* login = WaitForLoginForm();
    ASSERT_NE(login, nullptr) << "the sign-in form never showed" << LogTail();
    UIManager* ui = &UIManager::Instance();
    FillSignInForm(*login);
    auto& idField = *Part(*login, "LoginPanel/InputID").GetComponent<engine::ui::TextInput>();
    auto& passwordField = *Part(*login, "LoginPanel/InputPassword").GetComponent<engine::ui::TextInput>();
    EXPECT_EQ(idField.GetValue(), kTestId);
    // The field keeps the typed password as its value, while its label must hold one star for each
    // character.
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
    // The lobby must be uncovered before its picture is read and Escape is pressed, or another
    // window could hide the name or take the key.
    ASSERT_EQ(Topmost(), lobby) << LogTail();
    const auto lobbyPicture = ReadBack("lobby");
    ASSERT_TRUE(lobbyPicture);
    auto& userName = *Part(*lobby, "UserName").GetComponent<engine::ui::Label>();
    EXPECT_FALSE(userName.GetText().empty());
    EXPECT_GT(GlyphPixels(*lobbyPicture, userName), 30) << "the player's name shows";

    PressEscape();
    UIWindowDialogCommon* quit = nullptr;
    // The dialog is looked up again on each try, and the pointer found on the last one is used
    // after the wait.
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

    // This button declines to quit: the checks below want the dialog gone, the lobby still active
    // and the application still running.
    Click(Part(*quit, "Buttons/Button1"));
    RunPacedFrames(30);
    EXPECT_EQ(ui->FindUIWindow(UIWindowDialogCommon::kWindowName, true), nullptr)
        << "the quit question stays";
    EXPECT_TRUE(lobby->GetGameObject().IsActiveInHierarchy());
    EXPECT_FALSE(engine::Application::IsQuitting());
    EXPECT_EQ(root->GetCurSceneType(), GameSceneType::LobbyScene);
    for (const engine::LogEntry& entry : Log().Entries())
        EXPECT_NE(entry.type, engine::LogType::Error) << entry.message;
    // Checked last, so that it covers the log of the whole run, from the typing of the password to
    // the closed dialog.
    EXPECT_FALSE(Log().Contains(kTestPassword));
}

TEST_F(LobbyWindowTest, TheFormShowsFocusAndPressesAndAWrongPasswordIsAnsweredInWords) {
    UIWindowLogin* login = WaitForLoginForm();
    ASSERT_NE(login, nullptr) << "the sign-in form never showed" << LogTail();
    GameObject& idField = Part(*login, "LoginPanel/InputID");
    GameObject& passwordField = Part(*login, "LoginPanel/InputPassword");
    GameObject& signIn = Part(*login, "LoginPanel/SignIn");
    // The form before any input is the baseline: both the lit field and the held button are judged
    // by how far they differ from this picture.
    const auto rest = ReadBack("form-at-rest");
    ASSERT_TRUE(rest);

    Click(idField);
    Type(kTestId);
    RunPacedFrames(5);
    const auto focused = ReadBack("form-id-focused");
    ASSERT_TRUE(focused);
    const auto& caret = *Part(*login, "LoginPanel/InputID/Caret").GetComponent<engine::ui::Widget>();
    EXPECT_GT(GlyphPixels(*focused, RectOf(caret)), 10) << "the caret shows after the id";
    EXPECT_GT(GlyphPixels(*focused, RectOf(*idField.GetComponent<engine::ui::TextInput>()->GetLabel())), 30);
    EXPECT_FALSE(Part(*login, "LoginPanel/InputPassword/Caret").IsActiveSelf()) << "one caret at a time";
    // The lit box: a row inside the field's box, above its text, changes colour; the other field's does not.
    const auto litShare = [&](GameObject& field) {
        const PixelRect box = RectOf(
            *field.GetTransform().Find("Background")->GetGameObject().GetComponent<engine::ui::Widget>());
        int changed = 0;
        for (int x = box.left + 4; x < box.right - 4; ++x) {
            const engine::Color before = rest->GetPixel(x, box.top + 4);
            const engine::Color after = focused->GetPixel(x, box.top + 4);
            // The sum of the three channel differences is compared with 0.2, and the outcome adds
            // 1 or 0 to the count.
            changed += std::fabs(before.r - after.r) + std::fabs(before.g - after.g) +
                           std::fabs(before.b - after.b) >
                       0.2f;
        }
        // The lower bound of 1 keeps the division defined for a box of 8 pixels or narrower.
        return static_cast<float>(changed) / static_cast<float>(std::max(box.right - box.left - 8, 1));
    };
    EXPECT_GT(litShare(idField), 0.9f) << "the id field is lit";
    // Exactly zero can be asked for because no pixel of the row may pass the threshold in a field
    // that was not clicked.
    EXPECT_EQ(litShare(passwordField), 0.0f);

    Click(passwordField);
    Type("not-the-password");
    // Holds the button down without letting go, so that the picture below catches the pressed
    // colour. The form is not sent until Release.
    Press(signIn);
    RunPacedFrames(20);  // the fade to the pressed colour
    const auto pressed = ReadBack("sign-in-pressed");
    ASSERT_TRUE(pressed);
    const PixelRect button = RectOf(*signIn.GetComponentInChildren<engine::ui::Widget>());
    const int y = button.top + 6;  // along the top of the button, clear of its caption
    int differing = 0;
    for (int x = button.left + 6; x < button.right - 6; ++x) {
        const engine::Color before = rest->GetPixel(x, y);
        const engine::Color after = pressed->GetPixel(x, y);
        differing +=
            std::fabs(before.r - after.r) + std::fabs(before.g - after.g) + std::fabs(before.b - after.b) >
            0.1f;
    }
    // More than half of the full width has to change, though the loop leaves out 6 pixels at each
    // end: for a button 200 wide it reads 188 and needs more than 100.
    EXPECT_GT(differing, (button.right - button.left) / 2) << "the held button changes colour";
    // Completes the click begun by Press, which sends the wrong password and leads to the dialog
    // awaited below.
    Release(signIn);

    UIWindowDialogCommon* refusal = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        refusal = dynamic_cast<UIWindowDialogCommon*>(
            UIManager::Instance().FindUIWindow(UIWindowDialogCommon::kWindowName, true));
        return refusal != nullptr;
    })) << "no dialog answered the wrong password"
        << LogTail();
    // Gives the dialog time to settle before its picture is read and its rectangles are measured.
    RunPacedFrames(30);
    EXPECT_FALSE(login->IsSuccessLogin());
    const auto answer = ReadBack("wrong-password");
    ASSERT_TRUE(answer);
    auto& message = *Part(*refusal, "Description").GetComponent<engine::ui::Label>();
    EXPECT_FALSE(message.GetText().empty()) << "the dialog's body has its text";
    // The glyphs are counted in the body of the dialog, the frame around the message.
    const PixelRect body = RectOf(*Part(*refusal, "Frame").GetComponent<engine::ui::Widget>());
    const PixelRect text = RectOf(message);
    // The four checks keep the message inside the dialog's frame on every side. Without them the
    // glyph count could come from text that runs out over the form behind.
    EXPECT_GE(text.left, body.left);
    EXPECT_LE(text.right, body.right);
    EXPECT_GE(text.top, body.top);
    EXPECT_LE(text.bottom, body.bottom);
    EXPECT_GT(GlyphPixels(*answer, text), 60) << "the message reads in the dialog";
    EXPECT_FALSE(Log().Contains("not-the-password"));
}

TEST_F(LobbyWindowTest, AServerLostInTheLobbyIsToldInThePopupWhoseRetryAsksAgain) {
    UIWindowLogin* login = WaitForLoginForm();
    ASSERT_NE(login, nullptr) << "the sign-in form never showed" << LogTail();
    FillSignInForm(*login);
    ASSERT_TRUE(SignInAndEnter(*login)) << "the sign-in did not succeed" << LogTail();
    ASSERT_NE(WaitForLobby(), nullptr) << "the lobby never showed" << LogTail();

    // Destroying the server only after the lobby has shown lets the sign-in succeed, so the
    // failure belongs to the lobby's own requests.
    mServer.reset();  // the web server goes away under the player
    UINetworkErrorPopup* popup = nullptr;
    // Stores its find in the outer pointer, so the same check serves the first wait and the wait
    // after the retry, when the popup may be a different object.
    const auto findPopup = [&] {
        popup = dynamic_cast<UINetworkErrorPopup*>(
            UIManager::Instance().FindUIWindow(UINetworkErrorPopup::kWindowName, true));
        return popup != nullptr;
    };
    ASSERT_TRUE(RunUntil(findPopup)) << "nothing told the player" << LogTail();
    RunPacedFrames(30);
    const auto told = ReadBack("server-lost");
    ASSERT_TRUE(told);
    auto& message = *Part(*popup, "Description").GetComponent<engine::ui::Label>();
    // The label is compared with the description the popup was given, then checked for text, since
    // two empty strings would also be equal.
    EXPECT_EQ(message.GetText(), popup->GetDescription());
    EXPECT_FALSE(message.GetText().empty());
    EXPECT_GT(GlyphPixels(*told, message), 60) << "the message reads";

    // Retry, with the server still gone, tries once more and tells it again.
    const auto timesTold = [&] {
        int told = 0;
        for (const engine::LogEntry& entry : Log().Entries())
            told += entry.message.find(kServerLostLine) != std::string::npos;
        return told;
    };
    // Exactly one telling before the click means that a second one can be put down to the retry.
    EXPECT_EQ(timesTold(), 1);
    Click(Part(*popup, "Confirm"));
    // Both must hold in the same frame: the second line in the log and a popup on the screen. The
    // popup alone could be the first one, not yet closed.
    EXPECT_TRUE(RunUntil([&] { return timesTold() == 2 && findPopup(); }))
        << "the failed retry was not told" << LogTail();
}

TEST_F(LobbyWindowTest, ThePlayerPlaysAPracticeBattleFromTheLobbyAndComesBackToIt) {
    UIWindowLogin* login = WaitForLoginForm();
    ASSERT_NE(login, nullptr) << "the sign-in form never showed" << LogTail();
    FillSignInForm(*login);
    ASSERT_TRUE(SignInAndEnter(*login)) << "the sign-in did not succeed" << LogTail();
    UIWindowLobby* lobby = WaitForLobby();
    ASSERT_NE(lobby, nullptr) << "the lobby never showed" << LogTail();
    GameSceneManager* root = GameSceneManager::FindRoot();

    Click(Part(*lobby, "Menu/Battle"));
    UIWindowReady* ready = WaitForWindow<UIWindowReady>();
    ASSERT_NE(ready, nullptr) << "Battle opened no ready window" << LogTail();
    // Frames are run between the clicks so that each panel is open and in place before the next
    // part is looked up and clicked.
    RunPacedFrames(20);
    Click(Part(*ready, "SelectMode"));
    RunPacedFrames(20);
    Click(Part(*ready, "SelectModePanel/PVEMode"));
    RunPacedFrames(30);
    // The chosen stage and the lit Start button are both asserted before Start is clicked, so a
    // mode click that missed is reported here and not as a missing mulligan.
    ASSERT_EQ(UserManager::Instance().mUserData.mLastSelectStageIndex, 101) << LogTail();
    ASSERT_TRUE(ready->IsStartLit()) << LogTail();
    EXPECT_TRUE(ReadBack("walk-ready-practice"));

    Click(Part(*ready, "Start"));
    UIWindowStageMulligan* mulligan = WaitForMulligan();
    ASSERT_NE(mulligan, nullptr) << "the practice battle offered no mulligan" << LogTail();
    RunPacedFrames(60);
    ASSERT_TRUE(MarkMulligan(*mulligan, 0, 10)) << "Confirm never took the marks" << LogTail();
    int marksShown = 0;
    for (UIMulliganCardItem* cell : mulligan->Cells()) {
        const engine::Transform* mark = cell->GetTransform().Find("RemoveMark");
        // A cell without the mark object, or with the mark hidden, adds nothing, so the sum is the
        // number of marks the player can see.
        marksShown += mark && mark->GetGameObject().IsActiveInHierarchy() ? 1 : 0;
    }
    // The marks on the screen must equal the most cards the window lets the player remove.
    EXPECT_EQ(marksShown, mulligan->GetSelectRemoveMaxCount());
    EXPECT_TRUE(ReadBack("walk-mulligan-marked"));
    Click(Part(*mulligan, "MulliganBtnPanel/Confirm"));
    // The battle is played by mouse, so the mulligan window has to be gone before the first move.
    ASSERT_TRUE(RunUntil([&] { return !UIManager::Instance().FindUIWindow<UIWindowStageMulligan>(true); }))
        << "the mulligan stayed" << LogTail();

    BattleStageManager& driver = *BattleStageManager::Instance();
    BattleScreen* screen = engine::FindObjectOfType<BattleScreen>();
    ASSERT_NE(screen, nullptr) << LogTail();
    // Only the battle itself runs fast; the scale goes back to 1 as soon as it is over, so the
    // result window and the way home run at normal speed.
    engine::Time::SetTimeScale(kBattleTimeScale);
    ASSERT_TRUE(PlayToTheEnd(driver, *screen)) << "the battle did not end" << LogTail();
    engine::Time::SetTimeScale(1);
    EXPECT_TRUE(ReadBack("walk-battle-over"));

    UIWindowGameResult* result = WaitForWindow<UIWindowGameResult>();
    ASSERT_NE(result, nullptr) << "no result window" << LogTail();
    RunPacedFrames(120);
    EXPECT_TRUE(ReadBack("walk-result"));
    Click(Part(*result, "Home"));
    // The ready window is looked up afresh, because the pointer from before the battle may no
    // longer be valid after the scene changes. Being in the lobby scene is not enough: the change
    // must also have finished and the window must be on top, or the click on Close could come too
    // early.
    ASSERT_TRUE(RunUntil([&] {
        ready = UIManager::Instance().FindUIWindow<UIWindowReady>(true);
        return ready && root->GetCurSceneType() == GameSceneType::LobbyScene && !root->IsChangingScene() &&
               Topmost() == ready;
    })) << "home did not come back to the ready window"
        << LogTail();
    RunPacedFrames(60);
    EXPECT_TRUE(ReadBack("walk-ready-again"));

    Click(Part(*ready, "Close"));
    // Closing the ready window must bring the lobby itself to the top, with nothing left over from
    // the battle above it.
    ASSERT_TRUE(RunUntil([&] {
        return Topmost() == UIManager::Instance().FindUIWindow<UIWindowLobby>(true);
    })) << LogTail();
    EXPECT_TRUE(ReadBack("walk-lobby-again"));
    // Comes last so that it covers the log of the whole walk: sign-in, battle, result and return.
    ExpectNoErrorLine();
}

}  // namespace
