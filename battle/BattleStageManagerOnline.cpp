// The battle driver's online side: set-up from the game server's login answer, the actions that travel
// through the game server with their completion reports, the link watch, and the season-end notice.

#include <algorithm>
#include <limits>
#include <string>

#include "battle/BattleStageManager.h"
#include "battle/BattleTables.h"
#include "battle/BoardUnitBase.h"
#include "battle/EffectTargetKinds.h"
#include "battle/Player.h"
#include "engine/core/Debug.h"
#include "foundation/Text.h"
#include "tables/GameTableManager.h"

using Duelframe::Player;

namespace {

// Each name keys both its registration in RegisterOnlineMessages and the later Invoke,
// CancelInvoke and IsInvoking calls, so these must keep sharing the constant.
constexpr const char* kCheckPingMessage = "CheckPing";
constexpr const char* kSeasonEndNoticeMessage = "CheckSeasonEndNotice";
constexpr const char* kGameDataSyncMessage = "sendGameDataSync";

void Ignore(const RSCallBackData& /*answer*/) {}

// Minutes from the content table turned into seconds, widened to 64 bits before the
// multiplication. Without the tables the lead is 0, which puts the notice at the settlement
// itself.
std::int64_t SeasonNoticeLeadSeconds() {
    if (!GameTableManager::IsInstance() || !GameTableManager::Instance().ContentsConf()) {
        return 0;
    }
    return static_cast<std::int64_t>(
               GameTableManager::Instance().ContentsConf()->seasonRewanoticeTimeToSeasonClose) *
           60;
}

}  // namespace

// ---------------------------------------------------------------------------------------------- set-up

std::int64_t BattleStageManager::GetServerTime() const {
    return mServer ? mServer->GetRealServerTimeLong() : 0;
}

// Used in this file only for the length of a link outage: both ends are read from this clock, so
// only their difference counts.
std::int64_t BattleStageManager::GetDeviceTime() const {
    return mServer ? mServer->GetCurrentServerTimeLong() : 0;
}

// Null, after logging an error, when there is no server client or no login answer; the caller has
// to check.
const GameServerLogin* BattleStageManager::FindGameServerLogin() const {
    const GameServerLogin* login = mServer ? mServer->GetGameServerLogin() : nullptr;
    if (!login) {
        engine::Debug::LogError(
            "BattleStageManager: an online battle without the game server's login answer");
    }
    return login;
}

void BattleStageManager::initPVPData() {
    // The action numbers must go back to 0 here because their setters only ever raise them: a 40
    // left from the last battle would hide the new battle's action 1. A 0 in the two time fields
    // means the watch has not started, and CheckNetworkLag and CheckActionLag then report no lag.
    sendGamePlayActionData = {};
    noticeGamePlayActionData.reset();
    mCheckLocalNetworkErrorState = false;
    mCheckLocalNetworkErrorStateTime = 0;
    mRunningAIUnitBattle = false;
    mNetworkErrorState = false;
    firstAttackPlayerUserKey = 0;
    mLastCompleteActionNumber = 0;
    mLastCompleteActionNoticeNumber = 0;
    mRemainPlayTime = 0;
    mLastCompleteActionTime = 0;
    mLastRequestPingTime = 0;
    mReConnectVaildTime = BattleTables::GetSystemConf().reconnectExpireTime;
}

void BattleStageManager::SetUpNetworkGame() {
    RegisterOnlineMessages();
    InitUserDataSetting();
    mView->SetSceneLoadingWaitingText(GameTableManager::GetText(kWaitingForPeersText));
    // The game server answers once every peer is ready: the server client then opens the mulligan.
    mServer->RequestGameIamReady(Ignore);
}

// Sorts the login's users into the own side and the other side by comparing each usn with the
// local userKey. Without a login answer or a user state, the earlier data stays untouched.
void BattleStageManager::InitUserDataSetting() {
    const GameServerLogin* login = FindGameServerLogin();
    if (!login || !mUserState) {
        return;
    }
    firstAttackPlayerUserKey = login->firstAttackUserKey;
    for (const Duelframe::GameUserInfo& user : login->userlist) {
        const std::string key = "[" + std::to_string(user.usn) + "] InitUserDataSetting ";
        if (user.usn == mUserState->userKey) {
            mUserState->mBattleMyUserCardData = user;
            engine::Debug::Log(key + "mBattleMyUserCardData ");
        } else {
            mUserState->mBattleOtherUserCardData = user;
            engine::Debug::Log(key + "mBattleOtherUserCardData ");
        }
    }
}

void BattleStageManager::RegisterOnlineMessages() {
    RegisterMessage(kCheckPingMessage, [this] { CheckPing(); });
    RegisterMessage(kSeasonEndNoticeMessage, [this] { CheckSeasonEndNotice(); });
    RegisterMessage(kGameDataSyncMessage, [this] { sendGameDataSync(); });
}

// May be called again during a battle: a ping watch already running is kept, while the season
// notice is dropped and timed anew.
void BattleStageManager::ScheduleOnlineWatch() {
    if (!IsInvoking(kCheckPingMessage)) {
        InvokeRepeating(kCheckPingMessage, 0, kCheckPingInterval);
    }
    CancelInvoke(kSeasonEndNoticeMessage);
    // The lead is added to now, so the difference to the settlement is the wait itself. With a
    // lead of 600 s and a settlement 1000 s away, the notice fires in 400 s. Inside the lead time
    // already, or at kSeasonNoticeLeadLimit and beyond, none is scheduled.
    const std::int64_t noticeFrom = GetServerTime() + SeasonNoticeLeadSeconds();
    const std::int64_t settlement = mUserState ? mUserState->seasonCalculateTime : 0;
    if (noticeFrom < settlement && settlement - noticeFrom < kSeasonNoticeLeadLimit) {
        Invoke(kSeasonEndNoticeMessage, static_cast<float>(settlement - noticeFrom));
    }
}

void BattleStageManager::CheckSeasonEndNotice() {
    // The time left is worked out again when the notice fires, and nothing is shown once the
    // settlement has passed.
    const std::int64_t now = GetServerTime();
    const std::int64_t settlement = mUserState ? mUserState->seasonCalculateTime : 0;
    if (now >= settlement) {
        return;
    }
    // Whole minutes, rounded down but at least 1: 150 s left shows 2, and 45 s shows 1 instead of
    // 0.
    const std::int64_t minutes = std::max<std::int64_t>((settlement - now) / 60, 1);
    mView->ShowSystemToast(
        GameCore::Utils::Text::Format(GameTableManager::GetText(kSeasonEndNoticeText), minutes),
        kSeasonEndNoticeStartDelay, kSeasonEndNoticeSeconds);
}

// ------------------------------------------------------------------------------------------ turn loop

bool BattleStageManager::CheckValidGamePlayStatus() const {
    if (m_eGamePlayStatus != GamePlayStutas::Play) {
        return false;
    }
    // mRemainPlayTime is a point in server time, not a duration. After initPVPData it is 0, so no
    // online play is valid until a deadline has been set.
    return !IsNetworkGame() || GetServerTime() < mRemainPlayTime;
}

bool BattleStageManager::CheckPopup() const {
    return !mView->IsBattlePopupOpen();
}

// Seconds until the turn's deadline. Offline there is no deadline, and the configured turn length
// comes back unchanged.
std::int32_t BattleStageManager::GetTurnOverRemainTime(bool bCheckNetworkError) const {
    if (!IsNetworkGame()) {
        return BattleTables::GetSystemConf().turnOver;
    }
    // While the link is down the turn is not passed on the clock.
    if (bCheckNetworkError && (mNetworkErrorState || mCheckLocalNetworkErrorState)) {
        // Any positive value does: it keeps the loop in PassTurnOnPlayTimeOver waiting until the
        // link is back.
        return 1;
    }
    // A deadline of 1000 read at 1010 gives -10, which is clamped to 0; the upper bound keeps the
    // narrowing to 32 bits from overflowing.
    const std::int64_t remain = mRemainPlayTime - GetServerTime();
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(remain, 0, std::numeric_limits<std::int32_t>::max()));
}

// Polls once a second instead of sleeping to the deadline, because SetCheckLocalNetworkErrorState
// can move the deadline while this waits.
engine::Routine BattleStageManager::PassTurnOnPlayTimeOver(std::uint64_t turnSerial) {
    while (GetTurnOverRemainTime(true) > 0) {
        co_await engine::WaitForSeconds{1.0f};
    }
    // An action still being played finishes first.
    co_await engine::WaitUntil{[this] { return m_eGamePlayStatus == GamePlayStutas::Play; }};
    co_await WaitModeDelay(kOnlineTimeOverPassDelay);
    // The turn may have changed during the waits above. The serial taken at the start keeps an old
    // routine from ending somebody else's turn.
    if (turnSerial == mPlayerTurnSerial) {
        SendTurnEnd(m_sCurrentPlayer.Get());
    }
}

// Ends the turn of a side or of a board unit. A side's pass, and the pass of the last unit of a
// side's phase, go through the server; the turns of the units before it end locally.
void BattleStageManager::SendNetworkTurnEnd(UnitBase& actor) {
    GamePlayActionData pass;
    // The pass claims the number after the last completed action: 13 if 12 was the last.
    pass.mActionNum = mLastCompleteActionNumber + 1;
    pass.mActionType = GamePlayActionType::PassTurn;
    if (auto* side = EffectTargetKinds::AsPlayer(&actor)) {
        pass.misPlayerPassTurn = true;
        pass.mPlayerUserKey = side->playerInfo->userKey;
    } else {
        auto* unit = EffectTargetKinds::AsBoardUnit(&actor);
        const Player* owner = unit ? unit->ownerPlayer.Get() : nullptr;
        pass.misPlayerPassTurn = false;
        // A unit without an owner gets key 0 and takes the local path below, so that key is never
        // sent.
        pass.mPlayerUserKey = owner ? owner->playerInfo->userKey : 0;
        // Both peers compute unit turns alike; only the end of a side's unit phase travels.
        if (!owner || !owner->checkAllBoardUnitUsedTurn(unit)) {
            EndTurn();
            return;
        }
    }
    // The turn ends when every peer has completed the pass; until then a second request counts for nothing.
    mTurnEnding = true;
    mRunningAIUnitBattle = false;
    if (!actor.isMyteam) {
        // The owner's client sends it.
        return;
    }
    SendNetworkAction(pass);
}

void BattleStageManager::SendNetworkAction(const GamePlayActionData& sActionData) {
    if (m_bGameOver || !unitBaseManager || !mServer) {
        return;
    }
    // Works on a copy, stamped with the sync value at the moment of sending, so the caller's data
    // stays as it was. Only a card play is also kept in sendGamePlayActionData; a pass does not
    // overwrite it.
    GamePlayActionData stamped = sActionData;
    stamped.syncDataValue = unitBaseManager->GetAllUnitSyncData();
    if (stamped.mActionType == GamePlayActionType::UseCard) {
        sendGamePlayActionData = stamped;
    }
    mServer->RequestGamePlayAction(stamped, Ignore);
}

bool BattleStageManager::PlayCardAction(const GamePlayActionData& sActionData) {
    const bool played = ExecutePlayCardAction(sActionData);
    if (!played && IsNetworkGame() && !m_bGameOver) {
        // Left waiting, both peers would wait for ever for each other's report.
        SetGamePlayStatus(GamePlayStutas::Play, 0, true);
    }
    return played;
}

void BattleStageManager::PassTurnAction(const GamePlayActionData& packet) {
    // A replay recomputes the ends of unit phases; only a side's pass goes into the record.
    if (packet.misPlayerPassTurn) {
        mRecorder.RecordPassTurn(packet.mPlayerUserKey, true, GetSyncTotal());
    }
    // The delay starts after the recording above, so the recorded sync total is the state before
    // the pass takes effect, which is what a replay compares.
    StartCoroutine(DelayPassTurn(packet));
}

// The packet is taken by value because the routine outlives the call that started it.
engine::Routine BattleStageManager::DelayPassTurn(GamePlayActionData packet) {
    co_await WaitModeDelay(BattleTables::GetSystemConf().passTurnDelay);
    if (packet.misPlayerPassTurn) {
        PlayerStopTurn();
    }
    engine::Debug::Log("[OnResponseGamePlayActionNotice] DelayPassTurn - " +
                       std::to_string(packet.mActionNum) + " user - " +
                       std::to_string(packet.mPlayerUserKey));
    // Reported after PlayerStopTurn, so the sync value sent along already contains its effects.
    sendGamePlayActionComplete(packet);
}

// ---------------------------------------------------------------------------------------- action sync

void BattleStageManager::SetLastCompleteActionNumber(std::int32_t lastCompleteActionNumber) {
    // Numbers only go up: a late 7 after a 9 leaves 9 in place.
    mLastCompleteActionNumber = std::max(mLastCompleteActionNumber, lastCompleteActionNumber);
}

void BattleStageManager::SetLastCompleteActionNoticeNumber(std::int32_t lastCompleteActionNoticeNumber) {
    mLastCompleteActionNoticeNumber =
        std::max(mLastCompleteActionNoticeNumber, lastCompleteActionNoticeNumber);
}

void BattleStageManager::ScheduleActionComplete() {
    if (!noticeGamePlayActionData) {
        return;
    }
    // Copied now, because the pending notice can be replaced or cleared before the delay ends, and
    // the report must name the action that finished.
    const GamePlayActionData finished = *noticeGamePlayActionData;
    DelayAction(CalcurateModeDelay(BattleTables::GetSystemConf().actionCompleteDeley, false),
                [this, finished] { sendGamePlayActionComplete(finished); });
}

void BattleStageManager::sendGamePlayActionComplete(
    const std::optional<GamePlayActionData>& gamePlayActionNoticeData) {
    if (!gamePlayActionNoticeData || !mServer || !unitBaseManager) {
        return;
    }
    // The argument may be the member noticeGamePlayActionData itself, so the code goes on with its
    // own copy.
    const GamePlayActionData action = *gamePlayActionNoticeData;
    engine::Debug::LogWarning("[OnResponseGamePlayActionNotice] sendGamePlayActionComplete - " +
                              std::to_string(action.mActionNum) + " ");
    // The pending notice is cleared only by a successful answer with the same action number; after
    // a failed one it stays. The callback looks the driver up through a Ref, since the answer can
    // arrive after the battle is gone.
    mServer->RequestGamePlayActionComplete(action, unitBaseManager->GetAllUnitSyncData(),
                                           [self = engine::Ref<BattleStageManager>(this),
                                            number = action.mActionNum](const RSCallBackData& answer) {
                                               BattleStageManager* driver = self.Get();
                                               // A later action's notice must keep its own pending report.
                                               if (driver && answer.success &&
                                                   driver->noticeGamePlayActionData &&
                                                   driver->noticeGamePlayActionData->mActionNum == number) {
                                                   driver->noticeGamePlayActionData.reset();
                                               }
                                           });
}

void BattleStageManager::sendGameDataSyncReconfirm() {
    // Cancelling first leaves one pending retry however often this is called; each call restarts
    // the wait.
    CancelInvoke(kGameDataSyncMessage);
    Invoke(kGameDataSyncMessage, BattleTables::GetSystemConf().syncRetryTime);
}

void BattleStageManager::sendGameDataSync() {
    // The sync value is computed when the retry fires, not when it was scheduled, so it shows the
    // state at that moment.
    if (mServer && unitBaseManager) {
        mServer->RequestGameDataSyncReConfirm(unitBaseManager->GetAllUnitSyncData(), Ignore);
    }
}

// ----------------------------------------------------------------------------------------- link watch

bool BattleStageManager::CheckNetworkLag() const {
    if (!mServer || !mServer->GetPVPNetworkPing()) {
        return false;
    }
    const BEConfiguration& conf = BattleTables::GetSystemConf();
    // The shorter of the two limits, the second one taken a second later: 5 and 10 give 5, while
    // 30 and 10 give 11.
    const std::int64_t limit = std::min<std::int64_t>(
        conf.unstableDetectTime, static_cast<std::int64_t>(conf.disconnectDetectTime) + 1);
    // Measured from the last successful ping answer, or from the first CheckPing if none has come
    // yet.
    return mLastRequestPingTime > 0 && GetServerTime() >= mLastRequestPingTime + limit;
}

bool BattleStageManager::CheckActionLag() const {
    if (!mServer || !mServer->GetPVPNetworkPing()) {
        return false;
    }
    // Measures the silence since the last completed action; 0 switches the check off until the
    // time is set again.
    return mLastCompleteActionTime > 0 &&
           GetServerTime() >= mLastCompleteActionTime + BattleTables::GetSystemConf().disconnectDetectTime;
}

// One beat of the link watch: judge the time since the last good answer, then send the next ping,
// whose answer clears the error state.
void BattleStageManager::CheckPing() {
    if (m_bGameOver || !mServer || !mServer->IsPVPSocketState() || !IsNetworkGame() ||
        !mServer->GetPVPNetworkPing()) {
        return;
    }
    // The opponent is blamed only while the local link is good, since a lagging local link would
    // delay the reports as well. Clearing the time keeps the popup from opening again on every
    // beat.
    if (!CheckNetworkLag() && CheckActionLag()) {
        // The opponent has not completed the action in time.
        mLastCompleteActionTime = 0;
        mView->OpenDisconnectPopup({PVPDisconnectMessageType::Other_AnimationSync, 0, 0});
    }
    // The first beat only starts the clock; with 0 left in place, CheckNetworkLag would never
    // report a lag.
    if (mLastRequestPingTime == 0) {
        mLastRequestPingTime = GetServerTime();
    }
    if (CheckNetworkLag()) {
        engine::Debug::LogWarning("[CheckPing]  SetCheckLocalNetworkErrorState");
        SetCheckLocalNetworkErrorState(true);
        mView->OpenDisconnectPopup(
            {PVPDisconnectMessageType::My_Disconnect, mUserState->userKey, mReConnectVaildTime});
    }
    if (m_bPause) {
        return;
    }
    mServer->RequestGamePing([self = engine::Ref<BattleStageManager>(this)](const RSCallBackData& answer) {
        BattleStageManager* driver = self.Get();
        if (!driver || !answer.success) {
            return;
        }
        // Only a successful answer moves the ping time, so failed or lost ones let the gap grow
        // until CheckNetworkLag reports it.
        driver->SetCheckLocalNetworkErrorState(false);
        driver->mLastRequestPingTime = driver->GetServerTime();
        driver->mView->CloseDisconnectPopup(PVPDisconnectMessageType::My_Disconnect);
    });
}

void BattleStageManager::SetCheckLocalNetworkErrorState(bool bNetworkErrorState) {
    // Every beat of an outage reports the error again. Without this return the start of the outage
    // would keep moving forward, and each good ping would lengthen the turn.
    if (bNetworkErrorState == mCheckLocalNetworkErrorState) {
        return;
    }
    if (bNetworkErrorState) {
        mCheckLocalNetworkErrorStateTime = GetDeviceTime();
    } else {
        // The turn's play time does not run while the local link is down.
        mRemainPlayTime += GetDeviceTime() - mCheckLocalNetworkErrorStateTime;
    }
    mCheckLocalNetworkErrorState = bNetworkErrorState;
}

void BattleStageManager::MyDisconnectEndGame() {
    // A battle that is already over keeps its result; the loss is shown only for one still
    // running.
    if (m_bGameOver) {
        return;
    }
    StopBattle();
    if (mServer) {
        mServer->ChangeServerSocket(false);
    }
    // The result screen gets the first PVE stage instead of the stage just played, or 0 when the
    // tables are not loaded.
    const std::int32_t firstPveStage = GameTableManager::IsInstance()
                                           ? GameTableManager::Instance().GetModeFirstStageIndex(
                                                 static_cast<std::int32_t>(StageModeType::PVE))
                                           : 0;
    mView->OpenGameResult(firstPveStage, GameResultType::LOSE);
}
