#pragma once

#include <cstdint>
#include <memory>

#include "battle_view/IBattleDisconnectPopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Label.h"
#include "net/UIInfoDisconnectMessageData.h"
#include "ui/UIBaseWindow.h"

// A lost or unstable link in an online battle: a one-line notice of the opponent's slow or restored link,
// or a two-line countdown of a lost link. The own countdown running out ends the battle as a loss.
class UIWindowStageDisconnectPopup : public UIBaseWindow, public IBattleDisconnectPopup {
public:
    static constexpr const char* kWindowName = "UIWindowStageDisconnectPopup";
    static constexpr const char* kTemplatePath = "UI/UIWindowStageDisconnectPopup";
    static constexpr int32_t kOtherTopText = 1017001;
    static constexpr int32_t kOwnTopText = 1017002;
    static constexpr int32_t kConnectText = 1017006;
    static constexpr int32_t kAnimationSyncText = 1017007;
    static constexpr int32_t kOtherSecondsText = 1017008;
    static constexpr int32_t kOwnSecondsText = 1017009;

    struct Parts {
        engine::GameObject* onelineMessagePanel = nullptr;
        engine::ui::Label* centerText = nullptr;
        engine::GameObject* twolineMessagePanel = nullptr;
        engine::ui::Label* topText = nullptr;
        engine::ui::Label* bottomRedText = nullptr;
        engine::ui::Label* bottomBlueText = nullptr;
    };
    void SetParts(const Parts& parts);

    // Opens the popup, or redraws the open one unless it shows a lost link.
    static UIWindowStageDisconnectPopup* Open(const UIInfoDisconnectMessageData& data);
    static void ClosePopup(PVPDisconnectMessageType type);

    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    void CloseIfShowing(PVPDisconnectMessageType type) override;
    // The countdown stops here, even while a hide animation keeps the popup shown.
    void Close() override;
    void OnDisable() override;
    bool OnKeyEscapeExcute() override { return true; }
    bool IsKeyEscapeExcute() const override { return true; }

    PVPDisconnectMessageType GetShownType() const {
        return mShown ? mData.disconnectType : PVPDisconnectMessageType::None;
    }
    int64_t GetUnixRemainTime() const { return mUnixRemainTime; }
    std::string GetBottomRedText() const;
    std::string GetBottomBlueText() const;
    std::string GetCenterText() const;

private:
    void DrawUI();
    void DrawTwoLines(float delay);
    engine::Routine Countdown(float delay);
    bool IsOwn() const;
    static std::string OpponentName();

    UIInfoDisconnectMessageData mData;
    bool mShown = false;
    int64_t mUnixRemainTime = 0;
    engine::RoutineHandle mCountdown;
    engine::Ref<engine::GameObject> mOnelineMessagePanel;
    engine::Ref<engine::ui::Label> CenterText;
    engine::Ref<engine::GameObject> mTwolineMessagePanel;
    engine::Ref<engine::ui::Label> TopText;
    engine::Ref<engine::ui::Label> bottomRedText;
    engine::Ref<engine::ui::Label> bottomBlueText;
};
