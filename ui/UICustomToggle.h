#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"

// A widget a custom toggle recolours, with its two colours.
struct TargetWidget {
    engine::Ref<engine::ui::Widget> mWidget;
    engine::Color mDefaultColor = engine::Color::White();
    engine::Color mActiveColor = engine::Color::Black();
};

// A toggle that only recolours its widgets: clicking it changes nothing by itself; Set gives each widget
// its active or default colour.
class UICustomToggle : public engine::ui::Toggle {
public:
    engine::Color mGlobalColor = engine::Color::White();
    std::vector<TargetWidget> mWidgetList;
    // Kept from the template; nothing reads them.
    int32_t mSoundIndex = -1;
    std::vector<engine::Ref<engine::GameObject>> mDefaultObjectList;
    std::vector<engine::Ref<engine::GameObject>> mACtiveObjectList;

    void Set(bool state) override;
    // The widgets' current colours become their default ones, the global colour their active one.
    void ReplaceWidget(const std::vector<engine::ui::Widget*>& widgets);

    void OnClick() override {}
};
