#include "ui/UIBaseWindow.h"

#include <typeindex>

#include "engine/core/GameObject.h"
#include "ui/UIEvent.h"
#include "ui/UIManager.h"

UIBaseWindow::UIBaseWindow() {
    RegisterMessage(kInActiveMessage, [this] { InActive(); });
}

void UIBaseWindow::Awake() {
    const engine::ui::Panel* panel = mPanel.Get();
    mAwakeLayer = panel ? ParseLayerName(panel->GetSortingLayerName()) : SortingLayerType::None;
}

void UIBaseWindow::OnEnable() {
    if (engine::Animator* animator = mEnableAni.Get()) {
        // A shown window starts its animation from the entry state, as a freshly enabled animator does.
        animator->Play("");
        animator->SetBool(kAnimatorOnParameter, true);
    }
}

void UIBaseWindow::Start() {
    if (mDepthSetting)
        return;
    // Shown without the manager (placed in a scene): the template's place, and filled with no record.
    if (mCurrentLayer == SortingLayerType::None) {
        SetCurrent(mAwakeLayer, mAwakeOrder);
        SetInfo(nullptr);
        return;
    }
    RegisterOnce();
}

void UIBaseWindow::RegisterOnce() {
    if (mDepthSetting)
        return;
    mDepthSetting = true;
    UIManager::Instance().OnCreateUIStart(this);
}

void UIBaseWindow::SetInfo(std::unique_ptr<IUIInfoData> record) {
    RegisterOnce();
    UIBase::SetInfo(std::move(record));
    UIEvent::Invoke<EventTutorial>();
}

void UIBaseWindow::SetPanels(engine::ui::Panel* main, std::vector<engine::ui::Panel*> children) {
    mPanel = main;
    mChildPanel.assign(children.begin(), children.end());
}

std::vector<engine::ui::Panel*> UIBaseWindow::GetPanels() const {
    std::vector<engine::ui::Panel*> panels;
    if (engine::ui::Panel* main = mPanel.Get())
        panels.push_back(main);
    for (const auto& child : mChildPanel) {
        if (engine::ui::Panel* panel = child.Get())
            panels.push_back(panel);
    }
    return panels;
}

void UIBaseWindow::Close() {
    if (engine::Animator* animator = mEnableAni.Get())
        animator->SetBool(kAnimatorOnParameter, false);
    else
        InActive();
    if (mCloseCallback) {
        std::function<void()> callback = std::move(mCloseCallback);
        mCloseCallback = nullptr;
        callback();
    }
    if (engine::GameObject* root = mAniRootPanel.Get())
        root->SetActive(false);
    const UICloseData closed{std::type_index(typeid(*this))};
    UIEvent::Invoke<UICloseEvent>(&closed);
}

void UIBaseWindow::InActive() {
    UIManager& manager = UIManager::Instance();
    manager.InActiveWindow(this, true);
    manager.SendTopWidgetSendEvent();
    if (mCloseDestory)
        manager.RemoveUI(this);
}
