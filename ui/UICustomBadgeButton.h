#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/IEvent.h"
#include "ui/UICustomButton.h"
#include "ui/UIEvent.h"

// A button with a notice badge and an offline badge. While enabled with an offline badge it follows the
// local-mode and internet events; once offline it stays so until it is enabled again while signed in, and
// a click then shows the network error popup instead of running the handlers.
class UICustomBadgeButton : public UICustomButton {
public:
    static constexpr int32_t kOfflineTitleText = 100000099;
    static constexpr int32_t kOfflineMessageText = 100001004;
    static constexpr int32_t kOfflineButtonText = 100000079;

    engine::Ref<engine::GameObject> mAlarmBadge;
    // Without one the button takes no part in the offline logic.
    engine::Ref<engine::GameObject> mOfflineBadge;
    bool isAlarm = false;
    bool isOffline = false;

    // The offline badge exactly while offline; the notice badge while online and wanted.
    void UpdateBadge();
    void OnLocalMode(const IEvent* data);
    void OnChnageInternet(const IEvent* data);

    void OnEnable() override;
    void OnDisable() override;
    void OnClick() override;

private:
    UIEvent::Subscription mLocalMode;
    UIEvent::Subscription mInternet;
};
