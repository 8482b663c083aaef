#include "net/RankTabData.h"

#include <algorithm>

int32_t RankTabData::GetLastRankPage(bool bCurrentSeason) const {
    const int32_t ranks = bCurrentSeason ? mLastRankNumber : mPrevLastRankNumber;
    if (ranks <= 0) {
        return 1;
    }
    return std::max(1, (ranks + kRanksPerPage - 1) / kRanksPerPage);
}
