/*
 * Shows short messages that close themselves. Open packs text and timing into a record and hands
 * it to UIManager; SetInfo starts the fade from it and fits the label, and the end of the fade
 * calls Close. InActive then takes the window out of UIManager. Subclasses hook in through
 * OnShowing.
 */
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
    // A width of 1500 with a limit of 980 and a line height of 50 gives ceil(1.53) = 2 lines, a
    // box of 980 by 100. Exactly 980 is one line and needs no box.
    const int lines = static_cast<int>(std::ceil(printedWidth / static_cast<float>(maxSizeX)));
    if (lines <= 1)
        return std::nullopt;
    return engine::Vector2{static_cast<float>(maxSizeX), static_cast<float>(lines * lineHeight)};
}

void UIWindowToastBase::SetInfo(std::unique_ptr<IUIInfoData> record) {
    if (!record)
        return;
    const auto* data = dynamic_cast<const UIWindowToastData*>(record.get());
    // Copied before the record moves to the base class, after which `data` may dangle and is only
    // tested for null.
    const UIWindowToastData shown = data ? *data : UIWindowToastData{};
    UIBaseWindow::SetInfo(std::move(record));
    // Runs before the fitting below, since UIWindowSystemToast sets its width limit here.
    OnShowing();
    engine::ui::Label* label = mLabelToastMessage.Get();
    engine::ui::TweenAlpha* tween = mTweenAlpha.Get();
    if (!data || !label || !tween)
        return;
    tween->ResetToBeginning();
    tween->SetDelay(shown.mStartDelay);
    tween->SetDuration(shown.mDuration);
    tween->PlayForward();
    // An earlier message may have left a fixed box; growing freely makes GetSize report the new
    // text's full width.
    label->SetOverflow(engine::ui::Label::Overflow::ResizeFreely);
    label->SetText(shown.mMessageS);
    if (const auto box = FitMessage(label->GetSize().x, mMaxSizeX, mHeihtSize)) {
        label->SetOverflow(engine::ui::Label::Overflow::ShrinkContent);
        label->SetSize(*box);
    }
    // A reused toast already has its handler, so Close isn't added twice.
    if (!tween->HasOnFinished()) {
        // The handler holds a Ref and checks it, as the toast may be gone when the fade ends.
        const engine::Ref<UIWindowToastBase> self(this);
        tween->AddOnFinished([self] {
            if (UIWindowToastBase* toast = self.Get())
                toast->Close();
        });
    }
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
    // A screen 1080 wide gives a limit of 980.
    mMaxSizeX = engine::Screen::Width() - 100;
}
