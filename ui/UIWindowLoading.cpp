/*
 * Keeps one loading window behind a file-local reference and lets static calls drive it. Show
 * creates or revives the window, the setters feed its counts and bar, and End closes it. Whether
 * files are being downloaded decides how the bar value is worked out and which text is drawn. The
 * reference is set in Show and cleared in InActive, which also takes the window out of UIManager.
 */
#include "ui/UIWindowLoading.h"

#include "foundation/SceneObjectExtensions.h"
#include "foundation/Text.h"
#include "tables/GameTableManager.h"
#include "ui/UIManager.h"

namespace {

using GameCore::Utils::SceneObjectExtensions;

// A function-local static is built on first use, so it does not depend on the initialization order
// of other globals.
engine::Ref<UIWindowLoading>& Instance() {
    static engine::Ref<UIWindowLoading> instance;
    return instance;
}

}  // namespace

UIWindowLoading* UIWindowLoading::Find() {
    return Instance().Get();
}

void UIWindowLoading::Show() {
    UIWindowLoading* window = Find();
    if (!window) {
        window = UIManager::Instance().OpenModalWindow<UIWindowLoading>();
        // Nothing is stored when opening fails, so the next Show tries again.
        if (!window)
            return;
        Instance() = window;
        if (engine::ui::Label* label = window->mLoadingLabel.Get())
            label->SetText({});
    } else {
        window->GetGameObject().SetActive(true);
        // A kept window is not opened through the manager again, so the reset of its flags and bar
        // is triggered by hand.
        window->SetInfo(nullptr);
    }
    SceneObjectExtensions::SetActiveSelf(window->mProgressGroup.Get(), false);
    SceneObjectExtensions::SetActiveSelf(window->mLoadingGroup.Get(), true);
}

void UIWindowLoading::SetParts(engine::GameObject* loadingGroup, engine::GameObject* progressGroup,
                               engine::ui::ProgressBar* patchSlider, engine::ui::Label* patchLabel,
                               engine::ui::Label* loadingLabel) {
    mLoadingGroup = loadingGroup;
    mProgressGroup = progressGroup;
    mPatchSlider = patchSlider;
    mPatchLabel = patchLabel;
    mLoadingLabel = loadingLabel;
}

// Clearing the end flag is what lets End work again after a new Show. The file counts are not
// reset here; they hold until the next count call.
void UIWindowLoading::SetInfo(std::unique_ptr<IUIInfoData> record) {
    mLodingEnd = false;
    mIsDownloading = false;
    SetBar(0);
    UIBaseWindow::SetInfo(std::move(record));
}

void UIWindowLoading::SetProgressGroupShow() {
    if (UIWindowLoading* window = Find()) {
        SceneObjectExtensions::SetActiveSelf(window->mProgressGroup.Get(), true);
        SceneObjectExtensions::SetActiveSelf(window->mLoadingGroup.Get(), false);
    }
}

void UIWindowLoading::SetDownloading(bool downloading) {
    if (UIWindowLoading* window = Find())
        window->mIsDownloading = downloading;
}

void UIWindowLoading::DrawDownloadText() {
    std::string text;
    if (mIsDownloading) {
        text = GameTableManager::GetText(kDownloadingText);
        // With 3 of 10 files the text ends in (3/10); a count of 0 adds nothing. Only
        // SetDownloadCount redraws the text, so a change of the downloading flag shows at the next
        // count.
        if (mCurrentDownloadCount > 0)
            text += GameCore::Utils::Text::Format("({0}/{1})", mCurrentDownloadCount, mMaxDownloadCount);
    } else {
        text = GameTableManager::GetText(kLoadingText);
    }
    if (engine::ui::Label* label = mPatchLabel.Get())
        label->SetText(std::move(text));
}

void UIWindowLoading::SetDownloadCount(int current, int maximum) {
    if (UIWindowLoading* window = Find()) {
        window->mCurrentDownloadCount = current;
        window->mMaxDownloadCount = maximum;
        window->DrawDownloadText();
    }
}

void UIWindowLoading::SetBar(float value) {
    // Stored even without a bar, so GetProgress still reports the value.
    mDownloadPersent = value;
    if (engine::ui::ProgressBar* bar = mPatchSlider.Get())
        bar->SetValue(value);
}

float UIWindowLoading::FilesDone(float extra) const {
    // Guards the division before a total is known. With 3 of 10 files done and an extra of 0.5 the
    // result is 0.35.
    if (mMaxDownloadCount <= 0)
        return 0;
    return (static_cast<float>(mCurrentDownloadCount) + extra) / static_cast<float>(mMaxDownloadCount);
}

void UIWindowLoading::SetProgress(float fraction) {
    // Outside a download the fraction is ignored: 4 of 8 files give 0.5 whatever is passed.
    if (UIWindowLoading* window = Find())
        window->SetBar(window->mIsDownloading ? fraction : window->FilesDone(0));
}

void UIWindowLoading::SetSyncProgress(float fraction) {
    if (UIWindowLoading* window = Find())
        window->SetBar(window->mIsDownloading ? fraction : window->FilesDone(fraction));
}

void UIWindowLoading::SetDownloadProgress(int current, int maximum, float fraction) {
    // The counts go first, because SetProgress may compute the bar from them.
    SetDownloadCount(current, maximum);
    SetProgress(fraction);
}

void UIWindowLoading::SetDownloadProgress2(int current, int maximum, float fraction) {
    if (UIWindowLoading* window = Find()) {
        window->mCurrentDownloadCount = current;
        window->mMaxDownloadCount = maximum;
    }
    SetProgress(fraction);
}

void UIWindowLoading::End() {
    UIWindowLoading* window = Find();
    if (!window || window->mLodingEnd)
        return;
    // Set before closing, so a second End, even one made during Close, returns at once.
    window->mLodingEnd = true;
    window->mIsDownloading = false;
    window->Close();
}

void UIWindowLoading::Close() {
    if (engine::ui::Label* label = mLoadingLabel.Get())
        label->SetText({});
    UIBaseWindow::Close();
}

void UIWindowLoading::InActive() {
    UIBaseWindow::InActive();
    UIManager::Instance().RemoveUI(this);
    // The check keeps one window going inactive from dropping the reference to another that Show
    // has stored.
    if (Instance().Get() == this)
        Instance() = nullptr;
}
