#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

// A tab or option button's two looks: `on` while its entry is selected, `off` while it is not.
struct UIOnOff {
    engine::Ref<engine::GameObject> on;
    engine::Ref<engine::GameObject> off;

    // Shows the one look; either may be missing.
    void Set(bool isOn) const {
        if (on)
            on->SetActive(isOn);
        if (off)
            off->SetActive(!isOn);
    }
    void Hide() const {
        if (on)
            on->SetActive(false);
        if (off)
            off->SetActive(false);
    }
    // Whether the object is one of the two looks.
    bool Holds(const engine::GameObject* object) const {
        return object && (on.Get() == object || off.Get() == object);
    }
};

// The same with the captions of the two looks.
struct UIOnOffLabel : UIOnOff {
    engine::Ref<engine::ui::Label> onText;
    engine::Ref<engine::ui::Label> offText;
};
