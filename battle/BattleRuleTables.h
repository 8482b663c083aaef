#pragma once

#include <cstdint>

#include "tables/CardFilterTable.h"
#include "tables/RandomSyncTable.h"

// The rows the effect rules read besides cards and effects: card filters and the shared random-sync rows.
// The running client reads the table store; a test installs rows of its own.
class BattleRuleTables {
public:
    virtual ~BattleRuleTables() = default;

    // The stored rows, null when missing; valid while the tables stay loaded.
    virtual const CardFilterTable* GetCardFilter(std::int32_t index) const = 0;
    virtual const RandomSyncTable* GetRandomSync(std::int32_t index) const = 0;

    static const CardFilterTable* FindCardFilter(std::int32_t index) {
        return Current().GetCardFilter(index);
    }
    static const RandomSyncTable* FindRandomSync(std::int32_t index) {
        return Current().GetRandomSync(index);
    }

    static const BattleRuleTables& Current();
    // Returns the previous source; null restores the table store. The caller keeps the object alive.
    static const BattleRuleTables* Install(const BattleRuleTables* tables);
};
