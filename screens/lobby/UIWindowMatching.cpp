#include "screens/lobby/UIWindowMatching.h"

#include <cmath>
#include <utility>

#include "battle_view/TemplateParts.h"
#include "foundation/Text.h"
#include "screens/cards/LabelParts.h"
#include "screens/cards/TableConfigurations.h"
#include "screens/lobby/BattleEntryRequests.h"
#include "screens/lobby/LobbyBackgroundMove.h"
#include "screens/lobby/ScreensGameNetworkView.h"
#include "screens/lobby/UIInfoMatchingResultData.h"
#include "screens/lobby/UIWindowReady.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tables/StageTable.h"
#include "ui/UIManager.h"
#include "ui/UIWindowCallBackData.h"

using GameCore::Utils::Text;

namespace {

// Back to the ready window with the battle-scene change; after an automatic cancel it offers a retry.
void ReopenReady(std::function<void()> changeStageScene, bool bAutoCancel) {
    LobbyBackgroundMove::Play(Lobby_BG_MoveType::DEFAULT, false, [changeStageScene, bAutoCancel] {
        auto* ready = dynamic_cast<UIWindowReady*>(UIManager::Instance().OpenModalWindow(
            UIWindowMatching::kReadyWindow, std::make_unique<UIWindowCallBackData>(changeStageScene)));
        if (ready && bAutoCancel) {
            ready->OpenRetryStart();
        }
    });
}

}  // namespace

void UIWindowMatching::SetParts(const Parts& parts) {
    playerSlot = parts.playerSlot;
    mRemainTimeText = parts.remainTimeText;
    mRemainPanel = parts.remainPanel;
    mAnimator = parts.animator;
}

void UIWindowMatching::Awake() {
    UIBaseWindow::Awake();
    RegisterMessage(kAutoCancelInvoke, [this] { OnClickAutoCancel(); });
    RegisterMessage(kEnterSceneInvoke, [this] { EnterGameScene(); });
}

void UIWindowMatching::SetInfo(std::unique_ptr<IUIInfoData> record) {
    const auto* matching = dynamic_cast<const UIInfoMatchingResultData*>(record.get());
    if (matching) {
        mChangeStageSceneCallback = matching->mCallBack;
        waitCount = matching->waitCount;
        waitSec = matching->waitSec;
    }
    UIBaseWindow::SetInfo(std::move(record));
    if (!matching) {
        return;
    }
    UserManager& user = UserManager::Instance();
    GameUserInfo info;
    info.nick = user.GetUserName();
    info.arenaPoint = user.GetArenaPoint(false);
    info.totalplaycount = user.GetCurrentSeasonPlayCount() & 0xFFFF;
    if (UIMatching_PlayerSlot_Item* slot = playerSlot.Get()) {
        slot->Init(info);
    }
    const BEConfiguration& conf = SystemConfiguration();
    const int minutes = std::max(1, static_cast<int>(std::ceil(static_cast<float>(waitSec) / 60.0f)));
    const bool longWait = waitSec >= conf.matchingExpandInterval * conf.matchingExpandLimit;
    LabelParts::SetText(
        mRemainTimeText,
        Text::Format(GameTableManager::GetText(longWait ? kLongWaitMinutesText : kWaitMinutesText), minutes));
    // A match found while the window was still on its way in enters now.
    if (ScreensGameNetworkView::Instance().TakePendingEnter()) {
        EnterGame();
    }
}

void UIWindowMatching::OnEnable() {
    UIBaseWindow::OnEnable();
    if (engine::Animator* animator = mAnimator.Get()) {
        animator->SetTrigger("_enter");
    }
    CancelInvoke(kAutoCancelInvoke);
    const StageTable* stage =
        GameTableManager::GetRow<StageTable>(UserManager::Instance().mUserData.mLastSelectStageIndex);
    const bool ranked = stage && stage->stageMode == StageModeType::PVP;
    TemplateParts::SetShown(mRemainPanel, ranked);
    if (ranked) {
        Invoke(kAutoCancelInvoke, static_cast<float>(SystemConfiguration().matchingFailTime));
    }
}

void UIWindowMatching::OnDisable() {
    CancelInvoke(kAutoCancelInvoke);
    UIBaseWindow::OnDisable();
}

void UIWindowMatching::Close() {
    CancelInvoke(kAutoCancelInvoke);
    ScreensGameNetworkView::Instance().EndMatching();
    UIBaseWindow::Close();
}

bool UIWindowMatching::OnKeyEscapeExcute() {
    OnClickCancel();
    return true;
}

void UIWindowMatching::OnClickCancel() {
    SendCancel(false);
}

void UIWindowMatching::OnClickAutoCancel() {
    SendCancel(true);
}

void UIWindowMatching::SendCancel(bool bAuto) {
    BattleEntryRequests::Get().RequestMatchingCancel(bAuto, [](const RSCallBackData& result) {
        // A success reaches CancelMatching through the network client.
        if (!result.success || result.code != 0) {
            GameCore::Utils::UIUtils::ErrPopup(result.code);
        }
    });
}

void UIWindowMatching::CancelMatching(bool bAutoCancel) {
    std::function<void()> changeStageScene = mChangeStageSceneCallback;
    Close();
    ReopenReady(std::move(changeStageScene), bAutoCancel);
}

void UIWindowMatching::CloseForLoginError() {
    std::function<void()> changeStageScene = mChangeStageSceneCallback;
    Close();
    ScreensGameNetworkView::Instance().AfterNextErrorPopup(
        [changeStageScene = std::move(changeStageScene)] { ReopenReady(changeStageScene, false); });
}

void UIWindowMatching::EnterGame() {
    if (!mChangeStageSceneCallback) {
        return;
    }
    if (engine::Animator* animator = mAnimator.Get()) {
        animator->SetTrigger("_close");
    }
    Invoke(kEnterSceneInvoke, kEnterSceneDelaySeconds);
}

void UIWindowMatching::EnterGameScene() {
    if (!mChangeStageSceneCallback) {
        return;
    }
    LobbyBackgroundMove::Hide();
    mChangeStageSceneCallback();
}

std::string UIWindowMatching::GetRemainTimeText() const {
    return LabelParts::GetText(mRemainTimeText);
}

bool UIWindowMatching::IsRemainPanelShown() const {
    return mRemainPanel && mRemainPanel->IsActiveSelf();
}
