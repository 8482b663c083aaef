#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/Singleton.h"
#include "ui/IUIInfoData.h"
#include "ui/UIBaseWindow.h"
#include "ui/UILayerTypes.h"

class iUIPrefab;

// The window manager: one parent object per sorting layer, and a pool of windows opened by class. A
// window class names its object with a static kWindowName.
class UIManager : public GameCore::Pattern::Singleton<UIManager> {
public:
    // Creates the parent object of every sorting layer (kept across scene loads).
    void Initialize();

    template <class T>
    T* OpenModalWindow(std::unique_ptr<IUIInfoData> param = nullptr, int layerType = -1, int orderType = -1,
                       const std::function<void()>& successCallback = {}) {
        return OpenWindow<T>(std::move(param), layerType, orderType, successCallback, true);
    }

    template <class T>
    T* OpenModelessWindow(std::unique_ptr<IUIInfoData> param = nullptr, int layerType = -1,
                          int orderType = -1, const std::function<void()>& successCallback = {}) {
        return OpenWindow<T>(std::move(param), layerType, orderType, successCallback, false);
    }

    // The first pooled window of class T that still exists, is active when `active` is set and passes the
    // predicate when one is given.
    template <class T>
    T* FindUIWindow(bool active, const std::function<bool(const T&)>& predicate = {}) const {
        for (const auto& pooled : mWindowPool) {
            T* window = dynamic_cast<T*>(pooled.Get());
            if (!window)
                continue;
            if (active && !window->GetGameObject().IsActiveInHierarchy())
                continue;
            if (predicate && !predicate(*window))
                continue;
            return window;
        }
        return nullptr;
    }

    // Windows of the screen layers are opened by class name from below them: each screen registers its
    // window classes once, and a name that nobody registered opens nothing (with a warning).
    template <class T>
    void RegisterWindowClass() {
        static_assert(std::is_base_of_v<UIBaseWindow, T>);
        mWindowClasses[T::kWindowName] = [](engine::GameObject& object) -> UIBaseWindow& {
            return object.AddComponent<T>();
        };
    }
    bool IsWindowClassRegistered(std::string_view className) const;
    UIBaseWindow* OpenModalWindow(std::string_view className, std::unique_ptr<IUIInfoData> param = nullptr,
                                  int layerType = -1, int orderType = -1);
    // The first pooled window of that class name, active only when `active` is set.
    UIBaseWindow* FindUIWindow(std::string_view className, bool active) const;

    engine::GameObject* GetLayerParent(SortingLayerType layer) const;

    // Builds the window of a template row ahead of its first open and keeps it hidden in the pool. Skipped
    // when the row's id maps to no window class, the class is not registered, or a copy is already pooled.
    void PreLoading(const iUIPrefab& row);

    // Scene exits drop the windows of the layers Default to Middle from the pool, destroying the
    // self-destroying ones; Top windows stay.
    void RemoveUISubTopLayer();
    void RemoveUI(SortingLayerType first, SortingLayerType last);

private:
    template <class T>
    T* OpenWindow(std::unique_ptr<IUIInfoData> param, int layerType, int /*orderType*/,
                  const std::function<void()>& successCallback, bool modal) {
        static_assert(std::is_base_of_v<UIBaseWindow, T>);
        // A modeless window stacks: it reuses only a pooled copy that is not showing.
        T* window = modal ? FindUIWindow<T>(false) : FindUIWindow<T>(false, [](const T& pooled) {
            return !pooled.GetGameObject().IsActiveSelf();
        });
        if (!window) {
            engine::GameObject& object = engine::GameObject::Create(T::kWindowName);
            window = &object.AddComponent<T>();
            mWindowPool.emplace_back(static_cast<UIBaseWindow*>(window));
        }
        const SortingLayerType layer =
            layerType < 0 ? window->GetDefaultSortingLayer() : static_cast<SortingLayerType>(layerType);
        AttachToLayer(*window, layer);
        window->Show(std::move(param), modal);
        if (successCallback)
            successCallback();
        return window;
    }

    void AttachToLayer(UIBaseWindow& window, SortingLayerType layer);
    // A new pooled window of a registered class name; null when nobody registered it.
    UIBaseWindow* CreateRegisteredWindow(std::string_view className);

    std::map<SortingLayerType, engine::Ref<engine::GameObject>> mParentList;
    std::vector<engine::Ref<UIBaseWindow>> mWindowPool;
    std::map<std::string, std::function<UIBaseWindow&(engine::GameObject&)>, std::less<>> mWindowClasses;
};
