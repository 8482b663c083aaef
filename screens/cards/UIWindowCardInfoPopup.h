#pragma once

#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "net/CardData.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIOnOff.h"

class UICardDetailInfo;

// One owned card large: its card, name, description, keyword entries and agility. Opened from the
// owned-card grid it also offers compose (the upgrade screen, or the outside page for an NFT card) and
// recycle (the outside page, grade-6 cards only).
class UIWindowCardInfoPopup : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowCardInfoPopup";
    static constexpr const char* kTemplatePath = "UI/UIWindowCardInfoPopup";
    static constexpr int32_t kGradeZeroText = 1028018;
    static constexpr int32_t kNoNextGradeText = 1028021;
    static constexpr int32_t kOnlyGradeSixText = 1028020;
    static constexpr float kToastSeconds = 1;
    static constexpr int16_t kRecycleGrade = 6;

    engine::Ref<UICardDetailInfo> mDetail;
    UIOnOff composeOnOffBtn;
    UIOnOff recycleOnOffBtn;
    engine::Ref<engine::GameObject> cardValuePanel;
    engine::Ref<engine::GameObject> mNFT;

    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    void OnClickCompose();
    void OnClickRecycle();
    void OnClickCloseMessage();
    void OnClickClose() { Close(); }
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }

    const std::optional<CardData>& GetCardData() const { return mCardData; }
    bool GetShowQuickBtn() const { return mShowQuickBtn; }

private:
    void DrawUI();
    void HideShortcuts();

    std::optional<CardData> mCardData;
    bool mShowQuickBtn = false;
};
