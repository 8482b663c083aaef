#pragma once

#include "battle/IBattleStageView.h"
#include "engine/core/Ref.h"

class BattleHud;
class BattleScreen;
class BattleStageManager;

// The battle screen as the driver calls it: the HUD's banners, button, light and toasts, the camera and the
// touch surfaces.
class BattleStageView final : public IBattleStageView {
public:
    BattleStageView(BattleScreen& screen, BattleHud& hud, engine::Ref<BattleStageManager> driver)
        : mScreen(&screen), mHud(&hud), mDriver(driver) {}

    void Init() override;
    void Show(bool shown) override;
    bool IsScreenShown() const override { return mShown; }
    void SetEndTurnButtonEnabled(bool enabled) override;
    void SetActiveMyTurnUIObject(bool active) override;
    void SetPlayerTurnUI(bool bFirstStart, bool bisPlayer, bool bMyteam, bool bisPrevPlayer,
                         bool bisPrevTeam) override;
    void SetMainLightIntensity(bool bBlack) override;
    void MoveCameraToCenter() override;
    void MoveCameraTo(const UnitBase& turnUnit) override;
    void PlayCameraShake(InGameCameraShakeType type) override;
    void ShowToast(const std::string& text, float seconds) override;
    void PlaySound(std::int32_t soundId) override;
    void AllDisbleTouchPoint() override;
    void ShowAttackRangePanel(const BoardUnitBase& attacker, bool bShow) override;

    // The battle's windows, opened by class name.
    void OpenMulligan(const UIMulliganPopupData& data, MulliganDone onComplete) override;
    void OpenGameResult(std::int32_t stageIndex, GameResultType result) override;
    void OnClickSetting() override;
    bool IsBattlePopupOpen() const override;
    void OpenDisconnectPopup(const UIInfoDisconnectMessageData& data) override;
    void CloseDisconnectPopup(PVPDisconnectMessageType type) override;
    void ShowSystemToast(const std::string& text, float startDelay, float seconds) override;
    void EndSceneLoading() override;
    std::optional<TutorialStep> OpenTutorialStep(bool bMyTeam, std::int32_t stageIndex,
                                                 std::int32_t currentRound, std::int32_t cndType,
                                                 const RuntimeCardPtr& card,
                                                 engine::Transform* anchor) override;
    bool IsTutorialStepShown() const override;
    bool IsTutorialTouchBlock() const override;
    void AfterUseCardCloseTutorial() override;

private:
    engine::Ref<BattleScreen> mScreen;
    engine::Ref<BattleHud> mHud;
    engine::Ref<BattleStageManager> mDriver;
    bool mShown = false;
};
