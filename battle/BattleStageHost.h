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
    std::int32_t GetCurrentPlayStageIndex() const override;
    StageModeType GetCurrentPlayStageMode() const override;

private:
    engine::Ref<BattleStageManager> mDriver;
};
