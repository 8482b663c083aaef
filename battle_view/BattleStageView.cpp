#include "battle_view/BattleStageView.h"

#include "battle/BattleStageManager.h"
#include "battle_view/BattleHud.h"
#include "battle_view/BattleScreen.h"
#include "battle_view/GameCameraManager.h"
#include "services/SoundManager.h"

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
