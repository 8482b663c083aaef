#include "screens/lobby/CountUpLabel.h"

#include "shell/UIUtils.h"

using GameCore::Utils::UIUtils;

void CountUpLabel::Draw(engine::Behaviour& owner, int64_t amount, bool animate) {
    if (mCount) {
        owner.StopCoroutine(mCount);
        mCount = {};
    }
    mTarget = amount;
    engine::ui::Label* label = mLabel.Get();
    if (!label) {
        return;
    }
    if (!animate || !owner.GetGameObject().IsActiveInHierarchy()) {
        label->SetText(UIUtils::GetCountComma(amount));
        return;
    }
    mCount = owner.StartCoroutine(UIUtils::ScoreText(mLabel, amount));
}

void CountUpLabel::Finish(engine::Behaviour& owner) {
    if (!mCount) {
        return;
    }
    owner.StopCoroutine(mCount);
    mCount = {};
    if (engine::ui::Label* label = mLabel.Get()) {
        label->SetText(UIUtils::GetCountComma(mTarget));
    }
}
