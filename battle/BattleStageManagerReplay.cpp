// The recording and replay half of the battle driver: writing a battle down as it is fought, and playing a
// recorded match again from its start data and its actions, checking the state before every action.
#include <algorithm>
#include <string>

#include "battle/BattleStageManager.h"
#include "battle/BattleTables.h"
#include "battle/EffectTargetKinds.h"
#include "battle/Player.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "tables/GameTableManager.h"

using Duelframe::Player;

namespace {

// A replaying side's turn logic: its recorded actions.
class ReplayTurnHooks final : public ISideTurnHooks {
public:
    void OnStartTurn(BattleStageManager& driver, Player& /*side*/) override {
        driver.StartCoroutine(driver.ReplayActionDataProcess());
    }
};

// The end toast a replay shows before its result, by the recorded result; 0 for none.
std::int32_t ReplayEndToastText(GameResultType result) {
    switch (result) {
        case GameResultType::Disconnet_LOSE:
            return 1016006;
        case GameResultType::Disconnet_WIN:
            return 1016007;
        case GameResultType::ESCAPE_LOSE:
            return 1016008;
        case GameResultType::ESCAPE_WIN:
            return 1016009;
        default:
            return 0;
    }
}

constexpr float kMinimumToastTimeScale = 0.1f;

GameResultType RecordedResult(const BattleUserState* userState) {
    return userState && userState->mReplayGameData ? userState->mReplayGameData->mResultType
                                                   : GameResultType::WIN;
}

}  // namespace

// ------------------------------------------------------------------------------------------- recording

const Duelframe::ReplayGameData* BattleStageManager::GetBattleRecord() const {
    return mRecorder.IsRecording() ? &mRecorder.GetRecord() : nullptr;
}

void BattleStageManager::BeginBattleRecord() {
    if (!mRecordBattles || IsReplayGame() || !mUserState || !unitBaseManager) {
        mRecorder = BattleRecorder{};
        return;
    }
    // Begin drops the last record itself and keeps its action buffer for this one.
    std::vector<Duelframe::GameUserInfo> players;
    for (const auto* record : {&mUserState->mBattleMyUserCardData, &mUserState->mBattleOtherUserCardData}) {
        if (*record) {
            players.push_back(**record);
        }
    }
    const std::int64_t viewer =
        mUserState->mBattleMyUserCardData ? mUserState->mBattleMyUserCardData->usn : 0;
    mRecorder.Begin(mUserState->mCurrentPlayStageIndex, unitBaseManager->GetCurrentRandomSeedIndex(),
                    firstAttackPlayerUserKey, viewer, std::move(players));
}

void BattleStageManager::RecordAction(const GamePlayActionData& action, std::int64_t syncBefore,
                                      bool bPlayed) {
    // A replay starts no record: its actions are the recording's own.
    if (bPlayed) {
        mRecorder.RecordAction(action, syncBefore);
    }
}

std::int64_t BattleStageManager::GetSyncTotal() const {
    return unitBaseManager ? unitBaseManager->GetAllUnitSyncData() : 0;
}

GamePlayActionData BattleStageManager::MakeMagicCardAction(const Player& side, const RuntimeCard& card,
                                                           UnitBase* sTarget) {
    if (!touchPointManager) {
        return {};
    }
    // The executor aims at whatever stands on the named point: a unit's slot, a side's player slot, or the
    // whole field for no target.
    BoardSlot* point = nullptr;
    if (sTarget) {
        if (EffectTargetKinds::AsPlayer(sTarget)) {
            point = touchPointManager->FindTouchPoint(InGameTouchPointAreaType::Player_Slot,
                                                      sTarget->isMyteam, 0);
        } else {
            point = touchPointManager->FindUnitTouchPoint(
                sTarget->isMyteam, touchPointManager->FindUnitTouchPointIndex(sTarget->isMyteam, sTarget));
        }
        if (!point || point->currentOnUnitBaseObject.Get() != sTarget) {
            engine::Debug::LogWarning("[MakeMagicCardAction] the target stands on no board point");
            point = nullptr;
        }
    }
    if (!point) {
        point = touchPointManager->FindTouchPoint(InGameTouchPointAreaType::AllField, side.isMyteam, 0);
    }
    // Without a point the record gets an action of no type, which a replay reports as a data error.
    return point ? MakePlayCardAction(side, card, *point) : GamePlayActionData{};
}

// ---------------------------------------------------------------------------------------------- replay

std::unique_ptr<ISideTurnHooks> BattleStageManager::MakeReplayTurnHooks() {
    return std::make_unique<ReplayTurnHooks>();
}

void BattleStageManager::SetUpReplayGame() {
    if (!InitReplayGameDataSetting()) {
        SetReplayGameEnd(true);
        return;
    }
    // The recording's seed index replaces the one drawn on entry; no turn object is registered yet.
    unitBaseManager->Init(nullptr, mUserState->mReplayGameData->randomIndex);
    StartCoroutine(DelayStartGame());
}

bool BattleStageManager::InitReplayGameDataSetting() {
    if (!mUserState->mReplayGameData) {
        engine::Debug::LogError("BattleStageManager.InitReplayGameDataSetting: no recorded match to replay");
        return false;
    }
    Duelframe::ReplayGameData& record = *mUserState->mReplayGameData;
    firstAttackPlayerUserKey = record.firstAttackUserKey;
    // Records left from an earlier battle must not stand in for a side the recording lacks.
    mUserState->mBattleMyUserCardData.reset();
    mUserState->mBattleOtherUserCardData.reset();
    for (const Duelframe::GameUserInfo& user : record.userlist) {
        if (user.usn == record.usn) {
            mUserState->mBattleMyUserCardData = user;
        } else {
            mUserState->mBattleOtherUserCardData = user;
        }
    }
    // A replay plays the whole recording, also when the same record is watched again.
    record.nPlayActionNum = 0;
    if (!mUserState->mBattleMyUserCardData || !mUserState->mBattleOtherUserCardData) {
        engine::Debug::LogError("BattleStageManager.InitReplayGameDataSetting: the recording lacks a side");
        return false;
    }
    return true;
}

bool BattleStageManager::checkSyncData(std::int64_t syncDataValue) const {
    return unitBaseManager && unitBaseManager->GetAllUnitSyncData() == syncDataValue;
}

engine::Routine BattleStageManager::ReplayActionDataProcess() {
    // A replay is never a network game: its play status is the battle's state alone.
    co_await engine::WaitUntilState([this] { return CheckValidGamePlayStatus(); });
    co_await WaitModeDelay(BattleTables::GetSystemConf().replayActionDelay);
    std::optional<GamePlayActionData> action;
    if (mUserState && mUserState->mReplayGameData) {
        action = mUserState->mReplayGameData->PopReplayActionData();
    }
    if (!action || m_bGameOver) {
        SetReplayGameEnd(false);
        co_return;
    }
    if (!checkSyncData(action->syncDataValue)) {
        engine::Debug::LogWarning("[ReplayActionDataProcess] sync mismatch at action " +
                                  std::to_string(action->mActionNum));
        SetReplayGameEnd(true);
        co_return;
    }
    switch (action->mActionType) {
        case GamePlayActionType::PassTurn:
            PlayerStopTurn();
            EndTurn();
            co_return;
        case GamePlayActionType::UseCard:
            PlayCardAction(*action);
            // The side's next decision of this turn; it waits until the card's effects are over.
            StartCoroutine(ReplayActionDataProcess());
            co_return;
        default:
            // Nothing could advance the replay past it: it would wait for ever.
            engine::Debug::LogWarning("[ReplayActionDataProcess] unknown action type " +
                                      std::to_string(static_cast<std::int32_t>(action->mActionType)));
            SetReplayGameEnd(true);
            co_return;
    }
}

void BattleStageManager::SetReplayGameEnd(bool bDataError) {
    if (m_bGameOver) {
        return;
    }
    StopBattle();
    if (bDataError) {
        engine::Time::SetTimeScale(1.0f);
        mView->ShowReplayDataError(GameTableManager::GetText(kReplayDataErrorText), [server = mServer] {
            if (server) {
                server->GamePlayEnd();
            }
        });
        return;
    }
    const std::int32_t toastText = ReplayEndToastText(RecordedResult(mUserState.get()));
    if (toastText == 0) {
        ShowReplayResult();
        return;
    }
    const float seconds =
        kReplayEndToastSeconds / std::max(engine::Time::TimeScale(), kMinimumToastTimeScale);
    mView->ShowToast(GameTableManager::GetText(toastText), seconds);
    DelayAction(kReplayResultDelay, [self = engine::Ref<BattleStageManager>(this)] {
        if (BattleStageManager* driver = self.Get()) {
            driver->ShowReplayResult();
        }
    });
}

void BattleStageManager::ShowReplayResult() {
    engine::Time::SetTimeScale(1.0f);
    mView->OpenGameResult(GetCurrentPlayStageIndex(), RecordedResult(mUserState.get()));
}

void BattleStageManager::OnBackKeyExcute() {
    if (!mView || !mView->IsScreenShown())
        return;
    if (IsReplayGame()) {
        if (mServer)
            mServer->GamePlayEnd();
        return;
    }
    mView->OnClickSetting();
}
