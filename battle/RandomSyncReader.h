#pragma once

#include <cstdint>

#include "tables/TableEnums.h"

class UnitBaseManager;

// The only source of random values of the battle rules: a row of the shared random-sync table chosen by the
// offsets and the battle's seed index, read without moving the index. Both peers and every replay read the
// same rows.
class RandomSyncReader {
public:
    static constexpr std::int32_t kTutorialValue = 52;
    static constexpr std::int32_t kRowCount = 200;

    explicit RandomSyncReader(const UnitBaseManager& turns, bool bTutorial = false)
        : mTurns(turns), mTutorial(bTutorial) {}

    // 0 when the row is missing.
    std::int32_t GetRandomSeedValue(RandomSeedType sType, std::int32_t randomSeedOffset,
                                    std::int32_t attackerRandomSeedOffset) const;

    void SetTutorial(bool bTutorial) { mTutorial = bTutorial; }

private:
    const UnitBaseManager& mTurns;
    bool mTutorial;
};
