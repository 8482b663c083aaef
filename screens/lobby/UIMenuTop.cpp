/*
 * Runs the lobby's top bar: it draws the mail badge and the world pot amount from the user data
 * and opens windows for the four buttons. While enabled, a repeating timer prompts the user
 * manager to refresh, and the badge event brings the redraw. The timer lives from enable to
 * disable, the event subscription from Awake to OnDestroy.
 */
#include "screens/lobby/UIMenuTop.h"

#include <memory>

#include "screens/lobby/LobbyNavigation.h"
#include "screens/lobby/LobbyRequest.h"
#include "screens/progression/UIWindowNoticePopup.h"
#include "screens/progression/UIWindowPopupMail.h"
#include "screens/progression/UIWindowPot.h"
#include "screens/lobby/UIWindowSettingPopup.h"
#include "shell/UserManager.h"
#include "ui/UIWindowCallBackData.h"

void UIMenuTop::SetParts(engine::GameObject* badge, engine::ui::Label* potAmount) {
    mailBadge = badge;
    worldPotAmountText.SetLabel(potAmount);
}

void UIMenuTop::Awake() {
    // The repeating call finds its handler by this name, so it is registered here, ahead of the
    // scheduling in OnEnable.
    RegisterMessage(kUpdateWorldPotAmount, [this] { UpdateWorldPotAmount(); });
    mBadgeEvent = UIEvent::AddEvent<EventBadge>([this](const IEvent*) { DrawUI(true); });
}

void UIMenuTop::OnDestroy() {
    UIEvent::RemoveEvent<EventBadge>(mBadgeEvent);
}

void UIMenuTop::OnEnable() {
    DrawUI(false);
    // Guards against a second timer running beside the first. The first call comes after 2
    // seconds, the following ones 1 second apart.
    if (!IsInvoking(kUpdateWorldPotAmount)) {
        InvokeRepeating(kUpdateWorldPotAmount, kFirstPotRefreshSeconds, kPotRefreshSeconds);
    }
}

void UIMenuTop::OnDisable() {
    // Also clears the way for the next enable, which schedules again only if the name is not
    // pending.
    CancelInvoke(kUpdateWorldPotAmount);
    worldPotAmountText.Finish(*this);
}

void UIMenuTop::DrawUI(bool bAni) {
    const UserManager& user = UserManager::Instance();
    if (engine::GameObject* badge = mailBadge.Get()) {
        badge->SetActive(user.mUserData.mIndicateBadgeData.mMailBadge);
    }
    worldPotAmountText.Draw(*this, user.GetTotalWorldPotAmount(), bAni);
}

// Draws nothing itself; the label changes when the badge event calls DrawUI.
void UIMenuTop::UpdateWorldPotAmount() {
    UserManager::Instance().CheckSendPacketBadgeRefresh();
}

void UIMenuTop::OnClickMail() {
    // The steps are nested because each starts from the one before: the daily reset check, then
    // the mail list, then the window.
    LobbyRequest::AfterDailyReset([] {
        LobbyRequest::Fetch(LobbyRequest::Of<&WebManager::RequestMailList>(),
                            [] { LobbyNavigation::Open(UIWindowPopupMail::kWindowName); });
    });
}

void UIMenuTop::OnClickNotice() {
    LobbyRequest::AfterDailyReset([] { LobbyNavigation::Open(UIWindowNoticePopup::kWindowName); });
}

void UIMenuTop::OnClickOption() {
    LobbyNavigation::Open(UIWindowSettingPopup::kWindowName, std::make_unique<UIWindowCallBackData>());
}

// Fetches the pot data before opening, but without the daily reset step that mail and notices go
// through.
void UIMenuTop::OnClickPot() {
    LobbyRequest::Fetch(LobbyRequest::Of<&WebManager::RequestGetAllPotData>(),
                        [] { LobbyNavigation::Open(UIWindowPot::kWindowName); });
}
