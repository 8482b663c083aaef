#pragma once

#include "engine/core/Behaviour.h"
#include "screens/lobby/CountUpLabel.h"
#include "ui/UIEvent.h"

// The gold counter: it counts to the player's gold whenever the goods change.
class UICoinItem : public engine::Behaviour {
public:
    void SetGoldText(engine::ui::Label* label) { mGoldText.SetLabel(label); }

    void DrawUI(bool bAni);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    CountUpLabel mGoldText;
    UIEvent::Subscription mGoodsEvent;
};
