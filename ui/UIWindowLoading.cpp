#include "ui/UIWindowLoading.h"

#include "engine/core/GameObject.h"
#include "ui/UIManager.h"

void UIWindowLoading::Show() {
    UIManager::Instance().OpenModalWindow<UIWindowLoading>();
}

void UIWindowLoading::End() {
    UIWindowLoading* window = Find();
    if (!window || window->mIsEnd)
        return;
    window->mIsEnd = true;
    window->mDownloadMode = false;
    window->mLoadingAnimationPlaying = false;
    window->Close();
}

UIWindowLoading* UIWindowLoading::Find() {
    return UIManager::Instance().FindUIWindow<UIWindowLoading>(false);
}

void UIWindowLoading::SetInfo(std::unique_ptr<IUIInfoData> record) {
    mIsEnd = false;
    mLoadingGroupShown = true;
    mProgressGroupShown = false;
    mLoadingAnimationPlaying = true;
    UIBaseWindow::SetInfo(std::move(record));
}

void UIWindowLoading::ShowProgressGroup(bool isDownloading, int total) {
    mDownloadMode = isDownloading;
    mProgressGroupShown = true;
    mProgressCount = 0;
    mProgressTotal = total;
}
