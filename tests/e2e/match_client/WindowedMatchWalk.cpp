/*
 * Plays one whole match on the client's window by pushed SDL events, as a chain of steps that ends
 * at the first one to answer false. A step presses something, runs frames until the expected
 * window or state shows, and notes or pictures what it found. Each step starts from the screen the
 * one before it left, so their order is fixed. A step that fails goes through Stop, which puts the
 * reason into the shared report. Frames go through RunFrames, also those the walk helper asks for
 * by its callback, so one frame schedule paces the run.
 */
#include "tests/e2e/match_client/WindowedMatchWalk.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "battle/BattleStageManager.h"
#include "battle_view/BattleHud.h"
#include "battle_view/BattleScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Texture.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/PngWriter.h"
#include "engine/render/SdlWindowHost.h"
#include "net/WebManager.h"
#include "screens/lobby/UIScrollItemStage.h"
#include "screens/lobby/UIWindowGameResult.h"
#include "screens/lobby/UIWindowLobby.h"
#include "screens/lobby/UIWindowLogin.h"
#include "screens/lobby/UIWindowMatching.h"
#include "screens/lobby/UIWindowReady.h"
#include "screens/lobby/UIWindowStageMulligan.h"
#include "screens/lobby/UIWindowStageSettingPopup.h"
#include "shell/GameSceneManager.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tests/support/BattleMouse.h"
#include "ui/UIWindowDialogCommon.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// A step waits this long for what it expects; matching waits for the other player as well.
constexpr auto kStepDeadline = 60s;
// The client drops a web request to the same address made within half a second: the hand waits longer than
// that after each press outside the battle (whose moves go over the game server's link).
constexpr int kSettleFrames = 36;
// About a sixth of a second at 60 frames a second: the pause between two looks at the battle, used
// as a short wait around matching and the mulligan too.
constexpr int kBattleLookFrames = 10;
// A sixtieth of a second is no whole number of clock ticks, and a floating duration does not
// convert by itself: the cast cuts the rest off, giving 16,666,666 ns on a nanosecond clock.
constexpr auto kFrame =
    std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / 60));

// False while a scene change is under way, whatever the current type says, so a caller does not
// act on a scene that is still being swapped.
bool InScene(GameSceneType scene) {
    const GameSceneManager* root = GameSceneManager::FindRoot();
    return root && !root->IsChangingScene() && root->GetCurSceneType() == scene;
}

}  // namespace

// The options, report, engine and window host are held by reference and must outlive the walk.
// Both callbacks capture this, so the object must stay where it was built.
WindowedMatchWalk::WindowedMatchWalk(const MatchClientOptions& options, std::string password,
                                     MatchReport& report, engine::Engine& engine, engine::SdlWindowHost& host)
    : mOptions(options),
      mPassword(std::move(password)),
      mReport(report),
      mEngine(engine),
      mHost(host),
      mWalk([this](int frames) { RunFrames(frames); },
            [this](const SDL_Event& event) {
                // SDL takes a non-const pointer and copies the event into its queue, so a local
                // copy is enough. Anything but 1 means the event was filtered out or failed; that
                // is logged and the walk goes on.
                SDL_Event copy = event;
                if (SDL_PushEvent(&copy) != 1) {
                    mReport.Step(std::string("an event was refused: ") + SDL_GetError());
                }
            },
            std::chrono::duration_cast<std::chrono::seconds>(kStepDeadline)) {}

// Each step in its own slot of the wall clock, across calls: the engine paces the steps of one call only, and
// the walk's many short calls would otherwise run the client's real time (and its server clock, by which the
// game server's turn deadlines are read) ahead of the wall.
void WindowedMatchWalk::RunFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        std::this_thread::sleep_until(mNextFrame);
        // While the walk keeps up, slots stay one frame apart: a slot at 100 ms reached at 101 ms
        // puts the next at 116.7 ms. After a stall the missed slots are dropped: a slot at 100 ms
        // reached at 500 ms puts the next at 500 ms, so one frame follows at once instead of a
        // burst of 24.
        mNextFrame = std::max(mNextFrame, std::chrono::steady_clock::now() - kFrame) + kFrame;
        mEngine.RunFrames(1);
    }
}

// The capture is asked for before the frame that draws it and taken after, so each picture costs
// one frame of game time. A picture that cannot be taken or saved is only logged; it does not end
// the walk.
void WindowedMatchWalk::Picture(std::string_view name) {
    mHost.CaptureNextFrame();
    RunFrames(1);
    const std::shared_ptr<engine::Texture> picture = mHost.TakeCapture();
    char number[16];  // room for any int: the compiler checks the format against the whole range
    // Counted up before the save, so a failed picture leaves a gap and later numbers still follow
    // the order of the steps: 01-sign-in-form, 02-lobby.
    std::snprintf(number, sizeof number, "%02d-", ++mPictures);
    const std::filesystem::path file = mOptions.picturesDir / (number + std::string(name) + ".png");
    std::string error;
    if (!picture || !engine::PngWriter::Save(*picture, file, error)) {
        mReport.Step("no picture " + file.filename().string() + ": " + error);
        return;
    }
    mReport.Step("picture " + file.filename().string());
}

// Answers false so that a step can log, picture and end the walk in one return statement. The
// picture shows the screen as the step gave up on it.
bool WindowedMatchWalk::Stop(std::string end, std::string_view why) {
    mReport.Step(why);
    Picture("stopped");
    mReport.SetEnd(std::move(end));
    return false;
}

void WindowedMatchWalk::Run() {
    // An existing folder is fine; one that cannot be created throws, before any step has run.
    std::filesystem::create_directories(mOptions.picturesDir);
    if (!SignIn() || !OpenReady()) {
        return;
    }
    UIWindowReady* ready = UIManager::Instance().FindUIWindow<UIWindowReady>(true);
    // The chain stops at the first false, so the end becomes "result" only after the walk is back
    // on the ready window. Until then the report keeps the end set by Stop.
    if (ready && ChooseStage(*ready) && MatchAndMulligan(*ready) && PlayBattle() && TakeResultHome()) {
        mReport.SetEnd("result");
    }
}

bool WindowedMatchWalk::SignIn() {
    UIWindowLogin* login = mWalk.WaitForLoginForm();
    if (!login) {
        return Stop("signInFailed", "the sign-in form never showed");
    }
    if (!mWalk.FillSignInForm(*login, mOptions.loginId, mPassword)) {
        return Stop("signInFailed", "the sign-in form has no fields");
    }
    // Taken between filling and pressing, so it shows the form with its fields filled.
    Picture("sign-in-form");
    if (!mWalk.SignInAndEnter(*login)) {
        return Stop("signInFailed", "the sign-in did not succeed");
    }
    if (!mWalk.WaitForLobby()) {
        return Stop("noLobby", "the lobby never showed");
    }
    Picture("lobby");
    return true;
}

bool WindowedMatchWalk::OpenReady() {
    UIWindowLobby* lobby = UIManager::Instance().FindUIWindow<UIWindowLobby>(true);
    if (!lobby || !mWalk.Click(*lobby, "Menu/Battle")) {
        return Stop("noReady", "the lobby has no Battle button");
    }
    if (!mWalk.WaitForWindow<UIWindowReady>()) {
        return Stop("noReady", "Battle opened no ready window");
    }
    RunFrames(kSettleFrames);
    return true;
}

// Brings the ready window to the configured stage, pressing only what the remembered choice in the
// user data does not already give. That same data, not the presses, decides afterwards whether the
// stage was chosen.
bool WindowedMatchWalk::ChooseStage(UIWindowReady& ready) {
    const auto stage = GameTableManager::GetNullableData<StageTable>(mOptions.stageIndex);
    if (!stage) {
        return Stop("noStage", "no such stage");
    }
    UserData& data = UserManager::Instance().mUserData;
    const bool friendRoom = stage->stageMode == StageModeType::FRIEND;
    // Friend room stages have their rows in the PVE list, so that is the list to open for them;
    // other stages open the list of their own mode.
    const StageModeType listMode = friendRoom ? StageModeType::PVE : stage->stageMode;
    // For a friend stage both FRIEND and PVE count as shown, since either remembered mode means
    // the right list is open.
    const bool shown = data.mLastSelectStageMode == stage->stageMode || data.mLastSelectStageMode == listMode;
    if (!shown) {
        mWalk.Click(ready, "SelectMode");
        RunFrames(kSettleFrames);
        mWalk.Click(ready,
                    listMode == StageModeType::PVP ? "SelectModePanel/PVPMode" : "SelectModePanel/PVEMode");
        RunFrames(kSettleFrames);
    }
    // Only a friend stage is picked by its row. For other modes the mode switch must bring up the
    // stage by itself, and the check after this block catches it when it does not.
    if (friendRoom && data.mLastSelectStageIndex != mOptions.stageIndex) {
        UIScrollItemStage* row = nullptr;
        for (UIScrollItemStage* candidate : ready.GetComponentsInChildren<UIScrollItemStage>()) {
            if (candidate->GetStageIndex() == mOptions.stageIndex) {
                row = candidate;
            }
        }
        // The press lands on the row's child object, not on the row; a missing row and a row
        // without that child end the walk alike.
        engine::Transform* face = row ? row->GetTransform().Find("Off") : nullptr;
        if (!face) {
            return Stop("noStage", "the stage list shows no row of the stage");
        }
        mWalk.Pointer().Click(face->GetGameObject());
        RunFrames(kSettleFrames);
    }
    if (data.mLastSelectStageIndex != mOptions.stageIndex) {
        return Stop("noStage", "the ready window did not choose the stage");
    }
    if (friendRoom) {
        // The press comes first to put the focus on the field, as typed text goes to whichever
        // field holds it.
        mWalk.Click(ready, "PasswordPanel/PasswordInput");
        mWalk.Pointer().Type(mOptions.roomCode);
        RunFrames(kSettleFrames);
    }
    if (!ready.IsStartLit()) {
        return Stop("noStage", "Start is not lit");
    }
    Picture(friendRoom ? "ready-friend-room" : "ready-ranked");
    return true;
}

// Takes the walk from the ready window to a battle whose mulligan is settled. The wait for the
// mulligan includes the wait for the other player to join.
bool WindowedMatchWalk::MatchAndMulligan(UIWindowReady& ready) {
    mWalk.Click(ready, "Start");
    if (!mWalk.WaitForWindow<UIWindowMatching>()) {
        return Stop("notMatched", "Start opened no matching window");
    }
    mReport.Step("waiting for a match");
    // Before the other player's arrival can take the window away.
    RunFrames(kBattleLookFrames);
    Picture("matching");
    UIWindowStageMulligan* mulligan = mWalk.WaitForMulligan();
    if (!mulligan) {
        return Stop("notMatched", "the battle offered no mulligan");
    }
    mReport.Step("matched: the mulligan");
    // 72 frames, or 1.2 seconds, before the first card is marked.
    RunFrames(2 * kSettleFrames);
    // The seed picks which of the offered cards go back by where the marking starts.
    if (!mWalk.MarkMulligan(*mulligan, mOptions.seed, kBattleLookFrames)) {
        return Stop("mulliganStayed", "the mulligan took no confirm");
    }
    Picture("mulligan-marked");
    mWalk.Click(*mulligan, "MulliganBtnPanel/Confirm");
    // The window is looked up anew on each check; the pointer held above may no longer be valid
    // once the mulligan closes.
    if (!mWalk.RunUntil([] { return !UIManager::Instance().FindUIWindow<UIWindowStageMulligan>(true); })) {
        return Stop("mulliganStayed", "the mulligan stayed");
    }
    return true;
}

// Each round runs a few frames, then makes at most one move or the escape, until the driver
// reports the game over. The result window is left to TakeResultHome.
bool WindowedMatchWalk::PlayBattle() {
    BattleScreen* screen = engine::FindObjectOfType<BattleScreen>();
    if (!BattleStageManager::IsInstance() || !screen) {
        return Stop("noBattle", "no battle screen");
    }
    BattleStageManager& driver = *BattleStageManager::Instance();
    engine::testing::BattleMouse mouse(mWalk.Pointer(), engine::Screen::Height());
    bool escaped = false;
    bool pictured = false;
    // Counted from the start of the battle, so time spent on sign-in and matching does not shorten
    // it.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(mOptions.deadlineSeconds);
    while (!driver.GetGameOver()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return Stop("deadline", "the battle did not end");
        }
        // The scene's set-up puts the scale back to 1, so it is held here.
        engine::Time::SetTimeScale(mOptions.timeScale);
        RunFrames(kBattleLookFrames);
        // On the other player's turn there is nothing to press; going round again still checks for
        // the game's end and the deadline.
        if (!engine::testing::BattleMouse::LocalMayMove(driver)) {
            continue;
        }
        if (!pictured) {
            pictured = true;
            Picture("own-turn");
        }
        // At or past the number, not equal to it: several actions can complete between two looks.
        // With escapeAfter 5, one look may see 4 and the next 7.
        if (mOptions.escapeAfter && !escaped &&
            driver.GetLastCompleteActionNumber() >= *mOptions.escapeAfter) {
            // Set before the attempt, so the settings popup is opened for an escape at most once.
            escaped = true;
            if (!EscapeBySettings(*screen)) {
                return false;
            }
        } else {
            mouse.Move(driver, *screen);
        }
    }
    // The result window and the way home run at normal speed again.
    engine::Time::SetTimeScale(1);
    // Read now, while the battle scene and its driver still exist; Home leaves them for the lobby.
    mReport.SetLastAction(driver.GetLastCompleteActionNumber());
    // With no game server login at hand the report keeps room 0.
    if (const GSEncryptionLoginPacket* login = WebManager::Instance()->GetGSLogin()) {
        mReport.SetRoom(login->roomid);
    }
    Picture("battle-over");
    return true;
}

// The settings button lies on the battle board and is pressed through the board mouse; the popup
// and its question are windows pressed by widget path. True means only that the answer was
// pressed: PlayBattle keeps looping until the game is over.
bool WindowedMatchWalk::EscapeBySettings(const BattleScreen& screen) {
    mReport.Step("escaping after action " +
                 std::to_string(BattleStageManager::Instance()->GetLastCompleteActionNumber()));
    engine::testing::BattleMouse(mWalk.Pointer(), engine::Screen::Height())
        .ClickBoard(screen, BattleHud::kSettingButton);
    UIWindowStageSettingPopup* settings = mWalk.WaitForWindow<UIWindowStageSettingPopup>();
    if (!settings) {
        return Stop("noEscape", "the settings button opened no popup");
    }
    RunFrames(kSettleFrames);
    Picture("battle-settings");
    mWalk.Click(*settings, "GameEscape");
    UIWindowDialogCommon* question = mWalk.WaitForWindow<UIWindowDialogCommon>();
    if (!question) {
        return Stop("noEscape", "the escape asked nothing");
    }
    RunFrames(kSettleFrames);
    Picture("escape-question");
    mWalk.Click(*question, "Buttons/Button0");
    return true;
}

bool WindowedMatchWalk::TakeResultHome() {
    UIWindowGameResult* result = mWalk.WaitForWindow<UIWindowGameResult>();
    if (!result) {
        return Stop("noResult", "no result window");
    }
    // Recorded before Home is pressed, so a failed way back still leaves the match result in the
    // summary, with "noLobby" as the end.
    mReport.SetResult(static_cast<std::int32_t>(result->GetResultData().mResult));
    mReport.Step("result " + std::to_string(static_cast<int>(result->GetResultData().mResult)));
    RunFrames(4 * kSettleFrames);
    Picture("result");
    mWalk.Click(*result, "Home");
    GameSceneManager* root = GameSceneManager::FindRoot();
    // The ready window alone is not proof of being back: the scene change must be finished, no
    // other window may lie on top, the web link must be up and the PVP socket state must read
    // false.
    const bool back = mWalk.RunUntil([&] {
        UIWindowReady* ready = UIManager::Instance().FindUIWindow<UIWindowReady>(true);
        return ready && InScene(GameSceneType::LobbyScene) && root &&
               engine::testing::ClientWindowWalk::Topmost() == ready &&
               WebManager::Instance()->IsConnected() && !WebManager::Instance()->mIsPVPSocketState();
    });
    if (!back) {
        return Stop("noLobby", "home did not come back to the ready window");
    }
    RunFrames(2 * kSettleFrames);
    Picture("ready-again");
    return true;
}

}  // namespace e2e
