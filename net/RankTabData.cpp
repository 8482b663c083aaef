#include "net/RankTabData.h"

#include <algorithm>
#include <cstdint>

int32_t RankTabData::GetLastRankPage(bool bCurrentSeason) const {
    const int32_t ranks = bCurrentSeason ? mLastRankNumber : mPrevLastRankNumber;
    if (ranks <= 0) {
        return 1;
    }
    // Wide: the server's count may sit at the top of its range.
    return static_cast<int32_t>(std::max<int64_t>(1, (int64_t{ranks} + kRanksPerPage - 1) / kRanksPerPage));
}
