#include "ui/UICustomBadgeButton.h"

#include "foundation/SceneObjectExtensions.h"
#include "ui/UIHost.h"
#include "ui/UINetworkErrorPopup.h"

using GameCore::Utils::SceneObjectExtensions;

void UICustomBadgeButton::UpdateBadge() {
    SceneObjectExtensions::SetActiveSelf(mOfflineBadge.Get(), isOffline);
    SceneObjectExtensions::SetActiveSelf(mAlarmBadge.Get(), !isOffline && isAlarm);
}

void UICustomBadgeButton::OnLocalMode(const IEvent* /*data*/) {
    isOffline = true;
    UpdateBadge();
}

void UICustomBadgeButton::OnChnageInternet(const IEvent* /*data*/) {
    if (UIHost::Get().IsConnectInternet())
        return;
    isOffline = true;
    UpdateBadge();
}

void UICustomBadgeButton::OnEnable() {
    UICustomButton::OnEnable();
    if (!mOfflineBadge)
        return;
    isOffline = !UIHost::Get().IsSignedIn();
    mLocalMode = UIEvent::AddEvent<EventLocalMode>([this](const IEvent* data) { OnLocalMode(data); });
    mInternet = UIEvent::AddEvent<EventInternet>([this](const IEvent* data) { OnChnageInternet(data); });
    UpdateBadge();
}

void UICustomBadgeButton::OnDisable() {
    UICustomButton::OnDisable();
    if (!mOfflineBadge)
        return;
    UIEvent::RemoveEvent<EventLocalMode>(mLocalMode);
    UIEvent::RemoveEvent<EventInternet>(mInternet);
}

void UICustomBadgeButton::OnClick() {
    if (!CanClick())
        return;
    if (isOffline) {
        UINetworkErrorPopup::OpenModal(kOfflineTitleText, kOfflineMessageText, kOfflineButtonText, nullptr);
        return;
    }
    UICustomButton::OnClick();
}
