/*
 * Plays a match, watches a replay or just sits in the lobby, as a state machine that Update
 * advances once per frame. Configure has to run before the first Update, since the phases read
 * mOptions, mReport and mView. Requests go out through WebManager; their outcome comes back either
 * in a callback or as a state of mView that Update polls. Each change of phase goes through Enter,
 * which also logs it, and Stop is the one way into Done.
 */
#include "tests/e2e/match_client/MatchClientPlayer.h"

#include <random>
#include <vector>

#include "battle/BattleStageManager.h"
#include "battle/BattleStateHash.h"
#include "battle/Player.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "net/WebManager.h"
#include "shell/GameSceneManager.h"
#include "shell/GameSceneType.h"
#include "shell/StageData.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tests/battle/play/ScriptedPolicy.h"
#include "ui/UIWindowDialogCommon.h"

namespace e2e {
namespace {

// False during a scene change too, so callers do not touch a scene that is still being set up or
// taken down.
bool InScene(GameSceneType scene) {
    const GameSceneManager* root = GameSceneManager::FindRoot();
    return root && !root->IsChangingScene() && root->GetCurSceneType() == scene;
}

// For requests whose answer needs no reaction here: progress is read from the battle itself on
// later frames.
void Ignore(const RSCallBackData&) {}

// How long the lobby stays quiet before the player acts: what the lobby asks at its start (the report of a
// crashed match) comes and is answered within it.
constexpr double kLobbySettleSeconds = 3.0;

}  // namespace

// Keeps pointers to both arguments, and the view's log callback refers to the report as well, so
// the caller must keep both alive as long as this player.
void MatchClientPlayer::Configure(const MatchClientOptions& options, MatchReport& report) {
    mOptions = &options;
    mReport = &report;
    mView = std::make_unique<MatchClientView>([&report](std::string_view step) { report.Step(step); });
}

void MatchClientPlayer::OnDestroy() {
    // WebManager holds a bare pointer to mView, which is freed with this object, so it is
    // withdrawn first. The check avoids asking for an instance that is already gone.
    if (WebManager::IsInstance()) {
        WebManager::Instance()->SetGameView(nullptr);
    }
}

void MatchClientPlayer::Enter(Phase phase, std::string_view step) {
    mPhase = phase;
    mReport->Step(step);
}

void MatchClientPlayer::Stop(std::string end) {
    // The first reason wins: a later call, such as one from a late answer, cannot overwrite the
    // recorded end.
    if (mPhase == Phase::Done) {
        return;
    }
    mReport->SetEnd(std::move(end));
    Enter(Phase::Done, "stopped: " + mReport->End());
}

// As the battle-log item does: the recording becomes the player's replay, and the battle scene plays it.
void MatchClientPlayer::RequestReplay() {
    const std::int64_t usn = UserManager::Instance().GetUserKey();
    WebManager::Instance()->RequestReplayGameData(
        *mOptions->replayRoom, usn, [this](const RSCallBackData& answer) {
            // The callback alone leads out of FetchingReplay, for Update does nothing in that
            // phase. Refusal stops the run, success goes on to Replaying.
            if (!answer.success) {
                Stop("replayRefused");
                return;
            }
            UserManager& user = UserManager::Instance();
            user.SetCurrentPlayStage(mOptions->stageIndex);
            user.mCurrentPlayStageMode = StageModeType::REPLAY;
            if (GameSceneManager* root = GameSceneManager::FindRoot()) {
                root->ChangeScene(GameSceneType::StageScene, StageData{0, "login_bgm", "StageScene"}, false);
            }
            Enter(Phase::Replaying, "replaying room " + std::to_string(*mOptions->replayRoom));
        });
    Enter(Phase::FetchingReplay, "fetching the replay");
}

void MatchClientPlayer::WatchReplay(BattleStageManager& driver) {
    if (!driver.GetGameOver()) {
        return;
    }
    NoteEnd(driver);
    // Has to follow NoteEnd, which may have set the room of a game login; for a replay the
    // requested room is the one that counts.
    mReport->SetRoom(static_cast<std::int32_t>(*mOptions->replayRoom));
    mReport->SetResult(static_cast<std::int32_t>(UserManager::Instance().mReplayGameData.mResultType));
    Stop("replayed");
}

bool MatchClientPlayer::SettleLobby() {
    const double now = engine::Time::RealtimeSinceStartup();
    // Each dialog pressed restarts the quiet period. If the lobby is entered at 10.0 the player
    // may act at 13.0; a dialog at 12.5 moves that to 15.5.
    if (UIWindowDialogCommon* dialog = engine::FindObjectOfType<UIWindowDialogCommon>();
        dialog && dialog->GetGameObject().IsActiveInHierarchy()) {
        mReport->Step("dialog in the lobby: pressed");
        dialog->OnConfirmClick();
        mLobbySettledAt = now + kLobbySettleSeconds;
    }
    return now < mLobbySettledAt;
}

void MatchClientPlayer::RequestMatch() {
    WebManager& web = *WebManager::Instance();
    // The view is registered and its matching window opened before the request, so that a quick
    // notice from the server finds both ready.
    web.SetGameView(mView.get());
    UserManager& user = UserManager::Instance();
    // The stage as the ready window leaves it chosen: the quest counts go by the chosen stage's mode.
    if (const auto stage = GameTableManager::GetNullableData<StageTable>(mOptions->stageIndex)) {
        user.mUserData.mLastSelectStageIndex = stage->index;
        user.mUserData.mLastSelectStageMode = stage->stageMode;
    }
    user.SetCurrentPlayStage(mOptions->stageIndex);
    mView->OpenMatchingWindow();
    web.RequestMatching(mOptions->stageIndex, mOptions->deckId, mOptions->roomCode,
                        [this](const RSCallBackData& answer) {
                            if (!answer.success) {
                                Stop("matchingRefused");
                                return;
                            }
                            mReport->Step("waiting for a match");
                        });
    Enter(Phase::Matching, "asked for a match on stage " + std::to_string(mOptions->stageIndex));
}

// Replaces each card of the opening hand with even odds of the seed.
void MatchClientPlayer::ChooseMulligan() {
    const WebManager& web = *WebManager::Instance();
    const GSEncryptionLoginPacket* login = web.GetGSLogin();
    // Called on each battle frame, so it returns quietly until the login, the own player and the
    // stage data are there, and again once the choice is sent.
    if (mMulliganSent || !login || login->mulliganSelectTime == 0) {
        return;
    }
    const std::int64_t ownKey = UserManager::Instance().GetUserKey();
    const GameUserInfo* mine = login->GetPlayerbyTeam(true, ownKey);
    const auto stage = GameTableManager::GetNullableData<StageTable>(mOptions->stageIndex);
    if (!mine || !stage) {
        return;
    }
    // The hand size depends on who attacks first: startingCard for that side, startingCardLater
    // for the other.
    const bool first = login->firstAttackUserKey == ownKey;
    const std::size_t hand = static_cast<std::size_t>(first ? stage->startingCard : stage->startingCardLater);
    // A fresh generator per choice and a plain remainder, not a library distribution whose results
    // may differ between implementations, so a seed gives the same picks everywhere for the same
    // hand.
    std::mt19937 random(mOptions->seed);
    std::vector<std::int64_t> replaced;
    for (std::size_t i = 0; i < hand && i < mine->cardlist.size(); ++i) {
        // The draw comes first in the condition, so a card with serial number 0 still uses one up
        // and the picks for the cards after it do not shift.
        if (random() % 2 == 0 && mine->cardlist[i].mCardSN != 0) {
            replaced.push_back(mine->cardlist[i].mCardSN);
        }
    }
    // Set before the request goes out, so the next frame cannot send a second choice while the
    // answer is pending.
    mMulliganSent = true;
    mReport->Step("mulligan: replacing " + std::to_string(replaced.size()) + " cards");
    WebManager::Instance()->RequestMulliganSelect(login->roomid, replaced, Ignore);
}

void MatchClientPlayer::PlayBattle(BattleStageManager& driver) {
    // The rules' waits follow game time; the link watch and the server follow the wall clock. The scene's
    // set-up puts the scale back to 1, so it is held here.
    if (engine::Time::TimeScale() != mOptions->timeScale) {
        engine::Time::SetTimeScale(mOptions->timeScale);
    }
    ChooseMulligan();
    if (driver.GetGameOver()) {
        return;
    }
    const std::int32_t executed = driver.GetLastCompleteActionNumber();
    // Compares with >= because more than one action can complete between two frames and the exact
    // number might never be seen. mEscaped keeps the request to a single one.
    if (mOptions->escapeAfter && !mEscaped && executed >= *mOptions->escapeAfter) {
        mEscaped = true;
        mReport->Step("escaping after action " + std::to_string(executed));
        WebManager::Instance()->RequesGameEscape(false, Ignore);
        return;
    }
    // Starts the scripted turn only while the battle is in play, on the own side's turn, and once
    // per round. mPlayedRound begins at -1 and is set before the turn starts, so later frames of
    // that round pass by.
    Duelframe::Player* current = driver.GetCurrentPlayer();
    if (!current || !current->isMyteam || driver.GetGamePlayStatus() != GamePlayStutas::Play ||
        driver.GetCurrentRound() == mPlayedRound) {
        return;
    }
    mPlayedRound = driver.GetCurrentRound();
    mReport->Step("own turn in round " + std::to_string(mPlayedRound) + " after action " +
                  std::to_string(executed));
    ScriptedPolicy::StartTurnByTouch(driver, *current);
}

void MatchClientPlayer::NoteEnd(BattleStageManager& driver) {
    // Shared by matches and replays, so both report their last action and state hash by the same
    // means. It needs the battle's driver and so runs before the scene is left.
    mReport->SetLastAction(driver.GetLastCompleteActionNumber());
    mReport->SetStateHash(BattleStateHash::Compute(driver));
    if (const GSEncryptionLoginPacket* login = WebManager::Instance()->GetGSLogin()) {
        mReport->SetRoom(login->roomid);
    }
}

void MatchClientPlayer::Update() {
    switch (mPhase) {
        case Phase::SigningIn:
            if (InScene(GameSceneType::LobbyScene)) {
                // Starts the quiet period on arrival, so a dialog that opens a little later is
                // still caught.
                mLobbySettledAt = engine::Time::RealtimeSinceStartup() + kLobbySettleSeconds;
                Enter(Phase::Lobby, "in the lobby");
            }
            break;
        case Phase::Lobby:
            if (SettleLobby()) {
                break;
            }
            // Checked before the replay, so staying in the lobby wins if both options are given.
            if (mOptions->stayInLobby) {
                Stop("lobby");
            } else if (mOptions->replayRoom) {
                RequestReplay();
            } else {
                RequestMatch();
            }
            break;
        case Phase::Matching:
            // Being turned away is looked at first and wins if both states were set since the last
            // frame.
            if (mView->TurnedAway()) {
                Stop("notMatched");
            } else if (mView->Entered()) {
                Enter(Phase::Battle, "in the battle scene");
            }
            break;
        case Phase::Battle:
            // The phase changes as soon as the view is told to enter, while the scene may still be
            // loading, hence the wait for both the scene and the manager.
            if (BattleStageManager::IsInstance() && InScene(GameSceneType::StageScene)) {
                BattleStageManager& driver = *BattleStageManager::Instance();
                PlayBattle(driver);
                if (mView->Result()) {
                    // Comes after PlayBattle, which would set the configured scale again; from the
                    // next frame on the phase is Leaving and nothing here changes it.
                    engine::Time::SetTimeScale(1.0f);
                    NoteEnd(driver);
                    mReport->SetResult(static_cast<std::int32_t>(mView->Result()->mResult));
                    Enter(Phase::Leaving, "leaving for the lobby");
                }
            }
            break;
        case Phase::Leaving:
            // The run counts as finished only with the lobby showing and the link back on the web
            // server, so a result without a proper return does not end it.
            if (InScene(GameSceneType::LobbyScene) && WebManager::Instance()->IsConnected() &&
                !WebManager::Instance()->mIsPVPSocketState()) {
                Stop("result");
            }
            break;
        case Phase::FetchingReplay:
            break;
        case Phase::Replaying:
            if (BattleStageManager::IsInstance() && InScene(GameSceneType::StageScene)) {
                WatchReplay(*BattleStageManager::Instance());
            }
            break;
        case Phase::Done:
            break;
    }
}

}  // namespace e2e
