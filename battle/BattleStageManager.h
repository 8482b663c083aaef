#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/BattleRecorder.h"
#include "battle/BattleSideFactory.h"
#include "battle/BattleUserState.h"
#include "battle/BoardSlotRegistry.h"
#include "battle/EffectStepScheduler.h"
#include "battle/GamePlayActionData.h"
#include "battle/GamePlayStutas.h"
#include "battle/GameState.h"
#include "battle/IAIPlayerDriver.h"
#include "battle/IBattleServer.h"
#include "battle/IBattleStageView.h"
#include "battle/IBoardUnitTurnActions.h"
#include "battle/ISideTurnHooks.h"
#include "battle/ISystemEffectBattle.h"
#include "battle/ISystemEffectPresenter.h"
#include "battle/RandomSyncReader.h"
#include "battle/UnitBaseManager.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/MonoSingleton.h"
#include "net/GameResultType.h"
#include "tables/StageTable.h"
#include "tables/TableEnums.h"

class BattleStageHost;
class BoardUnitBase;
namespace Duelframe {
class Player;
}

// The battle driver of the battle stage scene: sets one battle up for its play mode, runs its turns team by
// team and ends it with a result. Lives with the battle stage scene; one battle at a time.
//
// What it works with is given before OnEnterScene: the player's state, and optionally the battle screen,
// the server client, the maker of the side objects and the board units' own turn actions. Without them the
// battle runs headless and sends no result.
//
// It is also the battle the effect engine and the computer player run in: its sides, the shared random
// values, the board slots, the effect clock (an EffectStepScheduler on its object) and the summons.
class BattleStageManager : public GameCore::Pattern::MonoSingleton<BattleStageManager>,
                           public ISystemEffectBattle,
                           public IAIPlayerDriver {
public:
    static constexpr float kStartGameDelay = 1.0f;
    static constexpr float kFirstTurnEntryDelay = 1.0f;
    static constexpr float kFirstTurnAvatarDelay = 2.0f;
    static constexpr float kTurnBannerStep = 0.6f;
    static constexpr float kShieldPanelDelay = 2.5f;
    static constexpr std::int32_t kMyTurnSound = 10007;
    static constexpr std::int32_t kFirstStartSound = 21;
    static constexpr std::int32_t kStartSoundCount = 4;
    static constexpr std::int32_t kLocalInstanceId = 1000;
    static constexpr std::int32_t kOtherInstanceId = 2000;
    // The battle tutorial's condition kinds.
    static constexpr std::int32_t kTutorialTurnStart = static_cast<std::int32_t>(TutorialCndType::turnStart);
    static constexpr std::int32_t kTutorialCardUse = static_cast<std::int32_t>(TutorialCndType::useCard);
    static constexpr std::int32_t kNextActorAttempts = 3;
    static constexpr std::int32_t kSessionExpiredCode = 12001120;
    // Effects shown on a unit at its turn start.
    static constexpr std::int32_t kPoisonHitEffect = 100402;
    static constexpr std::int32_t kPoisonBlockedEffect = 100404;
    static constexpr std::int32_t kStunEffect = 100401;

    BattleStageManager();

    void SetUserState(std::shared_ptr<BattleUserState> userState) { mUserState = std::move(userState); }
    void SetStageView(std::unique_ptr<IBattleStageView> view);
    void SetServer(std::shared_ptr<IBattleServer> server) { mServer = std::move(server); }
    void SetSideFactory(std::unique_ptr<BattleSideFactory> factory);
    // Null restores the board units' own attack rules.
    void SetBoardUnitActions(std::unique_ptr<IBoardUnitTurnActions> actions);
    void SetPresenter(std::unique_ptr<ISystemEffectPresenter> presenter);

    // --- set-up ---
    // Called once the battle stage scene has loaded: sets the battle up for the current play mode and ends
    // with the mulligan or the delayed start.
    void OnEnterScene();
    void OpenMulligan();
    // Closes the scene-loading window once it has shown for the minimum loading time; started by the battle
    // stage scene with the seconds its loading took.
    engine::Routine DelayCloseGamesceneLoading(float nLoadTime);
    // Creates the sides and starts the first turn; once per battle.
    void StartGame();
    void OnExitScene();
    bool CheckFirstTeam(std::int64_t userCSN) const { return userCSN == firstAttackPlayerUserKey; }
    // The mulligan window rearranges the deck with it.
    static void ShuffleCardDeck(std::vector<CardData>& lSelectUserDeckCardDatas);

    // --- turn loop ---
    // Starts the turn of the actor the turn order chose.
    void StartTurnOf(UnitBase& actor, bool bPrevIsPlayerTurn, bool bPrevIsMyteam, bool bStartGame);
    virtual engine::Routine PlayerRunTurn();
    // Ends the turn of that unit or side; null means the current actor. Only the current actor's first
    // request counts: a late or repeated one while its turn is already ending is ignored.
    void SendTurnEnd(UnitBase* sUnitBase) override;
    virtual void PlayerStopTurn();
    virtual void StartTurn() {}
    virtual void EndTurn();
    engine::Routine TurnEndSystemEffect(bool bStartGame);
    engine::Routine SystemEffectDeadUnit(bool bCallPlayeStatus);
    // After a card's chain: the units it killed take their turns, then play is handed back; at once when it
    // killed none, which needs no routine.
    void StartSystemEffectDeadUnit();
    // In tutorial battles, the step for the side's use of the card, opened: its duration.
    std::optional<float> OpenCardUseTutorialStep(const Duelframe::Player& side, const RuntimeCardPtr& card);
    void AddCurrentActionDeadUnit(BoardUnitBase& sDeadUnit);
    void ClearCurrentActionDeadUnit() { lCurrentActionDeadUnit.clear(); }
    bool HasCurrentActionDeadUnit() const { return !lCurrentActionDeadUnit.empty(); }
    // Orders the dead units by the shared random table, alike on every peer.
    void CurrentActionDeadUnit_Shuffle();
    void SetGamePlayStatus(GamePlayStutas eStutas, float nDelay, bool bSendPacket);
    GamePlayStutas GetGamePlayStatus() const { return m_eGamePlayStatus; }
    // Play status, and in an online game the turn's play time not yet over.
    bool CheckValidGamePlayStatus() const override;
    bool IsPlayStatusOnTheClock() const override { return IsNetworkGame(); }
    float CalcurateModeDelay(float delay, bool /*bOriginal*/) const override { return delay; }
    // Online the highest action number executed; offline the count of actions completed.
    std::int32_t GetLastCompleteActionNumber() const { return mLastCompleteActionNumber; }
    void UpdateResetAllPlayerActive();
    std::int32_t GetTurnOverRemainTime(bool bCheckNetworkError) const;
    std::int32_t GetRandomSeedValue(RandomSeedType sType, std::int32_t randomSeedOffset,
                                    std::int32_t attackerRandomSeedOffset) const;
    // A new turn object joins the scheduler, on that slot when one is given.
    void AddUnitBaseOnSpawnPoint(BoardUnitBase& unitBase, BoardSlot* sSpawnPoint);
    void RemoveUnitBaseOnSpawnPoint(BoardUnitBase& unit);

    // --- battle actions ---
    static constexpr float kNoManaToastSeconds = 1.0f;
    static constexpr std::int32_t kNoManaToastText = 1015017;
    // The local player released the lifted hand card on a board point, with the object standing there.
    void onClickTouchPoint(BoardSlot& touchPoint, UnitBase* sUnitBase);
    const GamePlayActionData& GetSendGamePlayActionData() const { return sendGamePlayActionData; }
    // Offline the request is executed at once; the input stays locked until the card's effects are over.
    void RequestGamePlayAction(const GamePlayActionData& sActionData);
    // Executes a play-card action; false when it was dropped. Online a dropped action still hands input
    // back and is reported complete, as every peer drops it alike.
    bool PlayCardAction(const GamePlayActionData& sActionData);
    // A play-card action of the side's hand card at that board point.
    GamePlayActionData MakePlayCardAction(const Duelframe::Player& side, const RuntimeCard& card,
                                          const BoardSlot& touchPoint) const;
    void AllDisbleTouchUI();
    // The computer player's moves: the same execution as any other play.
    bool PlayCardAction(Duelframe::Player& side, const RuntimeCardPtr& card,
                        const BoardSlot& touchPoint) override;
    bool UseMagicCard(Duelframe::Player& side, const RuntimeCardPtr& card, UnitBase* sTarget) override;
    ISystemEffectBattle& GetSystemEffectBattle() override { return *this; }

    // --- the battle as the effect engine sees it ---
    BattleSides GetPlayers() const override;
    const RandomSyncReader& GetRandomSync() const override;
    BoardSlotRegistry& GetTouchPointManager() override;
    ISystemEffectPresenter& GetPresenter() override { return *mPresenter; }
    void Defer(float delaySeconds, std::function<void()>&& step) override;
    std::int32_t SummonUnit(Duelframe::Player& side, const RuntimeCardPtr& attackerRuntimeCard,
                            std::int64_t cardIndex, std::int32_t summonCount) override;
    void FromCardsToFieldSummonUnit(Duelframe::Player& side, float delay,
                                    std::vector<RuntimeCardPtr> cards) override;
    void ShowUnitEffect(const UnitBase& unit, std::int32_t effectId) {
        mView->ShowUnitEffect(unit, effectId);
    }
    void PlayCameraShake(InGameCameraShakeType type) { mView->PlayCameraShake(type); }
    void ShowAttackRangePanel(const BoardUnitBase& attacker, bool bShow) {
        mView->ShowAttackRangePanel(attacker, bShow);
    }

    // --- end of battle ---
    void CheckEndGame(bool bCheckDeadExhaustion);
    void DeadPlayer(Duelframe::Player& player);
    void EndGame(GameResultType eResult, bool isEscape = false);
    void SendResultPacket(GameResultType eResult);

    // --- online play: action sync, link watch ---
    static constexpr float kCheckPingInterval = 1.0f;
    static constexpr float kOnlineTimeOverPassDelay = 2.0f;
    static constexpr std::int64_t kSeasonNoticeLeadLimit = 1800;
    static constexpr std::int32_t kSeasonEndNoticeText = 1025001;
    static constexpr float kSeasonEndNoticeStartDelay = 5.0f;
    static constexpr float kSeasonEndNoticeSeconds = 1.0f;
    static constexpr std::int32_t kWaitingForPeersText = 1015026;
    // Never lowers the number.
    void SetLastCompleteActionNumber(std::int32_t lastCompleteActionNumber);
    std::int32_t GetLastCompleteActionNoticeNumber() const { return mLastCompleteActionNoticeNumber; }
    void SetLastCompleteActionNoticeNumber(std::int32_t lastCompleteActionNoticeNumber);
    // The action being executed whose completion is still to be reported.
    void SetNoticeGamePlayActionData(const GamePlayActionData& actionData) {
        noticeGamePlayActionData = actionData;
    }
    const std::optional<GamePlayActionData>& GetNoticeGamePlayActionData() const {
        return noticeGamePlayActionData;
    }
    // Reports an executed action complete with the battle's sync value now.
    void sendGamePlayActionComplete(const std::optional<GamePlayActionData>& gamePlayActionNoticeData);
    void sendGameDataSyncReconfirm();
    void sendGameDataSync();
    // A pass-turn action the game server relayed; the turn ends once every peer has completed it.
    void PassTurnAction(const GamePlayActionData& packet);
    virtual engine::Routine DelayPassTurn(GamePlayActionData packet);
    void CheckPing();
    bool CheckNetworkLag() const;
    bool CheckActionLag() const;
    void SetCheckLocalNetworkErrorState(bool bNetworkErrorState);
    void SetNetworkErrorState(bool bNetworkErrorState) { mNetworkErrorState = bNetworkErrorState; }
    bool GetNetworkErrorState() const { return mNetworkErrorState; }
    bool GetCheckLocalNetworkErrorState() const { return mCheckLocalNetworkErrorState; }
    std::int64_t GetCheckLocalNetworkErrorStateTime() const { return mCheckLocalNetworkErrorStateTime; }
    // Ends an online battle as lost because the local link is gone; no result is sent.
    void MyDisconnectEndGame();
    void CheckSeasonEndNotice();
    bool CheckValidActionNum() const { return true; }
    // No battle popup stands in front of the board.
    bool CheckPopup() const;
    void SetRunningAIUnitBattleStatus(bool bRunning) { mRunningAIUnitBattle = bRunning; }
    bool GetRunningAIUnitBattle() const { return mRunningAIUnitBattle; }
    std::int64_t GetRemainPlayTime() const { return mRemainPlayTime; }
    void SetRemainPlayTime(std::int64_t remainPlayTime) { mRemainPlayTime = remainPlayTime; }
    std::int64_t GetReconnectVaildTime() const { return mReConnectVaildTime; }
    void SetReconnectVaildTime(std::int64_t reConnectVaildTime) { mReConnectVaildTime = reConnectVaildTime; }
    std::int64_t GetLastCompleteActionTime() const { return mLastCompleteActionTime; }
    void SetLastCompleteActionTime(std::int64_t lastCompleteActionTime) {
        mLastCompleteActionTime = lastCompleteActionTime;
    }

    // --- recording and replay ---
    // A replay is entered like any battle: the recording in the player state's mReplayGameData, the mode
    // REPLAY and the stage it was fought on. It ends with the view's OpenGameResult, or with its
    // ShowReplayDataError when the battle and the recording part.
    static constexpr std::int32_t kReplayDataErrorText = 1015035;
    static constexpr float kReplayEndToastSeconds = 2.5f;
    static constexpr float kReplayResultDelay = 3.0f;
    // Battles started from now on are recorded (replays never are); each start drops the previous record.
    void SetBattleRecording(bool bRecord) { mRecordBattles = bRecord; }
    // How stage battles entered from now on start; what is left unset is drawn or read from the stage as
    // usual. For tests and tools that choose a battle without searching engine seeds.
    struct StageBattleStart {
        std::optional<std::int32_t> randomSeedIndex;  // 0 to UnitBaseManager::kRandomSeedCount - 1
        std::optional<bool> localMovesFirst;
    };
    void SetStageBattleStart(const StageBattleStart& start) { mStageBattleStart = start; }
    // The record of the last battle started while recording: complete, with its result, once it is over.
    // Null when none was recorded.
    const Duelframe::ReplayGameData* GetBattleRecord() const;
    // Plays the next recorded action of a replay, then hands over to the next run.
    virtual engine::Routine ReplayActionDataProcess();
    // The battle is in the state in which the action stamped with that sync value was made.
    bool checkSyncData(std::int64_t syncDataValue) const;
    void SetReplayGameEnd(bool bDataError);
    void ShowReplayResult();

    // --- look-ups ---
    Duelframe::Player* GetPlayerByTeam(bool bTeam) const;
    using ISystemEffectBattle::GetPlayer;
    Duelframe::Player* GetPlayer(std::int64_t userKey) const;
    Duelframe::Player* GetCurrentPlayer() const { return m_sCurrentPlayer.Get(); }
    UnitBaseManager* GetUnitBaseManager() const { return unitBaseManager.get(); }
    std::int32_t GetCurrentRound() const { return currentRound; }
    bool GetGameOver() const { return m_bGameOver; }
    bool GetAttackTeamFlag() const { return m_bAttackTeamFlag; }
    bool GetTurnOverUse() const { return m_turnOverUse; }
    std::int64_t GetFirstAttackPlayerUserKey() const { return firstAttackPlayerUserKey; }
    std::int32_t GetCurrentPlayStageIndex() const;
    StageModeType GetCurrentPlayStageMode() const;
    // The back key that no window took: a replay leaves the battle, any other battle opens its settings.
    // Nothing while the battle screen does not show.
    void OnBackKeyExcute();
    void PauseGame(bool bPause) { m_bPause = bPause; }

protected:
    bool IsDestroy() override { return true; }

private:
    // The end of the dead units' turns after a card: play back to the side, after the card delay.
    void HandPlayBackAfterDeadUnits();
    struct BattleSide {
        engine::Ref<Duelframe::Player> player;
        std::unique_ptr<ISideTurnHooks> hooks;
    };

    bool IsStageGame() const;
    // The tutorial's set-up choices follow the stage row, so that its replay makes them alike.
    static bool IsTutorialStage(const StageTable& stage);
    void SetUpStageGame(const StageTable& stage);
    void PrepareStageDecks(const StageTable& stage);
    engine::Routine DelayStartGame();
    void CreatePlayer();
    void CreateOtherPlayer();
    bool CreateSide(bool bIsMyteam, const Duelframe::GameUserInfo& record, std::int64_t userKey);
    void InitPlayerShiledHP();
    bool IsReplayGame() const { return mUserState && mUserState->IsReplayGame(); }
    void SetUpReplayGame();
    bool InitReplayGameDataSetting();
    static std::unique_ptr<ISideTurnHooks> MakeReplayTurnHooks();
    void BeginBattleRecord();
    // Feeds an executed action to the recorder when it was played; passes executed from a server notice
    // belong here too.
    void RecordAction(const GamePlayActionData& action, std::int64_t syncBefore, bool bPlayed);
    std::int64_t GetSyncTotal() const;
    // The action a replay must execute to play a magic card at that target.
    GamePlayActionData MakeMagicCardAction(const Duelframe::Player& side, const RuntimeCard& card,
                                           UnitBase* sTarget);
    ISideTurnHooks* FindHooks(const Duelframe::Player& side) const;

    bool IsNetworkGame() const { return mUserState && mUserState->IsNeworkGame(); }
    std::int64_t GetServerTime() const;
    std::int64_t GetDeviceTime() const;
    // The login answer of the game server; null (with an error line) when there is none.
    const GameServerLogin* FindGameServerLogin() const;
    void initPVPData();
    void SetUpNetworkGame();
    void InitUserDataSetting();
    void RegisterOnlineMessages();
    void ScheduleOnlineWatch();
    // Online the last unit turn of a side's unit phase and a side's pass travel through the game server.
    void SendNetworkTurnEnd(UnitBase& actor);
    bool ExecutePlayCardAction(const GamePlayActionData& sActionData);
    // Stamps the action with the sync value and hands it to the game server.
    void SendNetworkAction(const GamePlayActionData& sActionData);
    void ScheduleActionComplete();
    // The local side's turn is passed for it once its play time is over.
    engine::Routine PassTurnOnPlayTimeOver(std::uint64_t turnSerial);

    // A wait of the battle's pace, awaited in place: a delay of 0 or less goes on at once, without a frame.
    class ModeDelay {
    public:
        explicit ModeDelay(float seconds) : mWait(seconds), mNone(!(seconds > 0)) {}
        bool await_ready() const noexcept { return mNone; }
        void await_suspend(engine::Routine::Handle routine) { mWait.await_suspend(routine); }
        void await_resume() const noexcept {}

    private:
        engine::WaitForSeconds mWait;
        bool mNone;
    };
    ModeDelay WaitModeDelay(float seconds) const { return ModeDelay(CalcurateModeDelay(seconds, false)); }
    // What every turn starts with, as its routine begins.
    void BeginTurn(bool bBoardUnit);
    engine::Routine BoardUnitTurnStart(engine::Ref<BoardUnitBase> unit, bool bPrevIsPlayerTurn,
                                       bool bPrevIsMyteam, bool bStartGame);
    engine::Routine PlayerTurnStart(engine::Ref<Duelframe::Player> side, bool bPrevIsPlayerTurn,
                                    bool bPrevIsMyteam, bool bStartGame);
    void ApplyGamePlayStatus(GamePlayStutas eStutas);
    // The status applied, and offline one more action counted complete when asked.
    void ApplyGamePlayStatus(GamePlayStutas eStutas, bool bCountComplete);
    void ApplyGamePlayStatusAfter(float delay, GamePlayStutas eStutas, bool bCountComplete);
    // Play is set again once the clock no longer holds input.
    void SetGamePlayStatusOnInputRelease(EffectStepScheduler& clock, float nDelay, bool bSendPacket);
    // The made sides, in the order made; the first one that matches.
    template <class Visit>
    void ForEachSide(Visit visit) const;
    template <class Match>
    Duelframe::Player* FindSide(Match match) const;
    void StopTurnCoroutine();
    // Ends the current turn; input is taken unless it still is since the side's own turn end.
    void FinishTurn(bool bTakeInput);
    // Every way a battle ends: the end shake, game over, input locked and the turn stopped.
    void StopBattle();

    std::unique_ptr<Duelframe::GameState> gameState;
    GamePlayStutas m_eGamePlayStatus = GamePlayStutas::NoTouch;
    // In the order they were made; the entries past mSideCount stay empty. A fixed pair: the sides are listed
    // on nearly every action and effect.
    std::array<BattleSide, BattleSides::kMaxSides> lPlayer;
    std::size_t mSideCount = 0;
    engine::Ref<Duelframe::Player> m_sCurrentPlayer;
    std::unique_ptr<UnitBaseManager> unitBaseManager;
    std::unique_ptr<RandomSyncReader> mRandomSync;
    std::unique_ptr<BoardSlotRegistry> touchPointManager;
    engine::Ref<EffectStepScheduler> mEffectClock;
    std::int32_t mLastCompleteActionNumber = 0;
    GamePlayActionData sendGamePlayActionData;
    std::vector<engine::Ref<BoardUnitBase>> lCurrentActionDeadUnit;
    std::int32_t currentRound = 0;
    bool m_bGameOver = false;
    engine::RoutineHandle turnCoroutine;
    bool m_bPause = false;
    bool m_bAttackTeamFlag = false;
    bool m_turnOverUse = true;
    std::int64_t firstAttackPlayerUserKey = 0;
    // Counts the stops of player turns: a player turn that has been stopped while its routine still runs
    // (a side that passed at once) must not go on to its time limit.
    std::uint64_t mPlayerTurnSerial = 0;
    // From the end of a turn until the next actor's turn starts; turn-end requests then count for nothing.
    bool mTurnEnding = false;

    std::int32_t mLastCompleteActionNoticeNumber = 0;
    std::int64_t mRemainPlayTime = 0;
    std::int64_t mLastCompleteActionTime = 0;
    std::int64_t mLastRequestPingTime = 0;
    std::int64_t mReConnectVaildTime = 0;
    std::optional<GamePlayActionData> noticeGamePlayActionData;
    bool mRunningAIUnitBattle = false;
    bool mNetworkErrorState = false;
    bool mCheckLocalNetworkErrorState = false;
    std::int64_t mCheckLocalNetworkErrorStateTime = 0;

    std::shared_ptr<BattleUserState> mUserState;
    std::unique_ptr<IBattleStageView> mView;
    std::shared_ptr<IBattleServer> mServer;
    std::unique_ptr<BattleSideFactory> mSideFactory;
    std::unique_ptr<IBoardUnitTurnActions> mUnitActions;
    std::unique_ptr<ISystemEffectPresenter> mPresenter;
    std::shared_ptr<BattleStageHost> mHost;
    bool mRecordBattles = false;
    StageBattleStart mStageBattleStart;
    BattleRecorder mRecorder;
};
