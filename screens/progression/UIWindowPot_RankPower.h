#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/UIListRefresh.h"
#include "ui/UIListView.h"

// The pot's table of tiers, highest first, with their reward power; it scrolls to the player's tier.
class UIWindowPot_RankPower : public engine::Behaviour {
public:
    static constexpr float kFocusStrength = 10;

    void OnEnable() override;
    int GetCurrentIndex() const { return mCurrentIndex; }

    engine::Ref<UIListView> mTierListView;

private:
    std::vector<std::int32_t> mTierIndex;
    int mCurrentIndex = -1;
    std::int32_t mArenaPoint = 0;
    UIListRefresh mListRefresh;
};
