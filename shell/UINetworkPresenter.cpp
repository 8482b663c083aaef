/*
 * Passes the network client's display requests on to the game's indicator, popups, toasts and
 * browser launcher, so the client needs no knowledge of the window classes. The browser launcher
 * is the only state kept here; whether something is showing is asked of the UI each time.
 */
#include "shell/UINetworkPresenter.h"

#include <utility>

#include "ui/UIIndicator.h"
#include "ui/UIManager.h"
#include "ui/UINetworkErrorPopup.h"
#include "ui/UIWindowDialogCommon.h"
#include "ui/UIWindowToastBase.h"

// The network client names its dialogs' buttons by the common dialog's own values.
static_assert(static_cast<int32_t>(NetworkDialogButtons::ButtonOne) ==
              static_cast<int32_t>(DialogButtonOptionType::ButtonOne));
// These checks guard the plain cast in SystemMessageOpen. A button set added for the network
// client needs the same check, or the cast could pick a different layout unnoticed.
static_assert(static_cast<int32_t>(NetworkDialogButtons::EdgeAndButtonOne) ==
              static_cast<int32_t>(DialogButtonOptionType::EdgeAndButtonOne));

// Uses the system browser by default; the other constructor takes a launcher from the caller.
UINetworkPresenter::UINetworkPresenter()
    : UINetworkPresenter(&engine::media::UrlOpener::LaunchSystemBrowser) {}

UINetworkPresenter::UINetworkPresenter(engine::media::UrlOpener::Launcher browser)
    : mBrowser(std::move(browser)) {}

bool UINetworkPresenter::IsIndicate() const {
    return UIIndicator::IsIndicate();
}

void UINetworkPresenter::StartIndicator(bool isImmediate, double timeoutSeconds, int32_t textId) {
    // With no indicator instance the request is dropped, not kept for later.
    if (UIIndicator* indicator = UIIndicator::Instance())
        indicator->StartIndicator(isImmediate, timeoutSeconds, textId);
}

void UINetworkPresenter::StopIndicator() {
    if (UIIndicator* indicator = UIIndicator::Instance())
        indicator->StopIndicator(true);
}

void UINetworkPresenter::OpenNetworkErrorPopup(int32_t titleId, int32_t descriptionId, int32_t buttonId) {
    UINetworkErrorPopup::OpenModal(titleId, descriptionId, buttonId, nullptr);
}

bool UINetworkPresenter::IsResendPopupOpen() const {
    // The window class alone is not enough, because SystemMessageOpen uses the same dialog for
    // other messages; the predicate picks out the resend one.
    return UIManager::Instance().FindUIWindow<UIWindowDialogCommon>(
               true, [](const UIWindowDialogCommon& dialog) { return dialog.IsResendPopup(); }) != nullptr;
}

void UINetworkPresenter::SystemMessageOpen(NetworkDialogButtons buttons, std::string description,
                                           std::function<void()> onButton, bool stayOpen) {
    // The click type is discarded, so the callback runs the same way whichever button was pressed.
    // An empty callback is allowed.
    UIWindowDialogCommon* dialog = UIWindowDialogCommon::SystemMessageOpen(
        static_cast<DialogButtonOptionType>(buttons), std::move(description),
        [onButton = std::move(onButton)](DialogButtonClickType) {
            if (onButton)
                onButton();
        });
    // Can only be set once the dialog exists, and opening may yield none.
    if (dialog && stayOpen)
        dialog->SetDontClose(true, true);
}

void UINetworkPresenter::OpenToast(std::string message, float durationSeconds) {
    UIWindowToast::Open(std::move(message), durationSeconds);
}

void UINetworkPresenter::OpenURL(const std::string& url) {
    engine::media::UrlOpener::Open(url, mBrowser);
}
