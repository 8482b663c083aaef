/*
 * Gives the network client its view of the running battle, built on one lookup and one helper.
 * Driver finds the current battle driver or null, and WithDriver runs an action on it only if it
 * is found. The class has no data members of its own, so the same object can serve battle after
 * battle.
 */
#pragma once

#include <cstdint>

#include "net/NetworkBattleDriver.h"

// A forward declaration is enough, since this header only passes pointers and references; the
// calls into the driver are made in the source file.
class BattleStageManager;

// The battle driver of the battle stage as the network client drives it; silent while no battle stage
// is loaded.
class StageNetworkDriver final : public NetworkBattleDriver {
public:
    bool Exists() const override { return Driver() != nullptr; }
    bool GetGameOver() const override;
    GamePlayStutas GetGamePlayStatus() const override;
    void SetNoTouch() override;
    bool GetRunningAIUnitBattle() const override;
    std::int64_t GetAllUnitSyncData() const override;

    std::int32_t GetLastCompleteActionNumber() const override;
    void SetLastCompleteActionNumber(std::int32_t number) override;
    std::int32_t GetLastCompleteActionNoticeNumber() const override;
    void SetLastCompleteActionNoticeNumber(std::int32_t number) override;
    void SetNoticeGamePlayActionData(const GamePlayActionData& action) override;
    void PlayCardAction(const GamePlayActionData& action) override;
    void PassTurnAction(const GamePlayActionData& action) override;
    void EndTurn() override;

    void OpenMulligan() override;
    void DelayCloseGamesceneLoading() override;
    void StartGame() override;
    void SetRemainPlayTime(std::int64_t remainPlayTime) override;
    void SetLastCompleteActionTime(std::int64_t serverTime) override;
    void SetReconnectVaildTime(std::int64_t seconds) override;
    void SetNetworkErrorState(bool bNetworkErrorState) override;
    std::int32_t GetTurnOverRemainTime(bool bCheckNetworkError) const override;
    void sendGameDataSyncReconfirm() override;

    void EndGame(GameResultType result, bool isEscape) override;
    void MyDisconnectEndGame() override;

private:
    static BattleStageManager* Driver();
    // Runs the action before returning and discards any result, so a getter that needs a value
    // calls Driver instead.
    template <class Call>
    static void WithDriver(Call&& call) {
        if (BattleStageManager* driver = Driver()) {
            call(*driver);
        }
    }
};
