#pragma once

#include <cstdint>
#include <vector>

#include "ui/IUIInfoData.h"
#include "ui/UIBaseWindow.h"

enum class TopWidgetType : int32_t { All = 0, GoldAndDiamond = 1 };

struct UIWindowTopWidgetData : IUIInfoData {
    TopWidgetType mType = TopWidgetType::All;
    // One 0/1 switch per bar item.
    std::vector<int32_t> mTopWidgetType;
};

// The top bar with the goods counters, shown above the lobby screens. It never takes the back key.
class UIWindowTopWidget : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowTopWidget";
    static constexpr const char* kTemplatePath = "UI/UIWindowTopWidget";

    // Gives the switches to the shown bar, or opens the bar with them.
    static void CreateTopWidgetUI(const std::vector<int32_t>& switchData);

    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    const std::vector<int32_t>& GetTopWidgetType() const { return mTopWidgetType; }

private:
    std::vector<int32_t> mTopWidgetType = std::vector<int32_t>(4, 0);
};
