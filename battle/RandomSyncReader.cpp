/*
 * Turns two offsets and the battle's seed index into a row of the random-sync table and returns
 * the rate column for the seed type; a tutorial gets one fixed value instead.
 */
#include "battle/RandomSyncReader.h"

#include "battle/BattleRuleTables.h"
#include "battle/UnitBaseManager.h"

std::int32_t RandomSyncReader::GetRandomSeedValue(RandomSeedType sType, std::int32_t randomSeedOffset,
                                                  std::int32_t attackerRandomSeedOffset) const {
    if (mTutorial) {
        return kTutorialValue;
    }
    // Summed in 64 bits, so large offsets cannot overflow. Sum 199 reads row 200, and sum 200
    // wraps to row 1.
    const std::int64_t sum = static_cast<std::int64_t>(randomSeedOffset) + attackerRandomSeedOffset +
                             mTurns.GetCurrentRandomSeedIndex();
    // A negative sum names no row, so it reads 0 like any missing row.
    const auto rowIndex = static_cast<std::int32_t>(sum % kRowCount) + 1;
    const RandomSyncTable* row = BattleRuleTables::FindRandomSync(rowIndex);
    if (!row) {
        return 0;
    }
    switch (sType) {
        case RandomSeedType::Skill_a1:
            return row->rate2;
        case RandomSeedType::Skill_a2:
            return row->rate3;
        default:
            return row->rate1;
    }
}
