/*
 * Keeps one loading overlay reachable through a shared reference: Awake records the window,
 * OnDestroy clears it, and the static calls look it up there. Show only asks UIManager to open the
 * window, while SetWaitingText and End do nothing when no instance exists. Closing runs from End
 * through the CloseAfter coroutine to Close, and InActive then runs the stored callback.
 */
#include "ui/UIWindowSceneLoading.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Root.h"
#include "tables/GameTableManager.h"
#include "ui/UIManager.h"
#include "ui/UIRootDontDestory.h"

namespace {

// A function-local static is built on first use, so no call can meet it before its construction.
engine::Ref<UIWindowSceneLoading>& Instance() {
    static engine::Ref<UIWindowSceneLoading> instance;
    return instance;
}

// The persistent UI root, else the first UI root of the scene; null when there is none.
engine::Transform* UIRootTransform() {
    if (engine::Transform* persistent = UIRootDontDestory::GetRootTransform())
        return persistent;
    engine::ui::Root* sceneRoot = engine::FindObjectOfType<engine::ui::Root>();
    return sceneRoot ? &sceneRoot->GetTransform() : nullptr;
}

}  // namespace

void UIWindowSceneLoading::Show() {
    UIManager::Instance().OpenModalWindow<UIWindowSceneLoading>();
}

UIWindowSceneLoading* UIWindowSceneLoading::Find() {
    return Instance().Get();
}

void UIWindowSceneLoading::SetParts(engine::ui::Label* waitingText, engine::Animator* animator) {
    mWaitingText = waitingText;
    mAnimator = animator;
}

void UIWindowSceneLoading::Awake() {
    UIBaseWindow::Awake();
    AttachUnderUIRoot();
    Instance() = this;
}

void UIWindowSceneLoading::AttachUnderUIRoot() {
    if (engine::Transform* root = UIRootTransform()) {
        GetTransform().SetParent(root, false);
        GetTransform().SetLocalScale(engine::Vector3::One());
    }
}

void UIWindowSceneLoading::OnDestroy() {
    // A newer window may have taken the slot in its own Awake, so an older one must not clear it.
    if (Instance().Get() == this)
        Instance() = nullptr;
}

void UIWindowSceneLoading::OnEnable() {
    // Parents again on each enable, because the UI root found in Awake may have been replaced
    // since.
    AttachUnderUIRoot();
    if (engine::ui::Label* label = mWaitingText.Get())
        label->SetText(GameTableManager::GetText(kWaitingText));
    if (engine::Animator* animator = mAnimator.Get())
        animator->SetTrigger("_waiting");
}

void UIWindowSceneLoading::SetWaitingText(const std::string& text) {
    if (UIWindowSceneLoading* window = Find()) {
        if (engine::ui::Label* label = window->mWaitingText.Get())
            label->SetText(text);
    }
}

void UIWindowSceneLoading::End(std::function<void()> callback) {
    UIWindowSceneLoading* window = Find();
    // Without a window the callback is dropped, not run, so a caller must not rely on it to
    // continue.
    if (!window)
        return;
    window->mDestoryAction = std::move(callback);
    if (engine::Animator* animator = window->mAnimator.Get())
        animator->SetTrigger("_entering");
    // Stops the earlier wait first; otherwise it would close the window ahead of the new one.
    window->StopCoroutine(window->mPendingClose);
    window->mPendingClose = window->StartCoroutine(window->CloseAfter(kEnteringSeconds));
}

engine::Routine UIWindowSceneLoading::CloseAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    Close();
}

void UIWindowSceneLoading::InActive() {
    UIBaseWindow::InActive();
    // The callback may be empty, and calling an empty std::function throws.
    if (mDestoryAction)
        mDestoryAction();
}
