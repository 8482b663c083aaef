#include "ui/UIManager.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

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
}

engine::GameObject* UIManager::GetLayerParent(SortingLayerType layer) const {
    const auto found = mParentList.find(layer);
    return found == mParentList.end() ? nullptr : found->second.Get();
}

void UIManager::AttachToLayer(UIBaseWindow& window, SortingLayerType layer) {
    engine::GameObject* parent = GetLayerParent(layer);
    if (!parent) {
        // Windows opened before Initialize still have to survive the next scene load.
        engine::DontDestroyOnLoad(&window.GetGameObject());
        return;
    }
    window.GetTransform().SetParent(&parent->GetTransform(), false);
}

void UIManager::PreLoading(const iUIPrefab& /*row*/) {}
