#include "ui/UIWindowTopWidget.h"

void UIWindowTopWidget::OnOpen() {
    if (const auto* data = dynamic_cast<const UIWindowTopWidgetData*>(GetInfoData()))
        SetInfo(*data);
}
