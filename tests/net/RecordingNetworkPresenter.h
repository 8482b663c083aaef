/*
 * Answers the presenter calls without drawing anything: error popups are counted, dialogs, toasts
 * and opened addresses are kept in call order, and IsIndicate reports the flag that the start and
 * stop calls set. A pressed dialog stays in the list, so its index remains valid for later checks.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "net/NetworkPresenter.h"

// Writes down what the network client shows; dialogs keep their button so a test can press it.
struct RecordingNetworkPresenter final : NetworkPresenter {
    struct Dialog {
        NetworkDialogButtons buttons;
        std::string description;
        std::function<void()> onButton;
        bool stayOpen;
    };

    bool indicating = false;
    int indicatorStarts = 0;
    int networkErrorPopups = 0;
    std::vector<Dialog> dialogs;
    std::vector<std::string> toasts;
    std::vector<std::string> openedUrls;

    bool IsIndicate() const override { return indicating; }
    // Starts are counted but not nested: two starts and one stop leave indicating false and
    // indicatorStarts at 2.
    void StartIndicator(bool, double, int32_t) override {
        indicating = true;
        ++indicatorStarts;
    }
    void StopIndicator() override { indicating = false; }
    void OpenNetworkErrorPopup(int32_t, int32_t, int32_t) override { ++networkErrorPopups; }
    void SystemMessageOpen(NetworkDialogButtons buttons, std::string description,
                           std::function<void()> onButton, bool stayOpen) override {
        dialogs.push_back({buttons, std::move(description), std::move(onButton), stayOpen});
    }
    void OpenToast(std::string message, float) override { toasts.push_back(std::move(message)); }
    void OpenURL(const std::string& url) override { openedUrls.push_back(url); }

    // Presses the button of the dialog at index.
    void Press(std::size_t index) {
        // An index past the end throws std::out_of_range. A dialog without a handler is skipped,
        // because calling an empty std::function throws.
        if (dialogs.at(index).onButton) {
            dialogs.at(index).onButton();
        }
    }
};
