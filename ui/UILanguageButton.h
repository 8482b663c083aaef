#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SystemLanguage.h"

// One entry of a language list: its marker shows whether it is the current language, and a click on
// another language hands that language to the list's callback.
class UILanguageButton : public engine::Behaviour {
public:
    engine::SystemLanguage mLanguage = engine::SystemLanguage::Unknown;
    engine::Ref<engine::GameObject> mSelect;
    std::function<void(engine::SystemLanguage)> mClickCallBack;

    void Awake() override;
    void OnLanguageClick();
};
