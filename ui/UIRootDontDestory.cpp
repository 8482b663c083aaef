/*
 * Remembers the root that woke last in a shared reference, which the static getters read, and
 * keeps its object through scene loads.
 */
#include "ui/UIRootDontDestory.h"

#include "engine/core/GameObject.h"

engine::Transform* UIRootDontDestory::GetRootTransform() {
    UIRootDontDestory* root = GetRoot();
    return root ? &root->GetTransform() : nullptr;
}

engine::ui::UICamera* UIRootDontDestory::GetUIMainCamera() {
    UIRootDontDestory* root = GetRoot();
    return root ? root->mUIMainCamera.Get() : nullptr;
}

void UIRootDontDestory::Awake() {
    // Set first, so code run by the base Awake already finds this root.
    mRoot = this;
    Root::Awake();
}

void UIRootDontDestory::Start() {
    engine::DontDestroyOnLoad(&GetGameObject());
    Root::Start();
}
