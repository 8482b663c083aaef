#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/Singleton.h"
#include "ui/IUIInfoData.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIEvent.h"
#include "ui/UILayerTypes.h"
#include "ui/UIWindowBands.h"
#include "ui/UIWindowPool.h"

class iUIPrefab;
class UIWindowDialogCommon;

// A window class: a window behaviour that names its class for the template table.
template <class T>
concept WindowClass = std::is_base_of_v<UIBaseWindow, T> && requires {
    { T::kWindowName } -> std::convertible_to<std::string_view>;
};

// The window manager: it opens every window by its class (class -> template id -> template row -> path ->
// template -> instance), layers and numbers the shown ones in their bands, pools, finds, hides and destroys
// them, and routes the back key to the topmost window that takes it.
class UIManager : public GameCore::Pattern::Singleton<UIManager> {
public:
    static constexpr int32_t kBackKeySound = 110000026;
    static constexpr int32_t kQuitDialogText = 100000089;

    ~UIManager();

    // Creates the parent object of every sorting layer (kept across scene loads), takes the back key and
    // raises EventChangeScreenSize whenever the screen's size changes.
    void Initialize();

    // The shown window, filled and with the success callback run; null when it cannot open. A modal open
    // reuses the newest pooled instance, a modeless one only an inactive one, so modeless windows stack.
    template <WindowClass T>
    T* OpenModalWindow(std::unique_ptr<IUIInfoData> param = nullptr, int layerType = -1, int orderType = -1,
                       const std::function<void()>& successCallback = {}) {
        return dynamic_cast<T*>(
            Open(T::kWindowName, std::move(param), layerType, orderType, successCallback, true));
    }
    template <WindowClass T>
    T* OpenModelessWindow(std::unique_ptr<IUIInfoData> param = nullptr, int layerType = -1,
                          int orderType = -1, const std::function<void()>& successCallback = {}) {
        return dynamic_cast<T*>(
            Open(T::kWindowName, std::move(param), layerType, orderType, successCallback, false));
    }
    // The same road by class name, for callers that cannot see the class.
    UIBaseWindow* OpenModalWindow(std::string_view windowClass, std::unique_ptr<IUIInfoData> param = nullptr,
                                  int layerType = -1, int orderType = -1,
                                  const std::function<void()>& successCallback = {});

    // The oldest pooled instance of T that is live, active when `active` is set, and passes the predicate.
    template <WindowClass T>
    T* FindUIWindow(bool active, const std::function<bool(const T&)>& predicate = {}) const {
        UIBaseWindow* found = mPool.Find(T::kWindowName, active, [&predicate](const UIBaseWindow& window) {
            const T* typed = dynamic_cast<const T*>(&window);
            return typed && (!predicate || predicate(*typed));
        });
        return static_cast<T*>(found);
    }
    UIBaseWindow* FindUIWindow(std::string_view windowClass, bool active) const;

    // Registers a window being shown; the window base calls it once per showing.
    void OnCreateUIStart(UIBaseWindow* window);
    // Unregisters and deactivates the window; it stays pooled.
    void InActiveWindow(UIBaseWindow* window, bool renumber);
    // Unregisters and deactivates every shown window of the layers, without renumbering or callbacks.
    void InActiveWindow(SortingLayerType first, SortingLayerType last);
    // Drops the window from its pool and destroys it.
    void RemoveUI(UIBaseWindow* window);
    // Drops every pooled window of the layers and destroys the self-destroying ones.
    void RemoveUI(SortingLayerType first, SortingLayerType last);
    void RemoveUISubTopLayer();

    // The top bar follows the topmost window.
    void SendTopWidgetSendEvent();
    // The topmost window that takes the back key and is not the fade window.
    UIBaseWindow* GetTopUI() const;

    // One hidden pooled instance of the row's class, when none exists yet.
    void PreLoading(const iUIPrefab& row);

    // The quit question on the top layer: confirm quits the game, cancel runs the callback.
    static UIWindowDialogCommon* CallApplicationQuitDialog(std::function<void()> cancel);
    void OnKeyEscapeExcute(const IEvent* payload);

    engine::GameObject* GetLayerParent(SortingLayerType layer) const;
    const UIWindowBands& GetBands() const { return mBands; }

private:
    UIBaseWindow* Open(std::string_view windowClass, std::unique_ptr<IUIInfoData> param, int layerType,
                       int orderType, const std::function<void()>& successCallback, bool modal);
    // A new instance from the class's template row; null (with a line) when it does not load.
    UIBaseWindow* CreateWindow(std::string_view windowClass, const iUIPrefab& row);
    void SetWindowParent(UIBaseWindow& window, int layerType, int orderType);

    std::map<SortingLayerType, engine::Ref<engine::GameObject>> mParentList;
    UIWindowBands mBands;
    UIWindowPool mPool;
    engine::Ref<UIBaseWindow> mTopUI;
    UIEvent::Subscription mEscape;
    std::optional<int> mScreenSizeListener;
};
