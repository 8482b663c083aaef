/*
 * Colours the listed widgets directly, without calling the base Set; entries whose widget is null
 * are skipped.
 */
#include "ui/UICustomToggle.h"

void UICustomToggle::Set(bool state) {
    for (TargetWidget& target : mWidgetList) {
        if (engine::ui::Widget* widget = target.mWidget.Get())
            widget->SetColor(state ? target.mActiveColor : target.mDefaultColor);
    }
}

void UICustomToggle::ReplaceWidget(const std::vector<engine::ui::Widget*>& widgets) {
    // The old list is dropped without restoring its widgets' colours.
    mWidgetList.clear();
    for (engine::ui::Widget* widget : widgets) {
        if (widget)
            mWidgetList.push_back({widget, widget->GetColor(), mGlobalColor});
    }
}
