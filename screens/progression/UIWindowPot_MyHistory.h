#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "net/MyPotRewardHistoryData.h"
#include "ui/UIListRefresh.h"
#include "ui/UIListView.h"

// The pot's page of the player's own reward days, in the order the server sent them.
class UIWindowPot_MyHistory : public engine::Behaviour {
public:
    void OnEnable() override;

    engine::Ref<UIListView> mTierListView;
    engine::Ref<engine::GameObject> mEmptyLable;

private:
    std::vector<MyPotRewardHistoryData> mMyPotRewardList;
    UIListRefresh mListRefresh;
};
