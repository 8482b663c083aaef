#include "battle/BattleStageHost.h"

#include "battle/BattleStageManager.h"

bool BattleStageHost::CheckFirstTeam(std::int64_t userKey) const {
    const BattleStageManager* driver = mDriver.Get();
    return driver && driver->CheckFirstTeam(userKey);
}

float BattleStageHost::CalcurateModeDelay(float delay, bool bOriginal) const {
    const BattleStageManager* driver = mDriver.Get();
    return driver ? driver->CalcurateModeDelay(delay, bOriginal) : delay;
}

void BattleStageHost::DeadPlayer(Duelframe::Player& side) {
    if (BattleStageManager* driver = mDriver.Get()) {
        driver->DeadPlayer(side);
    }
}

bool BattleStageHost::IsPlayStatus() const {
    const BattleStageManager* driver = mDriver.Get();
    return driver && driver->GetGamePlayStatus() == GamePlayStutas::Play;
}

void BattleStageHost::RemoveUnitBaseOnSpawnPoint(BoardUnitBase& unit) {
    if (BattleStageManager* driver = mDriver.Get()) {
        driver->RemoveUnitBaseOnSpawnPoint(unit);
    }
}

std::int32_t BattleStageHost::GetCurrentPlayStageIndex() const {
    const BattleStageManager* driver = mDriver.Get();
    return driver ? driver->GetCurrentPlayStageIndex() : 0;
}

StageModeType BattleStageHost::GetCurrentPlayStageMode() const {
    const BattleStageManager* driver = mDriver.Get();
    return driver ? driver->GetCurrentPlayStageMode() : StageModeType::PVE;
}
