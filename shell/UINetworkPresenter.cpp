#include "shell/UINetworkPresenter.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <thread>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tables/GameTableManager.h"
#include "ui/UILayerTypes.h"
#include "ui/UINetworkErrorPopup.h"
#include "ui/UIWindowDialogCommon.h"

extern char** environ;

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

constexpr int kSystemDialogLayer = static_cast<int>(SortingLayerType::Top);

// The network client names its dialogs' buttons by the common dialog's own values.
static_assert(static_cast<int32_t>(NetworkDialogButtons::ButtonOne) ==
              static_cast<int32_t>(DialogButtonOptionType::ButtonOne));
static_assert(static_cast<int32_t>(NetworkDialogButtons::EdgeAndButtonOne) ==
              static_cast<int32_t>(DialogButtonOptionType::EdgeAndButtonOne));

}  // namespace

UINetworkPresenter::UINetworkPresenter() : UINetworkPresenter(&UINetworkPresenter::LaunchSystemBrowser) {}

UINetworkPresenter::UINetworkPresenter(BrowserLauncher browser) : mBrowser(std::move(browser)) {}

bool UINetworkPresenter::IsIndicate() const {
    return mIndicating && engine::Time::RealtimeSinceStartup() < mIndicatorHideAt;
}

void UINetworkPresenter::StartIndicator(bool /*isImmediate*/, double timeoutSeconds, int32_t /*textId*/) {
    if (timeoutSeconds <= 0.0) {
        const int32_t platformSeconds =
            GameTableManager::IsInstance() ? GameTableManager::Instance().PlatformWebRequestTimeOut() : 0;
        timeoutSeconds = platformSeconds + kIndicatorGraceSeconds;
    }
    mIndicating = true;
    mIndicatorHideAt = engine::Time::RealtimeSinceStartup() + timeoutSeconds;
}

void UINetworkPresenter::StopIndicator() {
    mIndicating = false;
}

bool UINetworkPresenter::IsNetworkErrorPopupOpen() const {
    return *mNetworkErrorPopupOpen && mNetworkErrorPopup &&
           mNetworkErrorPopup->GetGameObject().IsActiveSelf();
}

void UINetworkPresenter::OpenNetworkErrorPopup(int32_t titleId, int32_t descriptionId, int32_t buttonId) {
    if (IsNetworkErrorPopupOpen()) {
        return;
    }
    *mNetworkErrorPopupOpen = true;
    std::weak_ptr<bool> open = mNetworkErrorPopupOpen;
    mNetworkErrorPopup = UINetworkErrorPopup::Open(
        titleId, descriptionId, buttonId,
        [open] {
            if (const std::shared_ptr<bool> flag = open.lock()) {
                *flag = false;
            }
        },
        UINetworkErrorPopup::kNoErrorNumber);
}

void UINetworkPresenter::SystemMessageOpen(NetworkDialogButtons buttons, std::string description,
                                           std::function<void()> onButton, bool stayOpen) {
    OpenSystemDialog(buttons, std::move(description),
                     std::make_shared<std::function<void()>>(std::move(onButton)), stayOpen);
}

void UINetworkPresenter::OpenSystemDialog(NetworkDialogButtons buttons, std::string description,
                                          std::shared_ptr<std::function<void()>> onButton, bool stayOpen) {
    // A dialog that stays is the same dialog again, with the same text and answer, once its button is done.
    std::string shown = description;
    UIWindowDialogCommon::Open(
        static_cast<DialogButtonOptionType>(buttons), std::move(shown),
        [buttons, description = std::move(description), onButton, stayOpen](DialogButtonClickType) mutable {
            if (*onButton) {
                (*onButton)();
            }
            if (stayOpen) {
                OpenSystemDialog(buttons, std::move(description), std::move(onButton), true);
            }
        },
        kSystemDialogLayer);
}

void UINetworkPresenter::OpenToast(std::string message, float /*durationSeconds*/) {
    // No toast window yet: the log is what a headless run shows.
    engine::Debug::Log("toast: " + message);
}

void UINetworkPresenter::OpenURL(const std::string& url) {
    if (!IsOpenableURL(url)) {
        engine::Debug::LogWarning("UINetworkPresenter: refusing to open a link that is not http or https");
        return;
    }
    if (!mBrowser || !mBrowser(url)) {
        engine::Debug::LogWarning("UINetworkPresenter: the browser could not be started");
    }
}

bool UINetworkPresenter::IsOpenableURL(std::string_view url) {
    std::string_view rest;
    if (StartsWithIgnoringCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithIgnoringCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    if (rest.empty() || rest.front() == '/') {
        return false;  // no host
    }
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

bool UINetworkPresenter::LaunchSystemBrowser(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    // The opener returns at once; reap it so it leaves no zombie behind.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}
