/*
 * Declares the window that holds an upgrade choice and carries it through request, reply and
 * result. The list and slot handlers change one shared selection, kept as card serials, and the
 * upgrade button enters through CheckUpgradeNoticePopup, which either opens the dialog or sends
 * the request. The remaining private steps cover the server's reply, the closing routine and the
 * retry, with flags that outlive a single call. Outside code can read the selection and two of the
 * flags, but changes them only through the public handlers.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle_view/UICardItem3D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "net/CardData.h"
#include "net/RSCallBackData.h"
#include "screens/cards/UICardDeck_Card_List.h"
#include "screens/cards/UIUpgradeCard_ResouceItem.h"
#include "screens/cards/UpgradeCardSelectResourceData.h"
#include "ui/IUIInfoData.h"
#include "ui/UIBaseWindow.h"

// The record handed to SetInfo. An empty optional means that the window is opened without naming a
// card.
struct UIInfoUpgradeCardData : IUIInfoData {
    std::optional<CardData> upgradeCardData;
};

// The card upgrade screen: a target, three resources of its grade, the fee and the success rate of its
// grade, a paid confirmation, and an automatic retry after a failure while every check still passes.
class UIWindowUpgradeCard : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowUpgradeCard";
    static constexpr const char* kTemplatePath = "UI/UIWindowUpgradeCard";
    static constexpr int32_t kCannotUseToast = 1028019;
    static constexpr int32_t kChooseTargetToast = 1028003;
    static constexpr int32_t kResourceMissingToast = 1028023;
    static constexpr int32_t kNotEnoughGoldToast = 1200038;
    static constexpr int32_t kRateText = 1028005;
    static constexpr int32_t kDialogTitle = 100000099;
    static constexpr int32_t kDialogDescription = 1028017;
    static constexpr int32_t kDialogSubDescription = 1028011;
    static constexpr int32_t kSyncErrorCode = 12009011;
    static constexpr int32_t kTargetSound = 145;
    static constexpr int32_t kResetSound = 146;
    static constexpr int32_t kResourceSound = 147;
    static constexpr int32_t kRemoveSound = 148;
    static constexpr int32_t kRetrySwitchSound = 152;
    static constexpr float kEffectSeconds = 2.5f;

    engine::Ref<engine::GameObject> mUpgradeCardTargetHolder;  // the target's view is built here at first use
    engine::Ref<UICardItem3D> mUpgradeCardTargetDataUI;
    engine::Ref<engine::GameObject> mUpgradeCardTargetGlow;
    std::vector<engine::Ref<UIUpgradeCard_ResouceItem>> mResourceCardIconList;
    engine::Ref<engine::GameObject> mUpgradeBtnOn, mUpgradeBtnOff, mResetBtnOn, mResetBtnOff;
    engine::Ref<engine::GameObject> mFeePanel;
    engine::Ref<engine::ui::Label> mFeeText, mUSDText, mRateText;
    engine::Ref<UICardDeck_Card_List> MyCardListUI;
    engine::Ref<engine::GameObject> mVFXSucess, mVFXFail;
    engine::Ref<engine::ui::Toggle> mUIRetryToggle;
    engine::Ref<engine::GameObject> mUpgradeBtnPanel, mUpgradeRetryCancelBtnPanel, mUpgradeAniMaskPanel;

    void OnEnable() override;
    void OnDisable() override;
    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }

    // The card list identifies a card by its whole record, while a resource slot is identified by
    // its key alone, so the two ways of removing a resource take different arguments.
    void AddCardFromCardListSlot(const CardData& card);
    void RemoveCardFromCardListSlot(const CardData& card);
    void RemoveCardFromResouceSlot(int32_t slotKey);
    // True asks for the dialog first; the same check with false sends the request without it.
    void OnClickUpgrade() { CheckUpgradeNoticePopup(true); }
    void OnClickReset() { ResetTargetCard(); }
    void OnClickRemoveUpgradeTargetCard();
    void OnClickCancelReTry();
    void OnClickClose();
    // Whether the upgrade went ahead: a dialog opened, or, without it, the request was sent.
    bool CheckUpgradeNoticePopup(bool bPopup);

    // Returned by reference, so a holder sees each later change of the choice and must not outlive
    // the window.
    const UpgradeCardSelectResourceData& GetSelection() const { return mSelection; }
    bool IsPlaying() const { return isPlaying; }
    bool IsRetrying() const { return mReTry; }

private:
    void DrawUI();
    void ShowUpgradeTargetCard(bool bEnable);
    void DrawTargetView();
    void DrawGlowUI();
    void ResetTargetCard();
    void InitGrid();
    void PlayUpgrade();
    void SendUpgrade();
    void OnUpgradeReply(const RSCallBackData& reply);
    engine::Routine FinishUpgrade(bool success);
    void StopUpgrade();
    void CancelRetryUpgrade();
    void ShowUpgradeResult();
    bool RetrySwitchValue() const;
    void EmptySlot(UIUpgradeCard_ResouceItem& slot);
    std::string DollarText(int64_t fee) const;

    UpgradeCardSelectResourceData mSelection;
    // A full copy rather than a serial, unlike mSelection: a lookup after the reply would find the
    // new values, and the old ones would be lost for the comparison.
    std::optional<CardData> mBeforeCardData;
    // The flags start false, so a new window is neither playing nor retrying.
    bool isPlaying = false;
    bool mReTry = false;
    bool mCheckSoundReTry = false;
};
