/*
 * Keeps the battle's current tables and configuration, at first the store's tables and the live
 * system configuration. Install swaps both together, and null brings the defaults back.
 */
#include "battle/BattleTables.h"

#include "battle/StoreBattleTables.h"
#include "tables/GameTableManager.h"

constinit const BattleTables* BattleTables::sCurrent = &StoreBattleTables::kStore;
constinit const BEConfiguration* const* BattleTables::sConfiguration = &GameTableManager::LiveSystemConf();
constinit const BEConfiguration* BattleTables::sInstalledConfiguration = nullptr;

const BattleTables* BattleTables::Install(const BattleTables* tables) {
    // The store is returned as null, so passing the result to Install again restores the earlier
    // state.
    const BattleTables* previous = sCurrent == &StoreBattleTables::kStore ? nullptr : sCurrent;
    sCurrent = tables ? tables : &StoreBattleTables::kStore;
    sInstalledConfiguration = tables ? &tables->GetConfiguration() : nullptr;
    sConfiguration = tables ? &sInstalledConfiguration : &GameTableManager::LiveSystemConf();
    return previous;
}
