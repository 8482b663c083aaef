#pragma once

#include "ui/UIBaseWindow.h"

// The loading window: a loading animation, and in download mode a progress group counting the items
// downloaded. It is a single instance, opened on first use and shown again afterwards.
class UIWindowLoading : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowLoading";
    static constexpr const char* kTemplatePath = "UI/UIWindowLoading";

    // Opens (or shows again) the window with its loading group and animation, the progress group hidden.
    static void Show();
    // Closes the window once, leaving download mode; nothing when it is not shown or already ended.
    static void End();
    // The single instance; null before the first Show.
    static UIWindowLoading* Find();

    // Download mode with the progress group shown, counting from 0 of `total`.
    void ShowProgressGroup(bool isDownloading, int total);
    void SetProgressCount(int count) { mProgressCount = count; }

    bool IsEnd() const { return mIsEnd; }
    bool IsDownloadMode() const { return mDownloadMode; }
    bool IsLoadingGroupShown() const { return mLoadingGroupShown; }
    bool IsProgressGroupShown() const { return mProgressGroupShown; }
    bool IsLoadingAnimationPlaying() const { return mLoadingAnimationPlaying; }
    int GetProgressCount() const { return mProgressCount; }
    int GetProgressTotal() const { return mProgressTotal; }

    void SetInfo(std::unique_ptr<IUIInfoData> record) override;

private:
    bool mIsEnd = false;
    bool mDownloadMode = false;
    bool mLoadingGroupShown = false;
    bool mProgressGroupShown = false;
    bool mLoadingAnimationPlaying = false;
    int mProgressCount = 0;
    int mProgressTotal = 0;
};
