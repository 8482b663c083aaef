#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIListRefresh.h"
#include "ui/UIListView.h"

// The achievement chains, one row a chain at its current step, with the number of steps claimed so far and
// a claim of every claimable chain at once. The list is made again on every showing and after every claim.
class UIWindowAchievement : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowAchievement";
    static constexpr const char* kTemplatePath = "UI/UIWindowAchievement";
    static constexpr std::int32_t kTitleText = 1030006;
    static constexpr std::int32_t kCompleteCountText = 1002502;
    static constexpr std::int32_t kAllRewardText = 1002503;
    // The chain key that claims every claimable chain.
    static constexpr std::int32_t kAllChains = -1;

    void SetInfo(std::unique_ptr<IUIInfoData> data) override;
    void OnEnable() override;
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }

    void DrawUI();
    void MakeList();
    void OnClickAllReward();
    void OnClickClose();

    int GetRewardQuestCount() const { return mRewardQuestCount; }
    const std::vector<std::int32_t>& GetQuestIndexes() const { return mQuestIndex; }

    engine::Ref<engine::ui::Label> mCompleteCountText;
    engine::Ref<engine::GameObject> mAllRewardBtnOn;
    engine::Ref<engine::GameObject> mAllRewardBtnOff;
    engine::Ref<UIListView> mAchievementListView;

private:
    bool bFirstCreate = true;
    int mRewardQuestCount = 0;
    std::vector<std::int32_t> mQuestIndex;
    UIListRefresh mListRefresh;
};
