#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "net/NetworkPresenter.h"

class UINetworkErrorPopup;

// What the network client shows, on the game's UI: the busy indicator, the network error popup and the
// system messages through the common dialog, toasts, and links opened in the device's browser.
class UINetworkPresenter final : public NetworkPresenter {
public:
    // Opens a link that has passed the scheme check; false when the browser could not be started.
    using BrowserLauncher = std::function<bool(const std::string& url)>;

    // Seconds the indicator stays beyond the configured platform time-out when it is given none.
    static constexpr double kIndicatorGraceSeconds = 0.1;

    UINetworkPresenter();
    explicit UINetworkPresenter(BrowserLauncher browser);

    bool IsIndicate() const override;
    void StartIndicator(bool isImmediate, double timeoutSeconds, int32_t textId) override;
    void StopIndicator() override;

    void OpenNetworkErrorPopup(int32_t titleId, int32_t descriptionId, int32_t buttonId) override;
    void SystemMessageOpen(NetworkDialogButtons buttons, std::string description,
                           std::function<void()> onButton, bool stayOpen = false) override;
    void OpenToast(std::string message, float durationSeconds) override;
    // Only http and https links leave the client; anything else is refused with a warning.
    void OpenURL(const std::string& url) override;

    // An absolute http or https address without spaces or control characters.
    static bool IsOpenableURL(std::string_view url);
    // Starts the desktop's opener on the address as its one argument, never through a shell.
    static bool LaunchSystemBrowser(const std::string& url);

private:
    static void OpenSystemDialog(NetworkDialogButtons buttons, std::string description,
                                 std::shared_ptr<std::function<void()>> onButton, bool stayOpen);

    bool IsNetworkErrorPopupOpen() const;

    BrowserLauncher mBrowser;
    bool mIndicating = false;
    double mIndicatorHideAt = 0.0;  // real time
    engine::Ref<UINetworkErrorPopup> mNetworkErrorPopup;
    // Cleared by the popup's button; shared so a button pressed after this presenter went finds nothing.
    std::shared_ptr<bool> mNetworkErrorPopupOpen = std::make_shared<bool>(false);
};
