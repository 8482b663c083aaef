#include "net/ArenaData.h"

void ArenaData::CopyValue(const WebArenaData* web) {
    if (web == nullptr) {
        return;
    }
    mSeasonID = web->mSeasonID;
    mSeasonEndTime = web->mSeasonEndTime;
    mSeasonCalculateTime = web->mSeasonCalculateTime;
    mBestTierPoint = web->mBestTierPoint;
    mCurrentTierPoint = web->mCurrentTierPoint;
    mWinCount = web->mWinCount;
    mLoseCount = web->mLoseCount;
    mDrawCount = web->mDrawCount;
    mWinningStreak = web->mWinningStreak;
    mLosingStreak = web->mLosingStreak;
    mRank = web->mRank;
}

int64_t ArenaData::GetSeasonCalculateTime() const {
    return static_cast<int64_t>(mSeasonEndTime) - static_cast<int64_t>(mSeasonCalculateTime) * 60;
}
