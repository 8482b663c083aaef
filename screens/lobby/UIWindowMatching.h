#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "screens/lobby/UIMatching_PlayerSlot_Item.h"
#include "ui/UIBaseWindow.h"

// The wait between a ranked or friend start and the battle: the own slot and, for ranked stages, the
// expected wait, after which the matching cancels by itself. Any cancel returns to the ready window; the
// match found enters the battle scene a moment after the close animation starts.
class UIWindowMatching : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowMatching";
    static constexpr const char* kTemplatePath = "UI/UIWindowMatching";
    static constexpr const char* kReadyWindow = "UIWindowReady";
    static constexpr int32_t kWaitMinutesText = 1011016;
    static constexpr int32_t kLongWaitMinutesText = 1011017;
    static constexpr float kEnterSceneDelaySeconds = 0.25f;

    struct Parts {
        UIMatching_PlayerSlot_Item* playerSlot = nullptr;
        engine::ui::Label* remainTimeText = nullptr;
        engine::GameObject* remainPanel = nullptr;
        engine::Animator* animator = nullptr;
    };
    void SetParts(const Parts& parts);

    void Awake() override;
    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    void OnEnable() override;
    void OnDisable() override;
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }
    void Close() override;

    void EnterGame();
    void CancelMatching(bool bAutoCancel);
    // The game server refused the login after the match: the window closes, and the ready window returns
    // once the error popup that follows is closed.
    void CloseForLoginError();

    void OnClickCancel();
    void OnClickAutoCancel();

    std::string GetRemainTimeText() const;
    bool IsRemainPanelShown() const;
    bool IsAutoCancelPending() const { return IsInvoking(kAutoCancelInvoke); }
    const UIMatching_PlayerSlot_Item* GetPlayerSlot() const { return playerSlot.Get(); }

private:
    static constexpr const char* kAutoCancelInvoke = "OnClickAutoCancel";
    static constexpr const char* kEnterSceneInvoke = "EnterGameScene";

    void EnterGameScene();
    void SendCancel(bool bAuto);

    std::function<void()> mChangeStageSceneCallback;
    engine::Ref<UIMatching_PlayerSlot_Item> playerSlot;
    engine::Ref<engine::ui::Label> mRemainTimeText;
    engine::Ref<engine::GameObject> mRemainPanel;
    engine::Ref<engine::Animator> mAnimator;
    int32_t waitCount = 0;
    int32_t waitSec = 0;
};
