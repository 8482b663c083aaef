#include "screens/lobby/UIWindowReady.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "battle_view/TemplateParts.h"
#include "foundation/Text.h"
#include "net/MatchPacketBodies.h"
#include "net/ResponseError.h"
#include "screens/cards/LabelParts.h"
#include "screens/cards/TableConfigurations.h"
#include "screens/lobby/BattleEntryRequests.h"
#include "screens/lobby/LobbyBackgroundMove.h"
#include "screens/lobby/ScreensGameNetworkView.h"
#include "screens/lobby/ServerNow.h"
#include "screens/lobby/UIInfoMatchingResultData.h"
#include "screens/lobby/UIReady_PVPStage.h"
#include "screens/lobby/UIReady_StageList.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tables/StageTable.h"
#include "ui/UIHost.h"
#include "ui/UIManager.h"
#include "ui/UIWindowCallBackData.h"
#include "ui/UIWindowDialogCommon.h"
#include "ui/UIWindowToastBase.h"

using GameCore::Utils::Text;

namespace {

using GameCore::Utils::UIUtils;

const StageTable* ChosenStage() {
    return GameTableManager::GetRow<StageTable>(UserManager::Instance().mUserData.mLastSelectStageIndex);
}

int32_t FirstStage(StageModeType mode) {
    return GameTableManager::IsInstance()
               ? GameTableManager::Instance().GetModeFirstStageIndex(static_cast<int32_t>(mode))
               : 0;
}

bool IsDigitsOnly(const std::string& value) {
    return std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

void Toast(int32_t textId, float seconds) {
    UIWindowToast::Open(GameTableManager::GetText(textId), seconds);
}

void SetOnOff(const UIOnOff& button, bool on) {
    TemplateParts::SetShown(button.on, on);
    TemplateParts::SetShown(button.off, !on);
}

}  // namespace

void UIWindowReady::SetParts(const Parts& parts) {
    mSelectModePanel = parts.selectModePanel;
    mSelectModePanelAni = parts.selectModePanelAni;
    TemplateParts::SetShown(mSelectModePanel, false);
    mModeText = parts.modeText;
    mHeadTitleText = parts.headTitleText;
    mStartBtnText = parts.startBtnText;
    mOffStartBtnText = parts.offStartBtnText;
    mStartBtn = parts.startBtn;
    mSelectPVPModeBtn = parts.selectPVPModeBtn;
    mSelectPVEModeBtn = parts.selectPVEModeBtn;
    mSelectTutorialModeBtn = parts.selectTutorialModeBtn;
    mDeckSlotList = parts.deckSlotList;
    mPVEStage = parts.pveStage;
    mPVPStage = parts.pvpStage;
    mTutorialStage = parts.tutorialStage;
    mPasswordPanel = parts.passwordPanel;
    mPasswordInput = parts.passwordInput;
    if (UIReady_DeckSlotList* deck = mDeckSlotList.Get()) {
        deck->SetHost(this);
    }
    if (engine::ui::TextInput* input = mPasswordInput.Get()) {
        const engine::Ref<UIWindowReady> self(this);
        input->GetOnChange().push_back([self, input] {
            if (UIWindowReady* window = self.Get()) {
                window->OnChangePassword(input->GetValue());
            }
        });
    }
}

void UIWindowReady::SetInfo(std::unique_ptr<IUIInfoData> record) {
    auto* callback = dynamic_cast<UIWindowCallBackData*>(record.get());
    mChangeStageSceneCallback = callback ? callback->mCallBack : nullptr;
    UIBaseWindow::SetInfo(std::move(record));
    ScreensGameNetworkView::Install();
    UserManager& user = UserManager::Instance();
    user.ReviseCardDeck();
    user.ResetCurrentPlayStage();
    SettingModeStage();
}

void UIWindowReady::Awake() {
    UIBaseWindow::Awake();
    RegisterMessage(kAutoRetryInvoke, [this] { AutoRetryStart(); });
}

void UIWindowReady::OnEnable() {
    UIBaseWindow::OnEnable();
    InitSettingModeData();
}

void UIWindowReady::SettingModeStage() {
    InitSettingModeData();
    if (UserManager::Instance().mUserData.mLastSelectStageMode == StageModeType::Tutorial) {
        DrawStartBtn(true, false);
    }
    DrawUI();
}

void UIWindowReady::InitSettingModeData() {
    UserData& data = UserManager::Instance().mUserData;
    const auto keepIfMode = [&](StageModeType mode) {
        const StageTable* stage = GameTableManager::GetRow<StageTable>(data.mLastSelectStageIndex);
        if (!stage || stage->stageMode != mode) {
            data.mLastSelectStageIndex = FirstStage(mode);
        }
    };
    switch (data.mLastSelectStageMode) {
        case StageModeType::PVP:
            data.mLastSelectStageIndex = FirstStage(StageModeType::PVP);
            break;
        case StageModeType::Tutorial: {
            const StageTable* cleared =
                data.clearTutorialStageIndex > 0
                    ? GameTableManager::GetRow<StageTable>(data.clearTutorialStageIndex)
                    : nullptr;
            data.mLastSelectStageIndex = !cleared                 ? FirstStage(StageModeType::Tutorial)
                                         : cleared->nextStage > 0 ? cleared->nextStage
                                                                  : data.clearTutorialStageIndex;
            break;
        }
        case StageModeType::PVE:
            keepIfMode(StageModeType::PVE);
            break;
        case StageModeType::FRIEND:
            keepIfMode(StageModeType::FRIEND);
            break;
        default:
            data.mLastSelectStageMode = StageModeType::Tutorial;
            data.mLastSelectStageIndex = FirstStage(StageModeType::Tutorial);
            break;
    }
}

void UIWindowReady::DrawUI() {
    UserData& data = UserManager::Instance().mUserData;
    if (data.mLastSelectCardDeckKey <= 0) {
        data.mLastSelectCardDeckKey = 1;
    }
    if (data.mLastSelectStageMode == StageModeType::REPLAY) {
        return;
    }
    // The chosen stage settles the mode (after the first tutorial it is a practice stage): the lists follow
    // it, so that the shown list matches the title.
    DrawCommonUI();
    const StageModeType mode = data.mLastSelectStageMode;
    const bool tutorial = mode == StageModeType::Tutorial;
    const bool ranked = mode == StageModeType::PVP;
    TemplateParts::SetShown(mDeckSlotList, !tutorial);
    TemplateParts::SetShown(mPVPStage, ranked);
    TemplateParts::SetShown(mPVEStage, !tutorial && !ranked);
    TemplateParts::SetShown(mTutorialStage, tutorial);
    if (UIReady_DeckSlotList* deck = mDeckSlotList.Get(); deck && !tutorial) {
        deck->Init();
    }
    if (UIReady_PVPStage* pane = mPVPStage.Get(); pane && ranked) {
        pane->DrawUI();
    }
}

void UIWindowReady::DrawCommonUI() {
    UserData& data = UserManager::Instance().mUserData;
    const StageTable* stage = ChosenStage();
    const std::optional<StageModeTable> mode =
        stage ? GameTableManager::Instance().GetStageModeTable(static_cast<int32_t>(stage->stageMode))
              : std::nullopt;
    if (!stage || !mode) {
        return;
    }
    data.mLastSelectStageMode = mode->stageMode;
    LabelParts::SetText(mModeText, GameTableManager::GetText(mode->title));
    LabelParts::SetText(mHeadTitleText, GameTableManager::GetText(mode->title));
    const std::string startText = Text::Format(GameTableManager::GetText(mode->btnText), stage->step);
    LabelParts::SetText(mStartBtnText, startText);
    LabelParts::SetText(mOffStartBtnText, startText);
    TemplateParts::SetShown(mPasswordPanel, mode->stageMode == StageModeType::FRIEND);
    if (engine::ui::TextInput* input = mPasswordInput.Get()) {
        input->SetDefaultText(GameTableManager::GetText(kRoomCodeDigitsText));
    }
    SetPasswordValue(data.mLastFriendModePassword);
}

void UIWindowReady::DrawStartBtn(bool bActive, bool bSound) {
    const bool wasLit = IsStartLit();
    if (bSound && bActive && !wasLit) {
        UIHost::Get().PlaySound(kStartLitSound);
    }
    SetOnOff(mStartBtn, bActive);
    const StageTable* stage = ChosenStage();
    if (UIReady_PVEStage* list = mPVEStage.Get();
        list && stage &&
        (stage->stageMode == StageModeType::PVE || stage->stageMode == StageModeType::FRIEND)) {
        list->ReDrawSlotList();
    }
}

void UIWindowReady::OnClickSelectMode() {
    const StageModeType mode = UserManager::Instance().mUserData.mLastSelectStageMode;
    SetOnOff(mSelectPVPModeBtn, mode == StageModeType::PVP);
    SetOnOff(mSelectPVEModeBtn, mode == StageModeType::PVE || mode == StageModeType::FRIEND);
    SetOnOff(mSelectTutorialModeBtn, mode == StageModeType::Tutorial);
    ShowModePanel(true, false);
}

void UIWindowReady::OnClickPVPMode() {
    ChangeMode(StageModeType::PVP);
}

void UIWindowReady::OnClickPVEMode() {
    ChangeMode(StageModeType::PVE);
}

void UIWindowReady::OnClickTutorialMode() {
    ChangeMode(StageModeType::Tutorial);
}

void UIWindowReady::ChangeMode(StageModeType mode) {
    StageModeType& current = UserManager::Instance().mUserData.mLastSelectStageMode;
    const bool same = current == mode || (mode == StageModeType::PVE && current == StageModeType::FRIEND);
    if (same) {
        OnClickCloseSelectMode();
        return;
    }
    current = mode;
    SettingModeStage();
    OnClickCloseChangeSelectMode();
}

void UIWindowReady::OnClickCloseSelectMode() {
    UIHost::Get().PlaySound(kModePanelCloseSound);
    ShowModePanel(false, false);
}

void UIWindowReady::OnClickCloseChangeSelectMode() {
    UIHost::Get().PlaySound(kModePanelCloseSound);
    ShowModePanel(false, true);
}

// The panel's animation plays the bools; without its states the panel shows while "_on" holds.
void UIWindowReady::ShowModePanel(bool on, bool off) {
    if (engine::Animator* animator = mSelectModePanelAni.Get()) {
        animator->SetBool("_on", on);
        animator->SetBool("_off", off);
    }
    TemplateParts::SetShown(mSelectModePanel, on);
}

void UIWindowReady::OnClickStart() {
    const StageTable* stage = ChosenStage();
    if (!mChangeStageSceneCallback || !stage) {
        return;
    }
    switch (stage->stageMode) {
        case StageModeType::PVP:
        case StageModeType::FRIEND:
            OnClickPVPStart();
            break;
        case StageModeType::PVE:
            OnClickPVEStart(true);
            break;
        case StageModeType::Tutorial:
            OnClickPVEStart(false);
            break;
        default:
            break;
    }
}

void UIWindowReady::RunAfterDailyCheck(std::function<void()> next) {
    const engine::Ref<UIWindowReady> self(this);
    UserManager::Instance().CheckSendPacketResetDailyData([self, next = std::move(next)](bool expired) {
        UIWindowReady* window = self.Get();
        if (!window) {
            return;
        }
        if (!expired) {
            next();
            return;
        }
        UIWindowDialogCommon::SystemMessageOpen(
            DialogButtonOptionType::ButtonOne, kDailyExpiredText, [self](DialogButtonClickType) {
                if (UIWindowReady* ready = self.Get()) {
                    ready->Close();
                }
                LobbyBackgroundMove::Play(Lobby_BG_MoveType::DEFAULT, true);
            });
    });
}

bool UIWindowReady::CheckOwnDeck(const StageTable& stage) {
    if (stage.deckUser != 0) {
        return true;
    }
    UserManager& user = UserManager::Instance();
    const int32_t maxCard = SystemConfiguration().maxCard;
    if (user.GetLastSelectDeckCardCount() < maxCard) {
        UIWindowToast::Open(Text::Format(GameTableManager::GetText(kShortDeckText), maxCard),
                            kShortDeckToastSeconds);
        return false;
    }
    if (user.CheckDeckCardLimitedTime(user.mUserData.mLastSelectCardDeckKey)) {
        RequestGetAllCardSync(static_cast<int32_t>(ResponseError::CARDDECK_LIMITED_TIME_SYNC_ERROR));
        return false;
    }
    return true;
}

void UIWindowReady::OnClickPVPStart() {
    const StageTable* stage = ChosenStage();
    if (!stage || !mChangeStageSceneCallback) {
        return;
    }
    UserManager& user = UserManager::Instance();
    const int64_t now = ServerNow();
    if (now < user.mPVPModeEntryTimeLimit) {
        UIWindowDialogCommon::Open(
            DialogButtonOptionType::ButtonOne,
            Text::Format("{0}\n({1})", GameTableManager::GetText(kEntryLimitText),
                         UIUtils::GetRemainTime(user.mPVPModeEntryTimeLimit - now, true)),
            nullptr);
        return;
    }
    const bool friendMatch = stage->stageMode == StageModeType::FRIEND;
    if (!friendMatch && user.GetSeasonStateType() == ArenaSeasonStateType::Calculate) {
        Toast(kSeasonCalculateText, kRefusalToastSeconds);
        return;
    }
    // A room code is six digits; a sign or a space is no digit.
    if (friendMatch) {
        if (mPasswordValue.size() != kRoomCodeLength) {
            Toast(kRoomCodeLengthText, kRefusalToastSeconds);
            return;
        }
        if (!IsDigitsOnly(mPasswordValue)) {
            SetPasswordValue({});
            Toast(kRoomCodeDigitsText, kRefusalToastSeconds);
            return;
        }
    }
    const int32_t stageIndex = stage->index;
    const engine::Ref<UIWindowReady> self(this);
    RunAfterDailyCheck([self, stageIndex, friendMatch] {
        UIWindowReady* window = self.Get();
        const StageTable* chosen = GameTableManager::GetRow<StageTable>(stageIndex);
        if (!window || !chosen || !window->CheckOwnDeck(*chosen)) {
            return;
        }
        UserManager& player = UserManager::Instance();
        UIHost::Get().PlaySound(kStartSound);
        player.SetCurrentPlayStage(stageIndex);
        player.SaveLocalLastStageData(stageIndex);
        BattleEntryRequests::Get().RequestMatching(stageIndex, player.mUserData.mLastSelectCardDeckKey,
                                                   friendMatch ? window->mPasswordValue : std::string{},
                                                   [self](const RSCallBackData& result) {
                                                       if (UIWindowReady* ready = self.Get()) {
                                                           ready->OnStartReply(result);
                                                       }
                                                   });
    });
}

void UIWindowReady::OnClickPVEStart(bool bDailyCheck) {
    const StageTable* stage = ChosenStage();
    if (!stage) {
        return;
    }
    const int32_t stageIndex = stage->index;
    const engine::Ref<UIWindowReady> self(this);
    auto start = [self, stageIndex] {
        UIWindowReady* window = self.Get();
        const StageTable* chosen = GameTableManager::GetRow<StageTable>(stageIndex);
        if (!window || !chosen || !window->CheckOwnDeck(*chosen)) {
            return;
        }
        UIHost::Get().PlaySound(kStartSound);
        BattleEntryRequests::Get().RequesSoloMatching(
            stageIndex, UserManager::Instance().mUserData.mLastSelectCardDeckKey,
            [self](const RSCallBackData& result) {
                if (UIWindowReady* ready = self.Get()) {
                    ready->OnStartReply(result);
                }
            });
    };
    if (bDailyCheck) {
        RunAfterDailyCheck(std::move(start));
    } else {
        start();
    }
}

void UIWindowReady::OnStartReply(const RSCallBackData& result) {
    if (!result.success || result.code != 0) {
        const auto code = static_cast<ResponseError>(result.code);
        if (code == ResponseError::CARDDECK_SYNC_ERROR ||
            code == ResponseError::CARDDECK_LIMITED_TIME_SYNC_ERROR) {
            RequestGetAllCardSync(result.code);
        } else {
            UIUtils::ErrPopup(result.code);
        }
        return;
    }
    UserManager& user = UserManager::Instance();
    if (const auto solo = result.GetBody<RSSoloGamePacketBody>()) {
        user.SaveLocalLastStageData(solo->stageindex);
        user.SetCurrentPlayStage(solo->stageindex);
        if (mChangeStageSceneCallback) {
            mChangeStageSceneCallback();
        }
        return;
    }
    const auto matching = result.GetBody<RSMatchingPacketBody>();
    if (!matching) {
        return;
    }
    user.SetCurrentPlayStage(matching->stageIndex);
    user.SaveLocalLastStageData(matching->stageIndex);
    // The second player may be paired during the background move: the match counts as waiting from here.
    ScreensGameNetworkView::Instance().BeginMatching();
    auto record = std::make_unique<UIInfoMatchingResultData>();
    record->mCallBack = mChangeStageSceneCallback;
    record->waitCount = matching->waitcount;
    record->waitSec = matching->waitsec;
    Close();
    LobbyBackgroundMove::Play(
        Lobby_BG_MoveType::MATCHING, false,
        [record = std::shared_ptr<UIInfoMatchingResultData>(std::move(record))]() mutable {
            UIManager::Instance().OpenModalWindow(kMatchingWindow,
                                                  std::make_unique<UIInfoMatchingResultData>(*record));
        });
}

void UIWindowReady::RequestGetAllCardSync(int32_t code) {
    const engine::Ref<UIWindowReady> self(this);
    BattleEntryRequests::Get().RequestGetAllCardSync(code, [self](const RSCallBackData& result) {
        UIWindowReady* window = self.Get();
        if (!window || !result.success || result.code != 0) {
            return;
        }
        window->DrawUI();
        if (UIReady_DeckSlotList* deck = window->mDeckSlotList.Get()) {
            deck->MakeList();
        }
    });
}

void UIWindowReady::OpenRetryStart() {
    const engine::Ref<UIWindowReady> self(this);
    UIWindowDialogCommon::Open(
        DialogButtonOptionType::EdgeAndButtonTwo, GameTableManager::GetText(kRetryText),
        GameTableManager::GetText(kRetrySubText),
        [self](DialogButtonClickType answer) {
            UIWindowReady* window = self.Get();
            if (!window) {
                return;
            }
            window->CancelInvoke(kAutoRetryInvoke);
            if (answer == DialogButtonClickType::Confirm) {
                window->OnClickPVPStart();
            }
        },
        static_cast<int>(SortingLayerType::Top), static_cast<int>(LayerInOrderType::Front));
    Invoke(kAutoRetryInvoke, kAutoRetrySeconds);
}

void UIWindowReady::AutoRetryStart() {
    if (UIWindowDialogCommon* dialog = UIManager::Instance().FindUIWindow<UIWindowDialogCommon>(true)) {
        dialog->Close();
    }
    OnClickPVPStart();
}

void UIWindowReady::OnChangePassword(const std::string& value) {
    if (value.empty() || IsDigitsOnly(value)) {
        mPasswordValue = value;
        UserManager::Instance().mUserData.mLastFriendModePassword = value;
        return;
    }
    SetPasswordValue(UserManager::Instance().mUserData.mLastFriendModePassword);
}

void UIWindowReady::SetPasswordValue(const std::string& value) {
    mPasswordValue = value;
    if (engine::ui::TextInput* input = mPasswordInput.Get(); input && input->GetValue() != value) {
        input->SetValue(value);
    }
}

void UIWindowReady::OnClickQuickMoveToDeck() {
    Close();
    LobbyBackgroundMove::Play(Lobby_BG_MoveType::DEFAULT, false,
                              [] { UIManager::Instance().OpenModalWindow(kDeckWindow); });
}

void UIWindowReady::OnClickClose() {
    LobbyBackgroundMove::Play(Lobby_BG_MoveType::DEFAULT, true);
    Close();
}

bool UIWindowReady::OnKeyEscapeExcute() {
    OnClickClose();
    return true;
}

bool UIWindowReady::IsStartLit() const {
    return mStartBtn.on && mStartBtn.on->IsActiveSelf();
}

bool UIWindowReady::IsPasswordPanelShown() const {
    return mPasswordPanel && mPasswordPanel->IsActiveSelf();
}

std::string UIWindowReady::GetPasswordValue() const {
    return mPasswordValue;
}

std::string UIWindowReady::GetStartText() const {
    return LabelParts::GetText(mStartBtnText);
}
