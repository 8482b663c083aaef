#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The buttons of the dialogs the network client opens, valued as the common dialog's button options.
enum class NetworkDialogButtons : int32_t { ButtonOne = 2, EdgeAndButtonOne = 5 };

// What the network client shows: the busy indicator, the network error popup, the common dialog and
// toasts. The UI framework answers for it; this base shows nothing, for runs without a UI.
class NetworkPresenter {
public:
    static constexpr int32_t kIndicatorTextId = 100000095;

    virtual ~NetworkPresenter() = default;

    virtual bool IsIndicate() const { return false; }
    // Shows the busy indicator with the text id; unless immediate its animated part waits a second. It
    // hides itself after timeoutSeconds (0 or below: the configured default).
    virtual void StartIndicator(bool /*isImmediate*/, double /*timeoutSeconds*/, int32_t /*textId*/) {}
    virtual void StopIndicator() {}

    // The network error popup with three text ids; nothing while one is open.
    virtual void OpenNetworkErrorPopup(int32_t /*titleId*/, int32_t /*descriptionId*/, int32_t /*buttonId*/) {
    }
    // Whether a dialog asking to send again is open.
    virtual bool IsResendPopupOpen() const { return false; }

    // The common dialog on the top layer; onButton runs after a button was pressed. With stayOpen the
    // dialog stays after its button.
    virtual void SystemMessageOpen(NetworkDialogButtons /*buttons*/, std::string /*description*/,
                                   std::function<void()> /*onButton*/, bool /*stayOpen*/ = false) {}
    virtual void OpenToast(std::string /*message*/, float /*durationSeconds*/) {}
    // The device's browser on an address.
    virtual void OpenURL(const std::string& /*url*/) {}
};
