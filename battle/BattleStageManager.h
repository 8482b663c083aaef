#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/BattleSideFactory.h"
#include "battle/BattleUserState.h"
#include "battle/GamePlayStutas.h"
#include "battle/GameState.h"
#include "battle/IBattleServer.h"
#include "battle/IBattleStageView.h"
#include "battle/IBoardUnitTurnActions.h"
#include "battle/ISideTurnHooks.h"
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
class BattleStageManager : public GameCore::Pattern::MonoSingleton<BattleStageManager> {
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
    void SetBoardUnitActions(std::unique_ptr<IBoardUnitTurnActions> actions);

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
    engine::Routine TurnStartProcess(engine::Ref<UnitBase> sUnit, bool bPrevIsPlayerTurn, bool bPrevIsMyteam,
                                     bool bStartGame);
    virtual engine::Routine PlayerRunTurn();
    // Ends the turn of that unit or side; null means the current actor. Only the current actor's first
    // request counts: a late or repeated one while its turn is already ending is ignored.
    void SendTurnEnd(UnitBase* sUnitBase);
    virtual void PlayerStopTurn();
    virtual void StartTurn() {}
    virtual void EndTurn();
    engine::Routine TurnEndSystemEffect(bool bStartGame);
    engine::Routine SystemEffectDeadUnit(bool bCallPlayeStatus);
    void AddCurrentActionDeadUnit(BoardUnitBase& sDeadUnit);
    void ClearCurrentActionDeadUnit() { lCurrentActionDeadUnit.clear(); }
    // Orders the dead units by the shared random table, alike on every peer.
    void CurrentActionDeadUnit_Shuffle();
    void SetGamePlayStatus(GamePlayStutas eStutas, float nDelay, bool bSendPacket);
    GamePlayStutas GetGamePlayStatus() const { return m_eGamePlayStatus; }
    bool CheckValidGamePlayStatus() const { return m_eGamePlayStatus == GamePlayStutas::Play; }
    float CalcurateModeDelay(float delay, bool /*bOriginal*/) const { return delay; }
    void DrawAllUnitBuffUI();
    void UpdateResetAllPlayerActive();
    std::int32_t GetTurnOverRemainTime(bool bCheckNetworkError) const;
    std::int32_t GetRandomSeedValue(RandomSeedType sType, std::int32_t randomSeedOffset,
                                    std::int32_t attackerRandomSeedOffset) const;
    void RemoveUnitBaseOnSpawnPoint(BoardUnitBase& unit);

    // --- end of battle ---
    void CheckEndGame(bool bCheckDeadExhaustion);
    void DeadPlayer(Duelframe::Player& player);
    void EndGame(GameResultType eResult, bool isEscape = false);
    void SendResultPacket(GameResultType eResult);

    // --- look-ups ---
    std::vector<Duelframe::Player*> GetPlayers() const;
    Duelframe::Player* GetPlayerByTeam(bool bTeam) const;
    Duelframe::Player* GetCurrentPlayer() const { return m_sCurrentPlayer.Get(); }
    UnitBaseManager* GetUnitBaseManager() const { return unitBaseManager.get(); }
    std::int32_t GetCurrentRound() const { return currentRound; }
    bool GetGameOver() const { return m_bGameOver; }
    bool GetAttackTeamFlag() const { return m_bAttackTeamFlag; }
    bool GetTurnOverUse() const { return m_turnOverUse; }
    std::int64_t GetFirstAttackPlayerUserKey() const { return firstAttackPlayerUserKey; }
    std::int32_t GetCurrentPlayStageIndex() const;
    StageModeType GetCurrentPlayStageMode() const;
    void PauseGame(bool bPause) { m_bPause = bPause; }

protected:
    bool IsDestroy() override { return true; }

private:
    struct BattleSide {
        engine::Ref<Duelframe::Player> player;
        std::unique_ptr<ISideTurnHooks> hooks;
    };

    bool IsStageGame() const;
    void SetUpStageGame(const StageTable& stage);
    void PrepareStageDecks(const StageTable& stage);
    engine::Routine DelayStartGame();
    void CreatePlayer();
    void CreateOtherPlayer();
    bool CreateSide(bool bIsMyteam, const Duelframe::GameUserInfo& record, std::int64_t userKey);
    void InitPlayerShiledHP();
    ISideTurnHooks* FindHooks(const Duelframe::Player& side) const;

    engine::Routine WaitModeDelay(float seconds);
    engine::Routine BoardUnitTurnStart(engine::Ref<BoardUnitBase> unit, bool bPrevIsPlayerTurn,
                                       bool bPrevIsMyteam, bool bStartGame);
    engine::Routine PlayerTurnStart(engine::Ref<Duelframe::Player> side, bool bPrevIsPlayerTurn,
                                    bool bPrevIsMyteam, bool bStartGame);
    void ApplyGamePlayStatus(GamePlayStutas eStutas);
    void StopTurnCoroutine();

    std::unique_ptr<Duelframe::GameState> gameState;
    GamePlayStutas m_eGamePlayStatus = GamePlayStutas::NoTouch;
    std::vector<BattleSide> lPlayer;
    engine::Ref<Duelframe::Player> m_sCurrentPlayer;
    std::unique_ptr<UnitBaseManager> unitBaseManager;
    std::unique_ptr<RandomSyncReader> mRandomSync;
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

    std::shared_ptr<BattleUserState> mUserState;
    std::unique_ptr<IBattleStageView> mView;
    std::shared_ptr<IBattleServer> mServer;
    std::unique_ptr<BattleSideFactory> mSideFactory;
    std::unique_ptr<IBoardUnitTurnActions> mUnitActions;
    std::shared_ptr<BattleStageHost> mHost;
};
