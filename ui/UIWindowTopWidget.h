#pragma once

#include <cstdint>
#include <vector>

#include "ui/IUIInfoData.h"
#include "ui/UIBaseWindow.h"

enum class TopWidgetType : int32_t { All = 0, GoldAndDiamond = 1 };

struct UIWindowTopWidgetData : IUIInfoData {
    TopWidgetType mType = TopWidgetType::All;
    // The widgets to show.
    std::vector<int32_t> mTopWidgetType;
};

// The top bar with the goods counters.
class UIWindowTopWidget : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowTopWidget";

    SortingLayerType GetDefaultSortingLayer() const override { return SortingLayerType::Top; }

    void SetInfo(const UIWindowTopWidgetData& data) { mData = data; }
    const UIWindowTopWidgetData& GetData() const { return mData; }

protected:
    void OnOpen() override;

private:
    UIWindowTopWidgetData mData;
};
