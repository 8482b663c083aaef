/*
 * Fills one bar of the cost curve and writes its count on one of two labels, depending on how high
 * the bar stands.
 */
#include "screens/cards/UICardCostProgress.h"

#include <string>

void UICardCostProgress::SetParts(engine::ui::ProgressBar* slider, engine::ui::Label* topNumberText,
                                  engine::ui::Label* underNumberText) {
    mSlider = slider;
    mTopNumberText = topNumberText;
    mUnderNumberText = underNumberText;
}

float UICardCostProgress::GetValue() const {
    return mSlider ? mSlider->GetValue() : 0;
}

void UICardCostProgress::SetInfo(int count, int maxCount) {
    // 3 of 12 gives 0.25. A zero or negative count or maximum gives 0, which also avoids dividing
    // by zero.
    const float value =
        count > 0 && maxCount > 0 ? static_cast<float>(count) / static_cast<float>(maxCount) : 0.0f;
    if (engine::ui::ProgressBar* slider = mSlider.Get()) {
        slider->SetValue(value);
    }
    // A value exactly at the threshold still puts the number on top. Both labels are written every
    // time, so the number from an earlier call does not linger on the other one.
    const bool inside = value > kNumberInsideValue;
    if (engine::ui::Label* top = mTopNumberText.Get()) {
        top->SetText(inside ? std::string{} : std::to_string(count));
    }
    if (engine::ui::Label* under = mUnderNumberText.Get()) {
        under->SetText(inside ? std::to_string(count) : std::string{});
    }
}
