#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/InGameCameraShakeType.h"
#include "battle/RuntimeCard.h"
#include "battle/UIInfoDisconnectMessageData.h"
#include "battle/UIMulliganPopupData.h"
#include "net/CardData.h"
#include "net/GameResultType.h"

class BoardUnitBase;
class UnitBase;
namespace engine {
class Transform;
}

// What the battle driver shows: the battle screen, the camera, sounds and the battle's windows. The battle
// screen implements it; a headless battle keeps these silent defaults, which keep the mulligan hand and
// leave nothing open.
class IBattleStageView {
public:
    using MulliganDone = std::function<void(std::vector<CardData> deck)>;

    virtual ~IBattleStageView() = default;

    virtual void Init() {}
    virtual void Show(bool /*shown*/) {}
    virtual void SetEndTurnButtonEnabled(bool /*enabled*/) {}
    virtual void SetActiveMyTurnUIObject(bool /*active*/) {}
    virtual void SetPlayerTurnUI(bool /*bFirstStart*/, bool /*bisPlayer*/, bool /*bMyteam*/,
                                 bool /*bisPrevPlayer*/, bool /*bisPrevTeam*/) {}
    // The battle light, told whether the local player may not move; the screen keeps it at full intensity.
    virtual void SetMainLightIntensity(bool /*bBlack*/) {}
    virtual void PlaySound(std::int32_t /*soundId*/) {}
    virtual void MoveCameraToCenter() {}
    virtual void MoveCameraTo(const UnitBase& /*turnUnit*/) {}
    virtual void PlayCameraShake(InGameCameraShakeType /*type*/) {}
    // The avatars appear and play their entry, at the first turn.
    virtual void ShowAvatarsEntry() {}
    virtual void PlayMyTurnAnimation(const UnitBase& /*side*/) {}
    virtual void ShowToast(const std::string& /*text*/, float /*seconds*/) {}
    // Every touch surface of the board hides: a card was played or the selection ended.
    virtual void AllDisbleTouchPoint() {}
    // The attack-range marks of a unit whose attack starts (shown) or whose turn ended (hidden).
    virtual void ShowAttackRangePanel(const BoardUnitBase& /*attacker*/, bool /*bShow*/) {}
    // A visual effect of the effect table on a unit.
    virtual void ShowUnitEffect(const UnitBase& /*unit*/, std::int32_t /*effectId*/) {}

    // Ends the scene-loading window; its close releases the assets the scene no longer uses.
    virtual void EndSceneLoading() {}
    virtual void SetSceneLoadingWaitingText(const std::string& /*text*/) {}

    // Online: the disconnect popup, and the toast of the system layer.
    virtual void OpenDisconnectPopup(const UIInfoDisconnectMessageData& /*data*/) {}
    // Closes the popup when it is open with that type.
    virtual void CloseDisconnectPopup(PVPDisconnectMessageType /*type*/) {}
    virtual void ShowSystemToast(const std::string& /*text*/, float /*startDelay*/, float /*seconds*/) {}
    // The battle screen exists and shows; the back key reaches the battle only then.
    virtual bool IsScreenShown() const { return false; }
    // The battle settings popup, as the screen's settings button opens it.
    virtual void OnClickSetting() {}
    // The battle settings popup, the common dialog or the disconnect popup is open.
    virtual bool IsBattlePopupOpen() const { return false; }
    // The result window: of a battle whose result is not sent, and of a replay with the recording's result.
    virtual void OpenGameResult(std::int32_t /*stageIndex*/, GameResultType /*result*/) {}
    // The mulligan window; its completion hands back the local deck in its new order.
    virtual void OpenMulligan(const UIMulliganPopupData& data, MulliganDone onComplete) {
        onComplete(data.lMulliganCardData);
    }
    // The battle tutorial's step window. The step of that condition (turn start 1, card use 2) for the card,
    // opened when there is one, answers what it holds the battle with; a battle without windows has none,
    // so headless battles and replays keep their timeline.
    struct TutorialStep {
        bool touchBlock = false;
        float duration = 0;
    };
    virtual std::optional<TutorialStep> OpenTutorialStep(bool /*bMyTeam*/, std::int32_t /*stageIndex*/,
                                                         std::int32_t /*currentRound*/,
                                                         std::int32_t /*cndType*/,
                                                         const RuntimeCardPtr& /*card*/,
                                                         engine::Transform* /*anchor*/) {
        return std::nullopt;
    }
    virtual bool IsTutorialStepShown() const { return false; }
    // The shown step blocks the board's touches.
    virtual bool IsTutorialTouchBlock() const { return false; }
    // A card was used: a step waiting for one closes.
    virtual void AfterUseCardCloseTutorial() {}

    // A failed result: the error popup of the code, then onClose.
    virtual void ShowResultErrorPopup(std::int32_t /*code*/, std::function<void()> onClose) { onClose(); }
    // The sign-in session ran out while sending the result: retry (true) or leave (false).
    virtual void AskResultRetry(std::function<void(bool retry)> onAnswer) { onAnswer(false); }
    // A replay's recording does not match the battle: the one-button dialog with the text; any answer leaves.
    virtual void ShowReplayDataError(const std::string& /*text*/, std::function<void()> onAnswer) {
        onAnswer();
    }
};
