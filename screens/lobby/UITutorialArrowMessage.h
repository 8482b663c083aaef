#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"

// One arrow balloon of a battle tutorial step: the step's message, beside the step's icon when it has one.
// It draws itself each time it is shown.
class UITutorialArrowMessage : public engine::Behaviour {
public:
    struct Parts {
        engine::ui::Label* messageText = nullptr;
        engine::ui::Label* buffMessageText = nullptr;
        engine::GameObject* frameBtn = nullptr;
        engine::ui::AtlasSprite* buffIcon = nullptr;
    };
    void SetParts(const Parts& parts);

    void OnEnable() override;
    void DrawUI();
    // The balloon's own close button leaves it as it is.
    void OnClickClose() {}

    int32_t mTutorialIndex = 0;

    engine::ui::Label* GetMessageText() const { return mMessageText.Get(); }
    engine::ui::Label* GetBuffMessageText() const { return mBuffMessageText.Get(); }

private:
    engine::Ref<engine::ui::Label> mMessageText;
    engine::Ref<engine::ui::Label> mBuffMessageText;
    engine::Ref<engine::GameObject> mFrameBtn;
    engine::Ref<engine::ui::AtlasSprite> mBuffIcon;
};
