#pragma once

#include <array>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIInfoPotUIData.h"
#include "ui/UIOnOff.h"

// The reward pot: four tabbed pages (today, world history, own history, tier table) over the world pot's
// amount. The pages draw from the player's pot record each time they are shown.
class UIWindowPot : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowPot";
    static constexpr const char* kTemplatePath = "UI/UIWindowPot";
    static constexpr int kTabCount = 4;
    static constexpr std::int32_t kUsdText = 1028016;
    static constexpr std::int32_t kWorldPowerTipTitle = 1029005;
    static constexpr std::int32_t kWorldPowerTipText = 1029007;
    static constexpr std::int32_t kMyPowerTipTitle = 1029008;
    static constexpr std::int32_t kMyPowerTipText = 1029011;

    // A UIInfoPotUIData chooses the first tab; without one the window opens on today's pot.
    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }

    void onClickTab(const engine::GameObject* sObject);
    void OnClickClose() { Close(); }
    void OnClickWorldPowerTip();
    void OnClickMyRankPowerTip();

    PotTabType GetSelectTab() const { return mSelectTabType; }

    std::array<UIOnOff, kTabCount> lTabBtnList;
    std::array<engine::Ref<engine::GameObject>, kTabCount> lTabOpenPageList;
    engine::Ref<engine::ui::Label> worldPotAmountText;
    engine::Ref<engine::ui::Label> worldPotUSDText;

private:
    void DrawUI();

    PotTabType mSelectTabType = PotTabType::Today_Pot;
};
