#include "battle/BattleTables.h"

#include "battle/StoreBattleTables.h"

constinit const BattleTables* BattleTables::sCurrent = &StoreBattleTables::kStore;

const BattleTables* BattleTables::Install(const BattleTables* tables) {
    const BattleTables* previous = sCurrent == &StoreBattleTables::kStore ? nullptr : sCurrent;
    sCurrent = tables ? tables : &StoreBattleTables::kStore;
    return previous;
}
