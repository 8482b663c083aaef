#include "battle/BattleTables.h"

#include "battle/StoreBattleTables.h"

namespace {

const BattleTables* gInstalledTables = nullptr;

}  // namespace

const BattleTables& BattleTables::Current() {
    return gInstalledTables ? *gInstalledTables : StoreBattleTables::Get();
}

const BattleTables* BattleTables::Install(const BattleTables* tables) {
    const BattleTables* previous = gInstalledTables;
    gInstalledTables = tables;
    return previous;
}
