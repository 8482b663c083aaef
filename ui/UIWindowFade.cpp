/*
 * Plays a copy of the given fade record whose fade-in callback is replaced by one that closes this
 * window.
 */
#include "ui/UIWindowFade.h"

#include <utility>

void UIWindowFade::SetInfo(std::unique_ptr<IUIInfoData> record) {
    if (!record)
        return;
    const auto* data = dynamic_cast<const UIWindowFadeData*>(record.get());
    if (!data) {
        Close();
        return;
    }
    UIWindowFadeData copy = *data;
    // The callback runs later, when the window may be gone, so it holds a checked reference
    // instead of a raw pointer.
    const engine::Ref<UIWindowFade> self(this);
    copy.mFadeInCallBack = [self] {
        if (UIWindowFade* window = self.Get())
            window->Close();
    };
    if (FadeAction* fade = mFade.Get())
        fade->Play(std::move(copy));
    UIBaseWindow::SetInfo(std::move(record));
}
