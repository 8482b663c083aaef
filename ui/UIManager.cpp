#include "ui/UIManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "tables/UIPrefabTable.h"
#include "ui/UINetworkErrorPopup.h"
#include "ui/UIResource.h"
#include "ui/UIWindowDialogCommon.h"
#include "ui/UIWindowFade.h"
#include "ui/UIWindowLoading.h"
#include "ui/UIWindowSceneLoading.h"
#include "ui/UIWindowTopWidget.h"

namespace {

const char* LayerName(SortingLayerType layer) {
    switch (layer) {
        case SortingLayerType::Back:
            return "Back";
        case SortingLayerType::Middle:
            return "Middle";
        case SortingLayerType::Top:
            return "Top";
        default:
            return "Default";
    }
}

}  // namespace

void UIManager::Initialize() {
    for (SortingLayerType layer : {SortingLayerType::Default, SortingLayerType::Back,
                                   SortingLayerType::Middle, SortingLayerType::Top}) {
        if (mParentList[layer])
            continue;
        engine::GameObject& parent = engine::GameObject::Create(LayerName(layer));
        engine::DontDestroyOnLoad(&parent);
        mParentList[layer] = parent;
    }
    // The framework's own windows, so that template rows naming them can be preloaded.
    RegisterWindowClass<UINetworkErrorPopup>();
    RegisterWindowClass<UIWindowDialogCommon>();
    RegisterWindowClass<UIWindowFade>();
    RegisterWindowClass<UIWindowLoading>();
    RegisterWindowClass<UIWindowSceneLoading>();
    RegisterWindowClass<UIWindowTopWidget>();
}

bool UIManager::IsWindowClassRegistered(std::string_view className) const {
    return mWindowClasses.find(className) != mWindowClasses.end();
}

UIBaseWindow* UIManager::FindUIWindow(std::string_view className, bool active) const {
    for (const auto& pooled : mWindowPool) {
        UIBaseWindow* window = pooled.Get();
        if (!window || window->GetGameObject().GetName() != className)
            continue;
        if (active && !window->GetGameObject().IsActiveInHierarchy())
            continue;
        return window;
    }
    return nullptr;
}

UIBaseWindow* UIManager::OpenModalWindow(std::string_view className, std::unique_ptr<IUIInfoData> param,
                                         int layerType, int /*orderType*/) {
    UIBaseWindow* window = FindUIWindow(className, false);
    if (!window) {
        window = CreateRegisteredWindow(className);
        if (!window) {
            engine::Debug::LogWarning("UIManager.OpenModalWindow: no window class " + std::string(className));
            return nullptr;
        }
    }
    const SortingLayerType layer =
        layerType < 0 ? window->GetDefaultSortingLayer() : static_cast<SortingLayerType>(layerType);
    AttachToLayer(*window, layer);
    window->Show(std::move(param), true);
    return window;
}

engine::GameObject* UIManager::GetLayerParent(SortingLayerType layer) const {
    const auto found = mParentList.find(layer);
    return found == mParentList.end() ? nullptr : found->second.Get();
}

UIBaseWindow* UIManager::CreateRegisteredWindow(std::string_view className) {
    const auto maker = mWindowClasses.find(className);
    if (maker == mWindowClasses.end())
        return nullptr;
    engine::GameObject& object = engine::GameObject::Create(std::string(className));
    UIBaseWindow* window = &maker->second(object);
    mWindowPool.emplace_back(window);
    return window;
}

void UIManager::AttachToLayer(UIBaseWindow& window, SortingLayerType layer) {
    window.SetCurrentLayer(layer);
    engine::GameObject* parent = GetLayerParent(layer);
    if (!parent) {
        // Windows opened before Initialize still have to survive the next scene load.
        engine::DontDestroyOnLoad(&window.GetGameObject());
        return;
    }
    window.GetTransform().SetParent(&parent->GetTransform(), false);
}

void UIManager::PreLoading(const iUIPrefab& row) {
    const std::optional<std::string_view> className = UIResource::GetResourceType(row.GetIndex());
    if (!className || FindUIWindow(*className, false))
        return;
    UIBaseWindow* window = CreateRegisteredWindow(*className);
    if (!window) {
        engine::Debug::LogWarning("UIManager.PreLoading: no window class " + std::string(*className));
        return;
    }
    window->GetGameObject().SetActive(false);
    AttachToLayer(*window, window->GetDefaultSortingLayer());
}

void UIManager::RemoveUISubTopLayer() {
    RemoveUI(SortingLayerType::Default, SortingLayerType::Middle);
}

void UIManager::RemoveUI(SortingLayerType first, SortingLayerType last) {
    const auto inRange = [first, last](SortingLayerType layer) {
        return static_cast<int>(layer) >= static_cast<int>(first) &&
               static_cast<int>(layer) <= static_cast<int>(last);
    };
    std::vector<engine::Ref<UIBaseWindow>> kept;
    for (const engine::Ref<UIBaseWindow>& pooled : mWindowPool) {
        UIBaseWindow* window = pooled.Get();
        if (!window)
            continue;
        if (!inRange(window->GetCurrentLayer())) {
            kept.push_back(pooled);
            continue;
        }
        if (window->isSelfDestroy) {
            window->GetGameObject().SetActive(false);
            engine::Destroy(&window->GetGameObject());
        }
    }
    mWindowPool = std::move(kept);
}
