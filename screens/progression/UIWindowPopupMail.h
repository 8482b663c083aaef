#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIListRefresh.h"
#include "ui/UIListView.h"

// The player's mail box, one reward per mail with a receive button each. The list is the player state's:
// a received mail leaves it there, and the window refills from it.
class UIWindowPopupMail : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowPopupMail";
    static constexpr const char* kTemplatePath = "UI/UIWindowPopupMail";
    static constexpr std::int32_t kTitleText = 1001044;
    static constexpr std::int32_t kEmptyText = 1001045;
    static constexpr std::int32_t kReceiveText = 1001046;

    void SetInfo(std::unique_ptr<IUIInfoData> data) override;
    void MakeList();
    void OnClickReward(std::int64_t mailID);
    void OnClickClose() { Close(); }
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }

    engine::Ref<engine::GameObject> mEmptyText;
    engine::Ref<UIListView> mMailListView;

private:
    UIListRefresh mListRefresh;
};
