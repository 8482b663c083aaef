/*
 * Shows and hides one busy overlay, built on the first start and kept for later ones. Each start
 * sets the waiting text, shows the overlay and replaces the running Play routine, which reveals
 * the delay child and hides the overlay at its time-out. Stopping ends that routine as well as
 * hiding the overlay. The references are read again after each wait, because either object may be
 * destroyed meanwhile.
 */
#include "ui/UIIndicator.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "tables/GameTableManager.h"
#include "ui/UIHost.h"
#include "ui/UIManager.h"
#include "ui/UIRootDontDestory.h"

namespace {

constexpr int kUILayer = 5;

engine::GameObject* DirectChild(engine::GameObject& parent, std::string_view name) {
    for (int index = 0; index < parent.GetChildCount(); ++index) {
        if (engine::GameObject* child = parent.GetChild(index); child->GetName() == name)
            return child;
    }
    return nullptr;
}

}  // namespace

void UIIndicator::SetIndicator(bool show) {
    if (!IsInstance())
        return;
    UIIndicator* indicator = Instance();
    if (!indicator)
        return;
    // The -1 selects the platform time-out, and hiding through here ignores the lobby queue.
    if (show)
        indicator->StartIndicator(false, -1, kWaitingText);
    else
        indicator->StopIndicator(false);
}

bool UIIndicator::IsIndicate() {
    if (!IsInstance())
        return false;
    const UIIndicator* indicator = Instance();
    return indicator && indicator->mIndicator && indicator->mIndicator->IsActiveSelf();
}

void UIIndicator::CreateIndicator() {
    // Under the persistent UI root; without one, the top layer's parent stands for it.
    UIRootDontDestory* uiRoot = UIRootDontDestory::GetRoot();
    engine::GameObject* root =
        uiRoot ? &uiRoot->GetGameObject() : UIManager::Instance().GetLayerParent(SortingLayerType::Top);
    if (!root)
        return;
    engine::GameObject* indicator = engine::Instantiate(kTemplatePath, root);
    if (!indicator)
        return;
    indicator->SetLayer(kUILayer);
    mIndicator = indicator;
    mIndicatorAni = DirectChild(*indicator, kDelayChild);
}

void UIIndicator::StartIndicator(bool isImmediate, double timeOutSeconds, int32_t textId) {
    if (!mIndicator)
        CreateIndicator();
    if (engine::GameObject* delay = mIndicatorAni.Get()) {
        if (auto* label = delay->GetComponentInChildren<engine::ui::Label>(true))
            label->SetText(GameTableManager::GetText(textId));
    }
    if (engine::GameObject* indicator = mIndicator.Get())
        indicator->SetActive(true);
    // An earlier routine left running would hide the overlay at its own time-out, in the middle of
    // the new request.
    StopCoroutine(mCorPlay);
    mCorPlay = StartCoroutine(Play(isImmediate, timeOutSeconds));
}

engine::Routine UIIndicator::Play(bool isImmediate, double timeOutSeconds) {
    if (timeOutSeconds <= 0) {
        const int32_t platform =
            GameTableManager::IsInstance() ? GameTableManager::Instance().PlatformWebRequestTimeOut() : 0;
        // The grace keeps the overlay up slightly longer than the request may take: a platform
        // time-out of 10 gives 10.1 seconds.
        timeOutSeconds = platform + kTimeOutGraceSeconds;
    }
    if (!isImmediate) {
        if (engine::GameObject* delay = mIndicatorAni.Get())
            delay->SetActive(false);
        // The second without the spinner counts toward the time-out, so 10.1 seconds become 1 and
        // then 9.1.
        timeOutSeconds -= 1;
        co_await engine::WaitForSecondsRealtime{1};
    }
    if (engine::GameObject* delay = mIndicatorAni.Get())
        delay->SetActive(true);
    co_await engine::WaitForSecondsRealtime{static_cast<float>(timeOutSeconds)};
    if (engine::GameObject* indicator = mIndicator.Get())
        indicator->SetActive(false);
}

void UIIndicator::StopIndicator(bool checkQueue) {
    if (checkQueue && UIHost::Get().IsLobbyRequestQueued())
        return;
    StopCoroutine(mCorPlay);
    if (engine::GameObject* indicator = mIndicator.Get())
        indicator->SetActive(false);
}
