#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/media/UrlOpener.h"
#include "net/NetworkPresenter.h"

// What the network client shows, on the game's UI: the busy indicator, the network error popup, the common
// dialog on the top layer, toasts, and links opened in the desktop's browser.
class UINetworkPresenter final : public NetworkPresenter {
public:
    UINetworkPresenter();
    explicit UINetworkPresenter(engine::media::UrlOpener::Launcher browser);

    bool IsIndicate() const override;
    void StartIndicator(bool isImmediate, double timeoutSeconds, int32_t textId) override;
    // Leaves the indicator up while lobby requests are still queued.
    void StopIndicator() override;

    void OpenNetworkErrorPopup(int32_t titleId, int32_t descriptionId, int32_t buttonId) override;
    bool IsResendPopupOpen() const override;
    void SystemMessageOpen(NetworkDialogButtons buttons, std::string description,
                           std::function<void()> onButton, bool stayOpen = false) override;
    void OpenToast(std::string message, float durationSeconds) override;
    // Only http and https links with a host leave the client; anything else is refused with a warning.
    void OpenURL(const std::string& url) override;

private:
    engine::media::UrlOpener::Launcher mBrowser;
};
