#pragma once

#include <memory>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Grid.h"
#include "ui/UIBaseWindow.h"

class UICardGachaItem;

// The card-pack shop: one cell per pack of the shop's card-pack tab, in the tab's order, as many as the
// template holds.
class UIWindowGacha : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowGacha";
    static constexpr const char* kTemplatePath = "UI/UIWindowGacha";
    static constexpr const char* kEntryTrigger = "_entry";
    static constexpr const char* kReloadTrigger = "_reloard";

    std::vector<engine::Ref<UICardGachaItem>> cardGachaList;
    engine::Ref<engine::ui::Grid> cardGachaListTable;
    engine::Ref<engine::Animator> mMenuAni;

    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    void OnClickClose();
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }

private:
    void DrawUI();
};
