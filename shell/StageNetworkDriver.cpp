/*
 * Relays the network client's calls to the battle stage's driver, fetched anew for each call so
 * that no pointer is kept past the battle. Getters check the pointer themselves because they need
 * a value to return when there is no driver; commands are skipped in that case, mostly by
 * WithDriver. A skipped command is not kept for later, so ask Exists first when that matters.
 */
#include "shell/StageNetworkDriver.h"

#include "battle/BattleStageManager.h"

// IsInstance comes first so that Instance is called only when a battle driver is there. The result
// may be null, and callers must check it.
BattleStageManager* StageNetworkDriver::Driver() {
    return BattleStageManager::IsInstance() ? BattleStageManager::Instance() : nullptr;
}

bool StageNetworkDriver::GetGameOver() const {
    const BattleStageManager* driver = Driver();
    // No driver reads as not over, so false alone does not prove that a battle is running.
    return driver && driver->GetGameOver();
}

GamePlayStutas StageNetworkDriver::GetGamePlayStatus() const {
    const BattleStageManager* driver = Driver();
    // Without a driver the answer is NoTouch, the same state that SetNoTouch asks a driver to
    // take.
    return driver ? driver->GetGamePlayStatus() : GamePlayStutas::NoTouch;
}

void StageNetworkDriver::SetNoTouch() {
    WithDriver(
        [&](BattleStageManager& driver) { driver.SetGamePlayStatus(GamePlayStutas::NoTouch, 0, false); });
}

bool StageNetworkDriver::GetRunningAIUnitBattle() const {
    const BattleStageManager* driver = Driver();
    return driver && driver->GetRunningAIUnitBattle();
}

std::int64_t StageNetworkDriver::GetAllUnitSyncData() const {
    const BattleStageManager* driver = Driver();
    // Two links can be missing, the driver and its unit manager; either one gives 0.
    const UnitBaseManager* units = driver ? driver->GetUnitBaseManager() : nullptr;
    return units ? units->GetAllUnitSyncData() : 0;
}

std::int32_t StageNetworkDriver::GetLastCompleteActionNumber() const {
    const BattleStageManager* driver = Driver();
    // 0 is also the answer without a driver, so pair it with Exists where the difference matters.
    return driver ? driver->GetLastCompleteActionNumber() : 0;
}

void StageNetworkDriver::SetLastCompleteActionNumber(std::int32_t number) {
    // The lambda runs before WithDriver returns, which is why capturing the argument by reference
    // is enough in these commands.
    WithDriver([&](BattleStageManager& driver) { driver.SetLastCompleteActionNumber(number); });
}

std::int32_t StageNetworkDriver::GetLastCompleteActionNoticeNumber() const {
    const BattleStageManager* driver = Driver();
    return driver ? driver->GetLastCompleteActionNoticeNumber() : 0;
}

void StageNetworkDriver::SetLastCompleteActionNoticeNumber(std::int32_t number) {
    WithDriver([&](BattleStageManager& driver) { driver.SetLastCompleteActionNoticeNumber(number); });
}

void StageNetworkDriver::SetNoticeGamePlayActionData(const GamePlayActionData& action) {
    WithDriver([&](BattleStageManager& driver) { driver.SetNoticeGamePlayActionData(action); });
}

void StageNetworkDriver::PlayCardAction(const GamePlayActionData& action) {
    WithDriver([&](BattleStageManager& driver) { driver.PlayCardAction(action); });
}

void StageNetworkDriver::PassTurnAction(const GamePlayActionData& action) {
    WithDriver([&](BattleStageManager& driver) { driver.PassTurnAction(action); });
}

void StageNetworkDriver::EndTurn() {
    WithDriver([&](BattleStageManager& driver) { driver.EndTurn(); });
}

void StageNetworkDriver::OpenMulligan() {
    WithDriver([&](BattleStageManager& driver) { driver.OpenMulligan(); });
}

void StageNetworkDriver::DelayCloseGamesceneLoading() {
    // For other games StageScene::EnterScene starts this coroutine, passing the seconds spent
    // loading so far; a network game starts it here. It is started on the driver itself, not on
    // this object.
    if (BattleStageManager* driver = Driver()) {
        // Both players are ready: the loading window has shown all along, so the minimum counts from now.
        driver->StartCoroutine(driver->DelayCloseGamesceneLoading(0.0f));
    }
}

void StageNetworkDriver::StartGame() {
    WithDriver([&](BattleStageManager& driver) { driver.StartGame(); });
}

void StageNetworkDriver::SetRemainPlayTime(std::int64_t remainPlayTime) {
    WithDriver([&](BattleStageManager& driver) { driver.SetRemainPlayTime(remainPlayTime); });
}

void StageNetworkDriver::SetLastCompleteActionTime(std::int64_t serverTime) {
    WithDriver([&](BattleStageManager& driver) { driver.SetLastCompleteActionTime(serverTime); });
}

void StageNetworkDriver::SetReconnectVaildTime(std::int64_t seconds) {
    WithDriver([&](BattleStageManager& driver) { driver.SetReconnectVaildTime(seconds); });
}

void StageNetworkDriver::SetNetworkErrorState(bool bNetworkErrorState) {
    WithDriver([&](BattleStageManager& driver) { driver.SetNetworkErrorState(bNetworkErrorState); });
}

std::int32_t StageNetworkDriver::GetTurnOverRemainTime(bool bCheckNetworkError) const {
    const BattleStageManager* driver = Driver();
    // A missing driver reads as no time left, not as an unlimited turn.
    return driver ? driver->GetTurnOverRemainTime(bCheckNetworkError) : 0;
}

void StageNetworkDriver::sendGameDataSyncReconfirm() {
    WithDriver([&](BattleStageManager& driver) { driver.sendGameDataSyncReconfirm(); });
}

void StageNetworkDriver::EndGame(GameResultType result, bool isEscape) {
    WithDriver([&](BattleStageManager& driver) { driver.EndGame(result, isEscape); });
}

void StageNetworkDriver::MyDisconnectEndGame() {
    WithDriver([&](BattleStageManager& driver) { driver.MyDisconnectEndGame(); });
}
