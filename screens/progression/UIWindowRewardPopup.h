#pragma once

#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIRewardInventoryPopUpData.h"

// One received reward: its item's icon, the count and a description. Without a reward it can show, it
// closes at once.
class UIWindowRewardPopup : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowRewardPopup";
    static constexpr const char* kTemplatePath = "UI/UIWindowRewardPopup";

    void SetInfo(std::unique_ptr<IUIInfoData> data) override;
    void DrawUI();
    void OnClickClose() { Close(); }
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }

    engine::Ref<engine::ui::AtlasSprite> mItemIcon;
    engine::Ref<engine::ui::Label> mItemCount;
    engine::Ref<engine::ui::Label> mDescText;

private:
    std::optional<UIRewardInventoryPopUpData> mRewardPopupData;
};
