#pragma once

#include <optional>
#include <vector>

#include "battle_view/UICardDetailInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "net/CardData.h"
#include "ui/IUIInfoData.h"
#include "ui/UIBaseWindow.h"

struct UIInfoCardUpgradeResultData : IUIInfoData {
    bool mPreView = false;
    std::optional<CardData> mBeforeCardData;
    std::optional<CardData> mAfterCardData;
};

// A card before and after its upgrade: the two detail panels, the attack and HP changes and the new
// grade's star. In preview it shows what a card would become, without changes or stars.
class UIWindowUpgradeCardResult : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowUpgradeCardResult";
    static constexpr const char* kTemplatePath = "UI/UIWindowUpgradeCardResult";

    engine::Ref<UICardDetailInfo> mBeforeUI, mAfterUI;
    engine::Ref<engine::ui::Label> increaseAtkText, decreaseAtkText, increaseHPText, decreaseHPText;
    engine::Ref<engine::GameObject> lightPanel;
    std::vector<engine::Ref<engine::GameObject>> lStarLightListPanel;

    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }
    void OnClickClose() { Close(); }

    bool IsPreView() const { return mPreView; }

private:
    void DrawUI();
    static void DrawChange(int before, int after, engine::ui::Label* increase, engine::ui::Label* decrease);

    bool mPreView = true;
    std::optional<CardData> mBeforeCardData;
    std::optional<CardData> mAfterCardData;
};
