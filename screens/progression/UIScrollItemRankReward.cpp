/*
 * Writes one rank bracket into its row: the bracket's places, its reward count and its two
 * background colours, skipping widgets that aren't bound.
 */
#include "screens/progression/UIScrollItemRankReward.h"

#include <string>
#include <vector>

#include "foundation/Text.h"
#include "screens/progression/TableColour.h"
#include "tables/GameTableManager.h"

void UIScrollItemRankReward::SetInfo(const RankRewardTable& rankRewardTable) {
    mRankRewardTable = rankRewardTable;
    if (mRankNameText) {
        // A bracket of one place uses the single-rank text with one number: 1 to 1 passes just 1,
        // while 4 to 10 passes both ends to the range text.
        mRankNameText->SetText(rankRewardTable.rankMin == rankRewardTable.rankMax
                                   ? GameCore::Utils::Text::Format(GameTableManager::GetText(kSingleRankText),
                                                                   rankRewardTable.rankMin)
                                   : GameCore::Utils::Text::Format(GameTableManager::GetText(kRankRangeText),
                                                                   rankRewardTable.rankMin,
                                                                   rankRewardTable.rankMax));
    }
    if (mRewardCountText)
        mRewardCountText->SetText(std::to_string(rankRewardTable.rewardCount));
    if (mRankHeadBG)
        mRankHeadBG->SetColor(TableColour(rankRewardTable.colorHead, 1));
    // The body keeps the alpha its widget already has and takes only its colour from the table,
    // while the head is given an alpha of 1.
    if (mRankBodyBG)
        mRankBodyBG->SetColor(TableColour(rankRewardTable.colorBody, mRankBodyBG->GetColor().a));
}
