#include "battle_view/BattleStageView.h"

#include "battle/BattleStageManager.h"
#include "battle_view/BattleHud.h"
#include "battle_view/BattleScreen.h"
#include "battle_view/BattleWindows.h"
#include "battle_view/GameCameraManager.h"
#include "services/SoundManager.h"
#include "battle_view/IBattleDisconnectPopup.h"
#include "battle_view/IBattleTutorialWindow.h"
#include "battle_view/UIMulliganWindowData.h"
#include "battle_view/UIWindowStageTutorialData.h"
#include "net/GameNetworkView.h"
#include "shell/TutorialManager.h"
#include "ui/UIInfoRecord.h"
#include "ui/UIWindowCallBackData.h"
#include "ui/UIWindowSceneLoading.h"
#include "ui/UIWindowToastBase.h"

void BattleStageView::Init() {
    BattleHud* hud = mHud.Get();
    const BattleStageManager* driver = mDriver.Get();
    if (hud && driver) {
        hud->SetUpForBattle(driver->GetCurrentPlayStageMode() == StageModeType::REPLAY);
    }
}

void BattleStageView::Show(bool shown) {
    mShown = shown;
    if (BattleScreen* screen = mScreen.Get(); screen && shown) {
        screen->BuildSurfaces();
    }
}

void BattleStageView::SetEndTurnButtonEnabled(bool enabled) {
    BattleHud* hud = mHud.Get();
    const BattleStageManager* driver = mDriver.Get();
    if (hud && driver) {
        // A replay plays its recorded passes only.
        hud->SetEndTurnButtonEnabled(enabled && driver->GetCurrentPlayStageMode() != StageModeType::REPLAY);
    }
}

void BattleStageView::SetActiveMyTurnUIObject(bool active) {
    BattleHud* hud = mHud.Get();
    const BattleStageManager* driver = mDriver.Get();
    if (hud && driver) {
        hud->SetActiveMyTurnUIObject(active, driver->GetCurrentRound());
    }
}

void BattleStageView::SetPlayerTurnUI(bool bFirstStart, bool bisPlayer, bool bMyteam, bool bisPrevPlayer,
                                      bool bisPrevTeam) {
    if (BattleHud* hud = mHud.Get()) {
        hud->SetPlayerTurnUI({bFirstStart, bisPlayer, bMyteam, bisPrevPlayer, bisPrevTeam});
    }
}

void BattleStageView::SetMainLightIntensity(bool bBlack) {
    if (BattleHud* hud = mHud.Get()) {
        hud->SetMainLightIntensity(bBlack);
    }
}

void BattleStageView::MoveCameraToCenter() {
    if (BattleScreen* screen = mScreen.Get()) {
        screen->GetCameraManager().MoveIngameCamera(InGameCameraTransformPointType::CENTER);
    }
}

void BattleStageView::MoveCameraTo(const UnitBase& turnUnit) {
    if (BattleScreen* screen = mScreen.Get()) {
        screen->GetCameraManager().MoveIngameCamera(&turnUnit);
    }
}

void BattleStageView::PlayCameraShake(InGameCameraShakeType type) {
    if (BattleScreen* screen = mScreen.Get()) {
        screen->GetCameraManager().PlayCameraShake(static_cast<int>(type));
    }
}

void BattleStageView::ShowToast(const std::string& text, float seconds) {
    if (BattleHud* hud = mHud.Get()) {
        hud->ShowToast(text, seconds);
    }
}

void BattleStageView::PlaySound(std::int32_t soundId) {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->PlaySound(soundId, false);
    }
}

void BattleStageView::AllDisbleTouchPoint() {
    if (BattleScreen* screen = mScreen.Get()) {
        screen->HideSurfaces();
    }
}

void BattleStageView::ShowAttackRangePanel(const BoardUnitBase& attacker, bool bShow) {
    if (BattleScreen* screen = mScreen.Get()) {
        screen->ShowAttackRangePanel(attacker, bShow);
    }
}

void BattleStageView::OpenMulligan(const UIMulliganPopupData& data, MulliganDone onComplete) {
    auto record = std::make_unique<UIMulliganWindowData>(data, onComplete);
    const UIMulliganWindowData fallback = *record;
    // Without the window the battle must still start: the deck goes back as it was.
    if (!BattleWindows::OpenOrRedraw(BattleWindows::kMulligan, std::move(record))) {
        fallback.Complete(data.lMulliganCardData);
    }
}

void BattleStageView::OpenGameResult(std::int32_t stageIndex, GameResultType result) {
    UIGameReultData data;
    data.stageIndex = stageIndex;
    data.mResult = result;
    BattleWindows::OpenOrRedraw(BattleWindows::kGameResult,
                                std::make_unique<UIInfoRecord<UIGameReultData>>(data));
}

void BattleStageView::OnClickSetting() {
    if (BattleHud* hud = mHud.Get()) {
        hud->OnClickSetting();
    }
}

bool BattleStageView::IsBattlePopupOpen() const {
    return BattleWindows::IsOpen(BattleWindows::kSettingPopup) ||
           BattleWindows::IsOpen(BattleWindows::kDialog) ||
           BattleWindows::IsOpen(BattleWindows::kDisconnectPopup);
}

void BattleStageView::OpenDisconnectPopup(const UIInfoDisconnectMessageData& data) {
    BattleWindows::OpenOrRedraw(BattleWindows::kDisconnectPopup,
                                std::make_unique<UIInfoRecord<UIInfoDisconnectMessageData>>(data));
}

void BattleStageView::CloseDisconnectPopup(PVPDisconnectMessageType type) {
    if (auto* popup =
            dynamic_cast<IBattleDisconnectPopup*>(BattleWindows::FindOpen(BattleWindows::kDisconnectPopup))) {
        popup->CloseIfShowing(type);
    }
}

void BattleStageView::EndSceneLoading() {
    UIWindowSceneLoading::End({});
}

void BattleStageView::ShowSystemToast(const std::string& text, float startDelay, float seconds) {
    UIWindowSystemToast::Open(text, startDelay, seconds);
}

std::optional<IBattleStageView::TutorialStep> BattleStageView::OpenTutorialStep(
    bool bMyTeam, std::int32_t stageIndex, std::int32_t currentRound, std::int32_t cndType,
    const RuntimeCardPtr& card, engine::Transform* anchor) {
    if (!card) {
        return std::nullopt;
    }
    const std::optional<TutorialBETable> row =
        TutorialManager::Instance().GetTutorialBeData(bMyTeam, stageIndex, currentRound, cndType, *card);
    if (!row) {
        return std::nullopt;
    }
    auto record = std::make_unique<UIWindowStageTutorialData>();
    record->mTutorialIndex = row->index;
    record->mRuntimeCard = card;
    record->mPosTranfrom = anchor;
    if (!BattleWindows::OpenOrRedraw(BattleWindows::kTutorial, std::move(record))) {
        return std::nullopt;
    }
    return TutorialStep{row->touchBlock != 0, row->duration};
}

bool BattleStageView::IsTutorialStepShown() const {
    return BattleWindows::IsOpen(BattleWindows::kTutorial);
}

bool BattleStageView::IsTutorialTouchBlock() const {
    const auto* window =
        dynamic_cast<const IBattleTutorialWindow*>(BattleWindows::FindOpen(BattleWindows::kTutorial));
    return window && window->IsTouchBlock();
}

void BattleStageView::AfterUseCardCloseTutorial() {
    if (auto* window =
            dynamic_cast<IBattleTutorialWindow*>(BattleWindows::FindOpen(BattleWindows::kTutorial))) {
        window->OnCardUsed();
    }
}
