#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Panel.h"
#include "ui/UIBase.h"
#include "ui/UILayerTypes.h"

// The base of every window. The window manager shows it on a layer and order band; it closes through
// Close, which hides it at once or, with a show animator, when the hide animation ends.
class UIBaseWindow : public UIBase {
public:
    // The animator parameter that plays the show (true) and hide (false) animation.
    static constexpr const char* kAnimatorOnParameter = "on";
    // The message the hide animation's end sends to the window.
    static constexpr const char* kInActiveMessage = "InActive";

    UIBaseWindow();

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    // Registers the window for this showing (once), stores the record and raises the tutorial event.
    void SetInfo(std::unique_ptr<IUIInfoData> record) override;

    virtual void OnEndOpenAni() {}
    // Performs the window's own back action; whether it took the key.
    virtual bool OnKeyEscapeExcute() { return false; }
    // Whether the window counts as the topmost window for the back key and the top bar.
    virtual bool IsKeyEscapeExcute() const { return false; }
    virtual void OnTopUI() {}
    virtual void Close();
    virtual void InActive();

    // Registration with the manager, once per showing.
    void RegisterOnce();
    bool IsDepthSetting() const { return mDepthSetting; }
    void ClearDepthSetting() { mDepthSetting = false; }

    SortingLayerType GetAwakeLayer() const { return mAwakeLayer; }
    LayerInOrderType GetAwakeOrder() const { return mAwakeOrder; }
    void SetAwakeOrder(LayerInOrderType order) { mAwakeOrder = order; }
    SortingLayerType GetCurrentLayer() const { return mCurrentLayer; }
    LayerInOrderType GetCurrentOrder() const { return mCurrentOrder; }
    void SetCurrent(SortingLayerType layer, LayerInOrderType order) {
        mCurrentLayer = layer;
        mCurrentOrder = order;
    }

    // The class the manager pools the window under.
    const std::string& GetWindowClass() const { return mWindowClass; }
    void SetWindowClass(std::string windowClass) { mWindowClass = std::move(windowClass); }

    // Template parts; each may be missing.
    void SetPanels(engine::ui::Panel* main, std::vector<engine::ui::Panel*> children = {});
    // A panel drawn over the ones before it in the window's band: a clipped list, a scroll region.
    void AddChildPanel(engine::ui::Panel* panel) { mChildPanel.emplace_back(panel); }
    engine::ui::Panel* GetPanel() const { return mPanel.Get(); }
    // The main panel, then the child panels.
    std::vector<engine::ui::Panel*> GetPanels() const;
    void SetEnableAni(engine::Animator* animator) { mEnableAni = animator; }
    engine::Animator* GetEnableAni() const { return mEnableAni.Get(); }
    void SetAniRootPanel(engine::GameObject* root) { mAniRootPanel = root; }

    // Runs once at the next Close.
    void SetCloseCallback(std::function<void()> callback) { mCloseCallback = std::move(callback); }

    // Dropped from its pool and destroyed when it goes inactive.
    bool mCloseDestory = false;
    // Destroyed when the manager drops it by layer range.
    bool isSelfDestroy = true;

private:
    bool mDepthSetting = false;
    SortingLayerType mAwakeLayer = SortingLayerType::None;
    LayerInOrderType mAwakeOrder = LayerInOrderType::Default;
    SortingLayerType mCurrentLayer = SortingLayerType::None;
    LayerInOrderType mCurrentOrder = LayerInOrderType::None;
    std::string mWindowClass;
    engine::Ref<engine::ui::Panel> mPanel;
    std::vector<engine::Ref<engine::ui::Panel>> mChildPanel;
    engine::Ref<engine::Animator> mEnableAni;
    engine::Ref<engine::GameObject> mAniRootPanel;
    std::function<void()> mCloseCallback;
};
