#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

// A tab or option button's two looks: `on` while its entry is selected, `off` while it is not.
struct UIOnOff {
    engine::Ref<engine::GameObject> on;
    engine::Ref<engine::GameObject> off;
};

// The same with the captions of the two looks.
struct UIOnOffLabel : UIOnOff {
    engine::Ref<engine::ui::Label> onText;
    engine::Ref<engine::ui::Label> offText;
};
