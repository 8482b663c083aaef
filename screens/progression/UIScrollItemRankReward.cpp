#include "screens/progression/UIScrollItemRankReward.h"

#include <string>
#include <vector>

#include "foundation/Text.h"
#include "tables/GameTableManager.h"

namespace {
// A table colour of 0..255 components; missing components read 0.
engine::Color ColourOf(const std::vector<float>& rgb, float alpha) {
    const auto component = [&rgb](std::size_t i) { return i < rgb.size() ? rgb[i] / 255.0f : 0.0f; };
    return {component(0), component(1), component(2), alpha};
}
}  // namespace

void UIScrollItemRankReward::SetInfo(const RankRewardTable& rankRewardTable) {
    mRankRewardTable = rankRewardTable;
    if (mRankNameText) {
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
        mRankHeadBG->SetColor(ColourOf(rankRewardTable.colorHead, 1));
    if (mRankBodyBG)
        mRankBodyBG->SetColor(ColourOf(rankRewardTable.colorBody, mRankBodyBG->GetColor().a));
}
