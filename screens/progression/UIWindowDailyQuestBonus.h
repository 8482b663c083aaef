#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIListRefresh.h"
#include "ui/UIListView.h"

// Every tier's daily reward rate, the highest tier first, the list focused on the player's tier. No screen
// opens it.
class UIWindowDailyQuestBonus : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowDailyQuestBonus";
    static constexpr const char* kTemplatePath = "UI/UIWindowDailyQuestBonus";
    static constexpr float kFocusStrength = 8;

    void SetInfo(std::unique_ptr<IUIInfoData> data) override;
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }
    void OnClickClose() { Close(); }

    const std::vector<std::int32_t>& GetTierIndexes() const { return mTierIndex; }
    int GetCurrentIndex() const { return mCurrentIndex; }

    engine::Ref<UIListView> mTierListView;

private:
    void MakeList();

    std::vector<std::int32_t> mTierIndex;
    int mCurrentIndex = -1;  // the player's tier in the list; -1 without one
    UIListRefresh mListRefresh;
};
