#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"
#include "net/RankData.h"
#include "net/RankTabData.h"

enum class RankTabType : std::int32_t { PrevSeason = 0, CurrentSeason = 1 };

// One ranked player of a season's page: place, name, tier, points, the season's reward for that place and
// a mark on the player's own row.
class UIScrollItemRank : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "UI/Item/UIScrollItemRank";
    // Row backgrounds: one for each of the first three places, one for every other place.
    static constexpr int kBackgroundCount = 4;

    void SetInfo(RankTabType seasonType, const RankTabData& sRankTabData, const RankData& sRankData);

    engine::Ref<engine::ui::Label> mRankNumber;
    engine::Ref<engine::ui::AtlasSprite> mRankIcon;
    std::array<engine::Ref<engine::GameObject>, kBackgroundCount> mRankBG;
    engine::Ref<engine::ui::Label> mRankNameText;
    engine::Ref<engine::ui::Label> mUserNameText;
    engine::Ref<engine::ui::Label> mRankScoreText;
    engine::Ref<engine::ui::Label> mRewardCountText;
    engine::Ref<engine::GameObject> mMyRank;

    const RankData& GetRankData() const { return mRankData; }

private:
    RankData mRankData;
    RankTabType mSeasonType = RankTabType::CurrentSeason;
};
