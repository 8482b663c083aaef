#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Root.h"
#include "engine/ui/UICamera.h"

// The game's one UI root: it survives scene loads and tells the window manager and others where the UI
// lives and which camera draws it. A root made later takes over.
class UIRootDontDestory : public engine::ui::Root {
public:
    // The root made last; null before any.
    static UIRootDontDestory* GetRoot() { return mRoot.Get(); }
    // The root's transform and its UI camera; null without a root.
    static engine::Transform* GetRootTransform();
    static engine::ui::UICamera* GetUIMainCamera();

    engine::Ref<engine::ui::UICamera> mUIMainCamera;

    void Awake() override;
    void Start() override;

private:
    static inline engine::Ref<UIRootDontDestory> mRoot;
};
