/*
 * Shows the network client's match events as windows and remembers what happens while the matching
 * window is not open yet. Two flags cover that gap: one says a match is being waited for, the
 * other that it was found early. The typical order is BeginMatching, possibly EnterGame, then
 * TakePendingEnter and EndMatching. Closing or cancelling resets both flags even if no window is
 * found.
 */
#include "screens/lobby/ScreensGameNetworkView.h"

#include <utility>

#include "net/WebManager.h"
#include "screens/lobby/UIWindowGameResult.h"
#include "screens/lobby/UIWindowMatching.h"
#include "screens/lobby/UIWindowStageDisconnectPopup.h"
#include "screens/lobby/UIWindowStageMulligan.h"
#include "shell/UIUtils.h"
#include "ui/UIInfoRecord.h"
#include "ui/UIManager.h"

namespace {

UIWindowMatching* OpenMatchingWindow() {
    return UIManager::Instance().FindUIWindow<UIWindowMatching>(true);
}

}  // namespace

ScreensGameNetworkView& ScreensGameNetworkView::Instance() {
    static ScreensGameNetworkView view;
    return view;
}

void ScreensGameNetworkView::Install() {
    if (WebManager::IsInstance()) {
        // The client gets a pointer to the function-local static, which lives until the program
        // exits.
        WebManager::Instance()->SetGameView(&Instance());
    }
}

void ScreensGameNetworkView::BeginMatching() {
    mMatchingPending = true;
    // A found match left over from an earlier wait must not start the new one.
    mEnterPending = false;
}

void ScreensGameNetworkView::EndMatching() {
    mMatchingPending = false;
    mEnterPending = false;
}

// Reading clears the flag, so a found match is taken once: after an early EnterGame the first call
// gives true and the next gives false. The waiting flag is left as it is; EndMatching clears that
// one.
bool ScreensGameNetworkView::TakePendingEnter() {
    const bool pending = mEnterPending;
    mEnterPending = false;
    return pending;
}

bool ScreensGameNetworkView::IsMatchingWindowOpen() const {
    return mMatchingPending || OpenMatchingWindow() != nullptr;
}

// An open window is driven directly. Without one, the event is kept while a match is awaited and
// ignored otherwise.
void ScreensGameNetworkView::EnterGame() {
    if (UIWindowMatching* matching = OpenMatchingWindow()) {
        matching->EnterGame();
    } else if (mMatchingPending) {
        mEnterPending = true;
    }
}

void ScreensGameNetworkView::CloseMatchingWindow() {
    if (UIWindowMatching* matching = OpenMatchingWindow()) {
        matching->CloseForLoginError();
    }
    EndMatching();
}

void ScreensGameNetworkView::CancelMatching(bool bAutoCancel) {
    if (UIWindowMatching* matching = OpenMatchingWindow()) {
        matching->CancelMatching(bAutoCancel);
    }
    EndMatching();
}

void ScreensGameNetworkView::CloseMulliganWindow() {
    if (auto* mulligan = UIManager::Instance().FindUIWindow<UIWindowStageMulligan>(true)) {
        mulligan->Close();
    }
}

void ScreensGameNetworkView::OpenDisconnectPopup(const UIInfoDisconnectMessageData& data) {
    UIWindowStageDisconnectPopup::Open(data);
}

void ScreensGameNetworkView::CloseDisconnectPopup(PVPDisconnectMessageType type) {
    UIWindowStageDisconnectPopup::ClosePopup(type);
}

void ScreensGameNetworkView::HideWindowsDefaultToMiddle() {
    UIManager::Instance().InActiveWindow(SortingLayerType::Default, SortingLayerType::Middle);
}

void ScreensGameNetworkView::OpenGameResult(const UIGameReultData& data) {
    UIManager::Instance().OpenModalWindow<UIWindowGameResult>(
        std::make_unique<UIInfoRecord<UIGameReultData>>(data));
}

void ScreensGameNetworkView::ErrPopup(std::int32_t code, std::function<void()> onClose) {
    std::function<void()> after = std::move(mAfterErrorPopup);
    // The stored action is cleared before the popup opens, so it belongs to this popup alone. One
    // set while the popup is showing waits for the following popup.
    mAfterErrorPopup = nullptr;
    // The caller's own close handler runs first, then the stored action.
    GameCore::Utils::UIUtils::ErrPopup(code, [onClose = std::move(onClose), after = std::move(after)] {
        if (onClose) {
            onClose();
        }
        if (after) {
            after();
        }
    });
}
