/*
 * Lists the `RankRewardTable` members once, on the first call; the two colors are bound as lists
 * of floats, the rest as 32-bit integers.
 */
#include "tables/RankRewardTable.h"

const RowFields<RankRewardTable>& RankRewardTable::Fields() {
    static const RowFields<RankRewardTable> fields{
        ROW_FIELD(RankRewardTable, index),     ROW_FIELD(RankRewardTable, season),
        ROW_FIELD(RankRewardTable, rankMin),   ROW_FIELD(RankRewardTable, rankMax),
        ROW_FIELD(RankRewardTable, rewardId),  ROW_FIELD(RankRewardTable, rewardCount),
        ROW_FIELD(RankRewardTable, colorHead), ROW_FIELD(RankRewardTable, colorBody),
    };
    return fields;
}
