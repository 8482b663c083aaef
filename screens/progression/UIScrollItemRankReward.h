/*
 * Declares the row for one rank bracket, which keeps a copy of the table row it was last given.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "tables/RankRewardTable.h"

// One rank bracket of a season with its reward, in the bracket's own colours.
class UIScrollItemRankReward : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "UI/Item/UIScrollItemRankReward";
    // Text table keys: this one is formatted with one number when rankMin equals rankMax, the next
    // with both.
    static constexpr std::int32_t kSingleRankText = 1020024;
    static constexpr std::int32_t kRankRangeText = 1020025;

    void SetInfo(const RankRewardTable& rankRewardTable);

    engine::Ref<engine::ui::Widget> mRankHeadBG;
    engine::Ref<engine::ui::Widget> mRankBodyBG;
    engine::Ref<engine::ui::Label> mRankNameText;
    engine::Ref<engine::ui::Label> mRewardCountText;

private:
    RankRewardTable mRankRewardTable;
};
