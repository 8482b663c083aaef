/*
 * Binds one ranking entry to its row in two stages. Place, name, own-row mark and reward are
 * written first and cope with missing tables by showing a dash for the reward. Tier icon, tier
 * name, points and background follow only when the tables exist and the entry's points resolve to
 * a tier.
 */
#include "screens/progression/UIScrollItemRank.h"

#include <algorithm>
#include <string>

#include "shell/UserManager.h"
#include "tables/GameTableManager.h"

void UIScrollItemRank::SetInfo(RankTabType seasonType, const RankTabData& sRankTabData,
                               const RankData& sRankData) {
    mSeasonType = seasonType;
    mRankData = sRankData;
    // A place of zero or below means no rank and reads as a dash.
    if (mRankNumber)
        mRankNumber->SetText(sRankData.mRank <= 0 ? std::string("-") : std::to_string(sRankData.mRank));
    if (mUserNameText)
        mUserNameText->SetText(sRankData.mName);
    if (mMyRank)
        mMyRank->SetActive(sRankData.mUserKey == UserManager::Instance().GetUserKey());

    if (mRewardCountText) {
        // Rewards belong to a season, so the tab decides which of the page's two season ids is
        // looked up.
        const std::int32_t season =
            seasonType == RankTabType::CurrentSeason ? sRankTabData.mSeasonID : sRankTabData.mPrevSeasonID;
        const std::optional<RankRewardTable> reward =
            GameTableManager::IsInstance()
                ? GameTableManager::Instance().GetSeasonRewardByRanking(season, sRankData.mRank)
                : std::nullopt;
        mRewardCountText->SetText(reward ? std::to_string(reward->rewardCount) : std::string("-"));
    }

    if (!GameTableManager::IsInstance())
        return;
    const std::optional<TierTable> tier =
        GameTableManager::Instance().GetCurrentTierTableByPoint(sRankData.mTierPoint);
    if (!tier)
        return;
    if (mRankIcon)
        mRankIcon->SetSpriteName(tier->icon);
    if (mRankNameText)
        mRankNameText->SetText(GameTableManager::GetText(tier->name));
    if (mRankScoreText)
        mRankScoreText->SetText(std::to_string(sRankData.mTierPoint));
    // All backgrounds go off before one goes on, since a rebound row may still have another
    // place's background lit.
    for (const engine::Ref<engine::GameObject>& background : mRankBG) {
        if (background)
            background->SetActive(false);
    }
    // Place 1 gives index 0 and place 3 gives index 2; place 4 and place 57 both end at index 3,
    // the shared background.
    const int shown = std::clamp(sRankData.mRank - 1, 0, kBackgroundCount - 1);
    if (mRankBG[static_cast<std::size_t>(shown)])
        mRankBG[static_cast<std::size_t>(shown)]->SetActive(true);
}
