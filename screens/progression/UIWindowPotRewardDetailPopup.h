#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "net/MyPotRewardHistoryDetailData.h"
#include "ui/UIBaseWindow.h"

// One day of the player's pot reward in detail: the world's pot and power, the player's power with its
// bonus, the reward and what became of it.
class UIWindowPotRewardDetailPopup : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowPotRewardDetailPopup";
    static constexpr const char* kTemplatePath = "UI/UIWindowPotRewardDetailPopup";
    static constexpr std::int32_t kBonusPercentText = 1029024;
    static constexpr std::int32_t kClaimedText = 1029026;
    static constexpr std::int32_t kInMailboxText = 1029027;
    static constexpr std::int32_t kDeletedText = 1029028;

    // Draws a UIInfoPotRewardDetailData; any other record draws nothing.
    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }
    void OnClickClose() { Close(); }
    void OnClickMail() {}

    engine::Ref<engine::ui::Label> mDateText;
    engine::Ref<engine::ui::Label> mWorldPotText;
    engine::Ref<engine::ui::Label> mWorldPowerText;
    engine::Ref<engine::ui::Label> mMyMainPowerText;
    engine::Ref<engine::ui::Label> mMySubPowerText;
    engine::Ref<engine::ui::Label> mMySubBonusPercentText;
    engine::Ref<engine::ui::Label> mMyRewardText;
    engine::Ref<engine::ui::Label> mClaimedText;
    engine::Ref<engine::ui::Label> mInMailBoxText;
    engine::Ref<engine::ui::Label> mDeleteText;

private:
    void DrawUI();

    MyPotRewardHistoryDetailData mRewardData;
};
