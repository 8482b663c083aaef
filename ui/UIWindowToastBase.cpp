#include "ui/UIWindowToastBase.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "ui/UIHost.h"
#include "ui/UIManager.h"

namespace {

std::unique_ptr<UIWindowToastData> ToastData(std::string message, float startDelay, float duration) {
    auto data = std::make_unique<UIWindowToastData>();
    data->mDuration = duration;
    data->mStartDelay = startDelay;
    data->mMessageS = std::move(message);
    return data;
}

}  // namespace

std::optional<engine::Vector2> UIWindowToastBase::FitMessage(float printedWidth, int maxSizeX,
                                                             int lineHeight) {
    if (maxSizeX <= 0)
        return std::nullopt;
    const int lines = static_cast<int>(std::ceil(printedWidth / static_cast<float>(maxSizeX)));
    if (lines <= 1)
        return std::nullopt;
    return engine::Vector2{static_cast<float>(maxSizeX), static_cast<float>(lines * lineHeight)};
}

void UIWindowToastBase::SetInfo(std::unique_ptr<IUIInfoData> record) {
    if (!record)
        return;
    const auto* data = dynamic_cast<const UIWindowToastData*>(record.get());
    const float seconds = data ? data->mStartDelay + data->mDuration : 0;
    const std::string message = data ? data->mMessageS : std::string{};
    UIBaseWindow::SetInfo(std::move(record));
    OnShowing();
    engine::ui::Label* label = mLabelToastMessage.Get();
    if (!data || !label)
        return;
    label->SetText(message);
    if (const auto box = FitMessage(label->GetSize().x, mMaxSizeX, mHeihtSize))
        label->SetSize(*box);
    StopCoroutine(mShowing);
    mShowing = StartCoroutine(ShowFor(seconds));
}

engine::Routine UIWindowToastBase::ShowFor(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    Close();
}

void UIWindowToastBase::InActive() {
    UIBaseWindow::InActive();
    UIManager::Instance().RemoveUI(this);
}

UIWindowToast* UIWindowToast::Open(std::string message, float duration, int layerType, int orderType) {
    return UIManager::Instance().OpenModalWindow<UIWindowToast>(ToastData(std::move(message), 0, duration),
                                                                layerType, orderType);
}

void UIWindowToast::OnShowing() {
    UIHost::Get().PlaySound(kSound);
}

UIWindowSystemToast* UIWindowSystemToast::Open(std::string message, float startDelay, float duration,
                                               int layerType, int orderType) {
    return UIManager::Instance().OpenModalWindow<UIWindowSystemToast>(
        ToastData(std::move(message), startDelay, duration), layerType, orderType);
}

void UIWindowSystemToast::OnShowing() {
    mMaxSizeX = engine::Screen::Width() - 100;
}
