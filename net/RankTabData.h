/*
 * Holds the ranking reply for two seasons side by side, with its codec table. The current and
 * previous season have parallel members, and GetLastRankPage picks one side by its flag and turns
 * that season's last rank into a page count.
 */
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/codec/MessagePack.h"
#include "net/RankData.h"

// The rankings of the current and the previous season, with the player's own ranks and reward.
struct RankTabData {
    int32_t mSeasonID = 0;
    int64_t mSeasonEndTime = 0;
    int64_t mSeasonCalculateTime = 0;
    std::vector<RankData> mlRankData;
    // A record of its own, not a position in mlRankData.
    RankData mMyRankData;
    // The input to GetLastRankPage, rounded up to whole pages: 100 gives 1 page, 101 gives 2 and
    // 250 gives 3. Zero or a negative number still gives 1.
    int32_t mLastRankNumber = 0;
    int32_t mPrevSeasonID = 0;
    std::vector<RankData> mlPrevSeasonRankData;
    RankData mPrevSeasonMyRankData;
    int32_t mPrevLastRankNumber = 0;
    int64_t mNextRankRefreshTime = 0;
    bool mRewardComplete = false;
    int32_t mRewardID = 0;
    int16_t mRewardCount = 0;
    int64_t mRewardExpireTime = 0;
    int32_t mCurrentSeasonRankPage = 0;
    int32_t mPrevSeasonRankPage = 0;

    // Divides ranks into pages in GetLastRankPage. It is a constant of this code and is not read
    // from the reply, so it has to agree with the page size the server uses.
    static constexpr int32_t kRanksPerPage = 100;

    // The number of ranking pages of a season; at least 1.
    int32_t GetLastRankPage(bool bCurrentSeason) const;
};

// Lists the data members only; kRanksPerPage is static and not part of the message.
template <>
struct engine::codec::Fields<RankTabData> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("mSeasonID", &RankTabData::mSeasonID),
                        engine::codec::Field("mSeasonEndTime", &RankTabData::mSeasonEndTime),
                        engine::codec::Field("mSeasonCalculateTime", &RankTabData::mSeasonCalculateTime),
                        engine::codec::Field("mlRankData", &RankTabData::mlRankData),
                        engine::codec::Field("mMyRankData", &RankTabData::mMyRankData),
                        engine::codec::Field("mLastRankNumber", &RankTabData::mLastRankNumber),
                        engine::codec::Field("mPrevSeasonID", &RankTabData::mPrevSeasonID),
                        engine::codec::Field("mlPrevSeasonRankData", &RankTabData::mlPrevSeasonRankData),
                        engine::codec::Field("mPrevSeasonMyRankData", &RankTabData::mPrevSeasonMyRankData),
                        engine::codec::Field("mPrevLastRankNumber", &RankTabData::mPrevLastRankNumber),
                        engine::codec::Field("mNextRankRefreshTime", &RankTabData::mNextRankRefreshTime),
                        engine::codec::Field("mRewardComplete", &RankTabData::mRewardComplete),
                        engine::codec::Field("mRewardID", &RankTabData::mRewardID),
                        engine::codec::Field("mRewardCount", &RankTabData::mRewardCount),
                        engine::codec::Field("mRewardExpireTime", &RankTabData::mRewardExpireTime),
                        engine::codec::Field("mCurrentSeasonRankPage", &RankTabData::mCurrentSeasonRankPage),
                        engine::codec::Field("mPrevSeasonRankPage", &RankTabData::mPrevSeasonRankPage));
};
