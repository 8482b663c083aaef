/*
 * Passes item switches to the top bar as a window record, so a bar that is found gets updated in
 * place and no second one is opened.
 */
#include "ui/UIWindowTopWidget.h"

#include "ui/UIManager.h"

void UIWindowTopWidget::CreateTopWidgetUI(const std::vector<int32_t>& switchData) {
    auto data = std::make_unique<UIWindowTopWidgetData>();
    data->mType = TopWidgetType::All;
    data->mTopWidgetType = switchData;
    UIManager& ui = UIManager::Instance();
    if (UIWindowTopWidget* shown = ui.FindUIWindow<UIWindowTopWidget>(true)) {
        shown->SetInfo(std::move(data));
        return;
    }
    ui.OpenModalWindow<UIWindowTopWidget>(std::move(data));
}

void UIWindowTopWidget::SetInfo(std::unique_ptr<IUIInfoData> record) {
    // A null record or one of another type leaves the earlier switches in place.
    if (const auto* data = dynamic_cast<const UIWindowTopWidgetData*>(record.get()))
        mTopWidgetType = data->mTopWidgetType;
    UIBaseWindow::SetInfo(std::move(record));
}
