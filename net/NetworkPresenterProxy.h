/*
 * Forwards presenter calls to an installed target, so code can hold this object before the UI
 * exists. The target is looked up on each call, so a later SetTarget takes effect at once.
 */
#pragma once

#include "net/NetworkPresenter.h"

// Stands for the presenter the UI installs later; shows nothing until one is installed.
class NetworkPresenterProxy final : public NetworkPresenter {
public:
    // Not owned; none removes it. The presenter must outlive its installation.
    void SetTarget(NetworkPresenter* target) { mTarget = target; }

    // Without a target both queries answer false, the same as the base class.
    bool IsIndicate() const override { return mTarget && mTarget->IsIndicate(); }
    void StartIndicator(bool isImmediate, double timeoutSeconds, int32_t textId) override {
        if (mTarget) {
            mTarget->StartIndicator(isImmediate, timeoutSeconds, textId);
        }
    }
    void StopIndicator() override {
        if (mTarget) {
            mTarget->StopIndicator();
        }
    }
    void OpenNetworkErrorPopup(int32_t titleId, int32_t descriptionId, int32_t buttonId) override {
        if (mTarget) {
            mTarget->OpenNetworkErrorPopup(titleId, descriptionId, buttonId);
        }
    }
    bool IsResendPopupOpen() const override { return mTarget && mTarget->IsResendPopupOpen(); }
    // With no target the onButton callback is dropped without running, so a caller must not rely
    // on it to continue. The default for stayOpen is declared on the base only; a call through
    // this type has to pass all four arguments.
    void SystemMessageOpen(NetworkDialogButtons buttons, std::string description,
                           std::function<void()> onButton, bool stayOpen) override {
        if (mTarget) {
            mTarget->SystemMessageOpen(buttons, std::move(description), std::move(onButton), stayOpen);
        }
    }
    void OpenToast(std::string message, float durationSeconds) override {
        if (mTarget) {
            mTarget->OpenToast(std::move(message), durationSeconds);
        }
    }
    void OpenURL(const std::string& url) override {
        if (mTarget) {
            mTarget->OpenURL(url);
        }
    }

private:
    NetworkPresenter* mTarget = nullptr;
};
