#pragma once

#include <functional>
#include <vector>

#include "battle_view/UIWindowStageToastData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweener.h"

// One pooled battle message: its tweens play the message in after its start delay and out over its
// duration; the first tween's end hands the item back.
class UIStageToast : public engine::Behaviour {
public:
    static constexpr int kMaxSizeX = 600;
    static constexpr int kHeihtSize = 50;
    using Completion = std::function<void(UIStageToast& item)>;

    void SetParts(engine::ui::Label* label, std::vector<engine::ui::Tweener*> tweens);
    void SetInfo(const UIWindowStageToastData& record, Completion onComplete);

    engine::ui::Label* GetLabel() const { return mLabelToastMessage.Get(); }

private:
    void EndToast();

    std::vector<engine::Ref<engine::ui::Tweener>> mTweenList;
    engine::Ref<engine::ui::Label> mLabelToastMessage;
    Completion mCompleteCallback;
};
