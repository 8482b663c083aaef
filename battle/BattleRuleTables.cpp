/*
 * Chooses where the effect rules read their rows: the installed source if there is one, else a
 * reader over the loaded game tables.
 */
#include "battle/BattleRuleTables.h"

#include "tables/GameTableManager.h"

namespace {

// Reads the table store without creating it: before it exists there are no rows.
class StoreRuleTables final : public BattleRuleTables {
public:
    const CardFilterTable* GetCardFilter(std::int32_t index) const override {
        return GameTableManager::GetRow<CardFilterTable>(index);
    }
    const RandomSyncTable* GetRandomSync(std::int32_t index) const override {
        return GameTableManager::GetRow<RandomSyncTable>(index);
    }
};

// Not owned, so whoever installs a source must put the previous one back before destroying it.
const BattleRuleTables* gInstalledRuleTables = nullptr;

}  // namespace

const BattleRuleTables& BattleRuleTables::Current() {
    // Stays behind as the fallback, so Current never lacks a source.
    static const StoreRuleTables store;
    return gInstalledRuleTables ? *gInstalledRuleTables : store;
}

const BattleRuleTables* BattleRuleTables::Install(const BattleRuleTables* tables) {
    const BattleRuleTables* previous = gInstalledRuleTables;
    gInstalledRuleTables = tables;
    return previous;
}
