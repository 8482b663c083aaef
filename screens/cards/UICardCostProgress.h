#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"

// One bar of a deck's cost curve: the share of the tallest bar, with the count above the bar, or inside it
// once the bar is nearly full.
class UICardCostProgress : public engine::Behaviour {
public:
    static constexpr float kNumberInsideValue = 0.85f;

    void SetParts(engine::ui::ProgressBar* slider, engine::ui::Label* topNumberText,
                  engine::ui::Label* underNumberText);
    void SetInfo(int count, int maxCount);

    float GetValue() const;
    std::string GetTopNumber() const { return mTopNumberText ? mTopNumberText->GetText() : std::string{}; }
    std::string GetUnderNumber() const {
        return mUnderNumberText ? mUnderNumberText->GetText() : std::string{};
    }

private:
    engine::Ref<engine::ui::ProgressBar> mSlider;
    engine::Ref<engine::ui::Label> mTopNumberText;
    engine::Ref<engine::ui::Label> mUnderNumberText;
};
