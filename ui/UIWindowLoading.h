#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "ui/UIBaseWindow.h"

// The loading window of the sign-in and patch scenes: a loading group, and a progress group with a bar and
// the download text. One exists at a time, from Show to End, and it is destroyed when it closes. Every
// static operation does nothing while it does not exist.
class UIWindowLoading : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowLoading";
    static constexpr const char* kTemplatePath = "UI/UIWindowLoading";
    static constexpr int32_t kDownloadingText = 100000126;
    static constexpr int32_t kLoadingText = 100000125;

    // Opens the window, or shows the kept one again, with the loading group visible.
    static void Show();
    static void SetProgressGroupShow();
    static void SetDownloadCount(int current, int maximum);
    // While downloading the bar is the fraction; otherwise the share of files done.
    static void SetProgress(float fraction);
    // The share of files done plus the fraction of the current one, unless downloading.
    static void SetSyncProgress(float fraction);
    static void SetDownloadProgress(int current, int maximum, float fraction);
    // The counts without redrawing the text, then the bar.
    static void SetDownloadProgress2(int current, int maximum, float fraction);
    static void PlayAni() {}
    // Ends loading once until the next Show.
    static void End();
    static UIWindowLoading* Find();
    // Files are being downloaded; the asset patcher sets it.
    static void SetDownloading(bool downloading);

    void SetParts(engine::GameObject* loadingGroup, engine::GameObject* progressGroup,
                  engine::ui::ProgressBar* patchSlider, engine::ui::Label* patchLabel,
                  engine::ui::Label* loadingLabel);

    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    void Close() override;
    void InActive() override;

    bool IsDownloading() const { return mIsDownloading; }
    bool IsLoadingGroupShown() const { return mLoadingGroup && mLoadingGroup->IsActiveSelf(); }
    bool IsProgressGroupShown() const { return mProgressGroup && mProgressGroup->IsActiveSelf(); }
    int GetProgressCount() const { return mCurrentDownloadCount; }
    int GetProgressTotal() const { return mMaxDownloadCount; }
    float GetProgress() const { return mDownloadPersent; }
    std::string GetPatchText() const { return mPatchLabel ? mPatchLabel->GetText() : std::string{}; }

private:
    void DrawDownloadText();
    void SetBar(float value);
    float FilesDone(float extra) const;

    engine::Ref<engine::GameObject> mLoadingGroup;
    engine::Ref<engine::GameObject> mProgressGroup;
    engine::Ref<engine::ui::ProgressBar> mPatchSlider;
    engine::Ref<engine::ui::Label> mPatchLabel;
    engine::Ref<engine::ui::Label> mLoadingLabel;
    bool mLodingEnd = false;
    bool mIsDownloading = false;
    int mCurrentDownloadCount = 0;
    int mMaxDownloadCount = 0;
    float mDownloadPersent = 0;
};
