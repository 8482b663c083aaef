#pragma once

#include "engine/ui/PopupList.h"

// A popup list whose drop-down sorts with its window: above everything on the window's own sorting layer
// and order.
class UICustomPopupList : public engine::ui::PopupList {
public:
    static constexpr int kDropDownDepth = 1000000;

    void Show() override;
};
