/*
 * Declares the adapter through which battle sides reach the stage driver, so that they depend on
 * the IBattleHost interface and not on the driver class. The driver makes one host, keeps it from
 * battle to battle and binds each side it creates to it.
 */
#pragma once

#include "battle/IBattleHost.h"
#include "engine/core/Ref.h"

class BattleStageManager;

// The driver as its sides see it. The sides hold it shared; once the driver is gone it answers as a
// driver with no battle would.
class BattleStageHost final : public IBattleHost {
public:
    explicit BattleStageHost(BattleStageManager& driver) : mDriver(driver) {}

    bool CheckFirstTeam(std::int64_t userKey) const override;
    float CalcurateModeDelay(float delay, bool bOriginal) const override;
    void DeadPlayer(Duelframe::Player& side) override;
    bool IsPlayStatus() const override;
    void RemoveUnitBaseOnSpawnPoint(BoardUnitBase& unit) override;
    void AddUnitBaseOnSpawnPoint(BoardUnitBase& unit, BoardSlot* spawnPoint) override;
    ISystemEffectBattle* GetSystemEffectBattle() override;
    void SetGamePlayStatus(GamePlayStutas eStutas, float nDelay, bool bSendPacket) override;
    void ClearCurrentActionDeadUnit() override;
    void AddCurrentActionDeadUnit(BoardUnitBase& unit) override;
    void StartSystemEffectDeadUnit() override;
    std::optional<float> OpenCardUseTutorialStep(const Duelframe::Player& side,
                                                 const std::shared_ptr<RuntimeCard>& card) override;
    void ShowUnitEffect(const UnitBase& unit, std::int32_t effectId) override;
    void PlayCameraShake(InGameCameraShakeType type) override;
    std::int32_t GetTurnOverRemainTime() const override;
    std::int32_t GetCurrentPlayStageIndex() const override;
    StageModeType GetCurrentPlayStageMode() const override;

private:
    // Does not keep the driver alive: Get answers null once it is destroyed, which is why each
    // method fetches the pointer anew instead of storing it.
    engine::Ref<BattleStageManager> mDriver;
};
