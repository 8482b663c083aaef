/*
 * Declares the wallet popup, whose visible state is two panels switched by DrawUI and whose ways
 * out all run through OnClose.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/UIBaseWindow.h"

// Tells a player without a registered wallet where to register one; closing it leads on to the notices.
class UIWindowCheckWalletPopup : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowCheckWalletPopup";
    static constexpr const char* kTemplatePath = "UI/UIWindowCheckWalletPopup";
    static constexpr std::int32_t kTitleText = 1001049;
    static constexpr std::int32_t kRegisteredText = 1001050;
    static constexpr std::int32_t kNotRegisteredText = 1001051;
    static constexpr std::int32_t kHomeText = 1001052;
    static constexpr std::int32_t kRewardText = 1001053;
    static constexpr std::int32_t kRefreshText = 1001054;
    static constexpr std::int32_t kCloseSound = 121;

    void SetInfo(std::unique_ptr<IUIInfoData> data) override;
    void DrawUI();
    void OnClickHome();
    void OnClickReward();
    void OnClickRefresh();
    // Forwards to OnClose instead of the inherited Close, so the button also leads on to the
    // notices.
    void OnClickClose() { OnClose(); }
    void OnClose();
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }

    // Active when the wallet flag is set; mOffPanel is its opposite. DrawUI skips either one when
    // it is unbound.
    engine::Ref<engine::GameObject> mOnPanel;
    engine::Ref<engine::GameObject> mOffPanel;
};
