#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widget.h"
#include "ui/UIEvent.h"

// A tutorial overlay inside a window: it shows while its tutorial is switched on and not yet completed,
// fading in after its delay, and completes the tutorials it names when it opens and when it closes. Every
// completion redraws every overlay on screen.
class UITutorial : public engine::Behaviour {
public:
    static constexpr const char* kShowInvoke = "ShowUI";

    void SetParts(engine::GameObject* rootPanel, engine::ui::Widget* widget);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void Open();
    virtual void Close();
    void OnClickClose();
    void DrawUI();

    bool IsShown() const { return rootPanel && rootPanel->IsActiveSelf(); }

    int32_t tutorialIndex = 0;
    std::vector<int32_t> OpenCompleteTutorialIndex;
    std::vector<int32_t> CloseCompleteTutorialIndex;
    float showDelayTime = 0;

protected:
    int32_t Switch() const;

    engine::Ref<engine::GameObject> rootPanel;
    engine::Ref<engine::ui::Widget> widget;

private:
    void ShowUI();

    UIEvent::Subscription mTutorialEvent;
};
