#pragma once

#include <cstdint>

#include "net/GamePlayActionData.h"
#include "net/GamePlayStutas.h"
#include "net/GameResultType.h"

// The battle driver as the game server's replies and notices drive it: its two action counters, the
// action being executed, its input status, the steps of an online battle and its ends. The battle side
// answers for it; this base stands for "no battle is running" and does nothing.
class NetworkBattleDriver {
public:
    virtual ~NetworkBattleDriver() = default;

    // A battle stage with its driver is loaded.
    virtual bool Exists() const { return false; }
    virtual bool GetGameOver() const { return false; }
    virtual GamePlayStutas GetGamePlayStatus() const { return GamePlayStutas::NoTouch; }
    // Locks the local player's input.
    virtual void SetNoTouch() {}
    // A board unit's automatic attack is running on the screen.
    virtual bool GetRunningAIUnitBattle() const { return false; }
    // The sum of the sync values of every turn object, now.
    virtual std::int64_t GetAllUnitSyncData() const { return 0; }

    // The highest action number executed, and the highest every peer completed; neither is ever lowered.
    virtual std::int32_t GetLastCompleteActionNumber() const { return 0; }
    virtual void SetLastCompleteActionNumber(std::int32_t /*number*/) {}
    virtual std::int32_t GetLastCompleteActionNoticeNumber() const { return 0; }
    virtual void SetLastCompleteActionNoticeNumber(std::int32_t /*number*/) {}
    // The action being executed, whose completion the driver reports when it is done.
    virtual void SetNoticeGamePlayActionData(const GamePlayActionData& /*action*/) {}
    virtual void PlayCardAction(const GamePlayActionData& /*action*/) {}
    virtual void PassTurnAction(const GamePlayActionData& /*action*/) {}
    virtual void EndTurn() {}

    // --- the steps of an online battle ---
    virtual void OpenMulligan() {}
    // Closes the battle's loading screen once it has shown for the configured minimum time.
    virtual void DelayCloseGamesceneLoading() {}
    virtual void StartGame() {}
    // Server seconds at which the current turn's play time ends.
    virtual void SetRemainPlayTime(std::int64_t /*remainPlayTime*/) {}
    // Server seconds of the last own completion report; 0 when none is pending.
    virtual void SetLastCompleteActionTime(std::int64_t /*serverTime*/) {}
    virtual void SetReconnectVaildTime(std::int64_t /*seconds*/) {}
    virtual void SetNetworkErrorState(bool /*bNetworkErrorState*/) {}
    virtual std::int32_t GetTurnOverRemainTime(bool /*bCheckNetworkError*/) const { return 0; }
    // Sends the remembered completion again after the configured retry time.
    virtual void sendGameDataSyncReconfirm() {}

    // --- ends ---
    virtual void EndGame(GameResultType /*result*/, bool /*isEscape*/) {}
    // Lost by the own link: switches back to the web server and shows LOSE; no result is sent.
    virtual void MyDisconnectEndGame() {}
};
