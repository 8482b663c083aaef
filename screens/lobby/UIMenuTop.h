#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "screens/lobby/CountUpLabel.h"
#include "ui/UIEvent.h"

// The lobby's top bar: mail, notices, settings and the reward pot, with the mail badge and the world pot
// amount. While shown it keeps the badges and the pot amount fresh. It never closes the lobby.
class UIMenuTop : public engine::Behaviour {
public:
    static constexpr const char* kUpdateWorldPotAmount = "UpdateWorldPotAmount";
    static constexpr float kFirstPotRefreshSeconds = 2;
    static constexpr float kPotRefreshSeconds = 1;

    void SetParts(engine::GameObject* mailBadge, engine::ui::Label* worldPotAmountText);

    void DrawUI(bool bAni);
    void UpdateWorldPotAmount();

    void OnClickMail();
    void OnClickNotice();
    void OnClickOption();
    void OnClickPot();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> mailBadge;
    CountUpLabel worldPotAmountText;
    UIEvent::Subscription mBadgeEvent;
};
