/*
 * Plays one message and reports back when it is over. SetInfo shows the item, restarts its tweens
 * and fits the text; the first tween's finish then leads to EndToast, which hides the item and
 * calls the stored completion. An empty mCompleteCallback means that no message is in progress.
 */
#include "screens/lobby/UIStageToast.h"

#include <utility>

#include "ui/UIWindowToastBase.h"

void UIStageToast::SetParts(engine::ui::Label* label, std::vector<engine::ui::Tweener*> tweens) {
    mLabelToastMessage = label;
    mTweenList.assign(tweens.begin(), tweens.end());
}

void UIStageToast::SetInfo(const UIWindowStageToastData& record, Completion onComplete) {
    mCompleteCallback = nullptr;
    engine::ui::Label* label = mLabelToastMessage.Get();
    if (mTweenList.empty() || !mTweenList.front() || !label) {
        return;
    }
    GetGameObject().SetActive(true);
    mCompleteCallback = std::move(onComplete);
    for (const auto& tween : mTweenList) {
        if (engine::ui::Tweener* tweener = tween.Get()) {
            tweener->SetDuration(record.mDuration);
            tweener->SetDelay(record.mStartDelay);
            tweener->ResetToBeginning();
            tweener->PlayForward();
        }
    }
    // The label must resize freely first so that the printed width is the text's full width; only
    // when FitMessage returns a box is the text shrunk into it.
    label->SetOverflow(engine::ui::Label::Overflow::ResizeFreely);
    label->SetText(record.mMessageS);
    if (const auto box = UIWindowToastBase::FitMessage(label->GetPrintedSize().x, kMaxSizeX, kHeihtSize)) {
        label->SetOverflow(engine::ui::Label::Overflow::ShrinkContent);
        label->SetSize(*box);
    }
    engine::ui::Tweener& first = *mTweenList.front();
    // The handler stays on the tween between messages, so it is added only once; a second one
    // would call EndToast twice per message.
    if (!first.HasOnFinished()) {
        const engine::Ref<UIStageToast> self(this);
        first.AddOnFinished([self] {
            if (UIStageToast* item = self.Get()) {
                item->EndToast();
            }
        });
    }
}

void UIStageToast::EndToast() {
    if (!mCompleteCallback) {
        return;
    }
    GetGameObject().SetActive(false);
    // The callback is moved out and cleared before the call, so a completion that reuses this item
    // at once can store a new one without losing it.
    Completion completion = std::move(mCompleteCallback);
    mCompleteCallback = nullptr;
    completion(*this);
}
