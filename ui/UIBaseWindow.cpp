#include "ui/UIBaseWindow.h"

#include "engine/core/GameObject.h"

void UIBaseWindow::Show(std::unique_ptr<IUIInfoData> data, bool modal) {
    mInfoData = std::move(data);
    mModal = modal;
    GetGameObject().SetActive(true);
    OnOpen();
}

void UIBaseWindow::Close() {
    GetGameObject().SetActive(false);
}
