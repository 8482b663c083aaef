/*
 * Copies the wire season record and derives when its calculation starts.
 */
#include "net/ArenaData.h"

void ArenaData::CopyValue(const WebArenaData* web) {
    if (web == nullptr) {
        return;
    }
    static_cast<WebArenaData&>(*this) = *web;
}

int64_t ArenaData::GetSeasonCalculateTime() const {
    // An end of 10000 with 30 minutes gives 10000 - 1800 = 8200; widening first keeps the product
    // from overflowing 32 bits.
    return static_cast<int64_t>(mSeasonEndTime) - static_cast<int64_t>(mSeasonCalculateTime) * 60;
}
