/*
 * Shows one card and decides which of its two shortcuts are offered. SetInfo() takes the card from
 * the record, sets both button pairs from the contents switches, and then draws; DrawUI() narrows
 * the buttons to what this card permits, or closes the window when there is no card. The click
 * handlers test the switch and the card's grade again before they lead to another window or page,
 * and a refused grade brings a toast.
 */
#include "screens/cards/UIWindowCardInfoPopup.h"

#include "battle_view/TemplateParts.h"
#include "battle_view/UICardDetailInfo.h"
#include "battle_view/UICardItem3D.h"
#include "screens/cards/CardPageLinks.h"
#include "tables/GameTableManager.h"
#include "ui/UIContentsSwitch.h"
#include "ui/UIInfoCardPopupData.h"
#include "ui/UIInfoUpgradeCardData.h"
#include "ui/UIManager.h"
#include "ui/UIWindowToastBase.h"

namespace {

using TemplateParts::SetShown;

constexpr const char* kUpgradeWindow = "UIWindowUpgradeCard";

void ShowPair(const UIOnOff& pair, bool on) {
    SetShown(pair.on, on);
    SetShown(pair.off, !on);
}

void Toast(int32_t textId) {
    UIWindowToast::Open(GameTableManager::GetText(textId), UIWindowCardInfoPopup::kToastSeconds);
}

}  // namespace

void UIWindowCardInfoPopup::SetInfo(std::unique_ptr<IUIInfoData> record) {
    if (const auto* data = dynamic_cast<const UIInfoCardPopupData*>(record.get())) {
        mCardData = data->mCardData;
        mShowQuickBtn = data->mShowQuickBtn;
    } else {
        // A record of another type, or none, drops the previous card, so DrawUI() takes its
        // closing branch instead of showing stale data.
        mCardData.reset();
    }
    ShowPair(composeOnOffBtn, UIContentsSwitch::IsOpen(ContentsType::upgradeLink));
    ShowPair(recycleOnOffBtn, UIContentsSwitch::IsOpen(ContentsType::rebirthLink));
    SetShown(cardValuePanel, UIContentsSwitch::IsOpen(ContentsType::cardValue));
    // Registered before the draw, so that a draw without a card closes a window the manager knows.
    UIBaseWindow::SetInfo(std::move(record));
    DrawUI();
}

void UIWindowCardInfoPopup::HideShortcuts() {
    for (const UIOnOff* pair : {&composeOnOffBtn, &recycleOnOffBtn}) {
        SetShown(pair->on, false);
        SetShown(pair->off, false);
    }
}

void UIWindowCardInfoPopup::DrawUI() {
    UICardDetailInfo* detail = mDetail.Get();
    if (!mCardData) {
        if (detail)
            SetShown(detail->CardItem, false);
        HideShortcuts();
        Close();
        return;
    }
    if (detail)
        detail->SetInfo(mCardData, false);
    SetShown(mNFT, mCardData->mNFT);
    const CardWappingTable* row = GameTableManager::Instance().GetCardWappingTable(mCardData->mIndex);
    const bool nextGrade0 = row && row->table.nextGrade == 0;
    // A card with no next grade overrides the pair that SetInfo() set from upgradeLink: the off
    // half shows even though the link is open.
    if (UIContentsSwitch::IsOpen(ContentsType::upgrade) && nextGrade0)
        ShowPair(composeOnOffBtn, false);
    // Has to come last, because ShowPair() above would turn the off half on again.
    if (!mShowQuickBtn)
        HideShortcuts();
}

void UIWindowCardInfoPopup::OnClickCompose() {
    if (!UIContentsSwitch::CheckOpen(ContentsType::upgradeLink) || !mCardData)
        return;
    const CardWappingTable* row = GameTableManager::Instance().GetCardWappingTable(mCardData->mIndex);
    if (!row)
        return;
    // Tested before nextGrade, so a row with 0 in both fields gets the grade-zero text and not the
    // one for a missing next grade.
    if (row->table.grade == 0) {
        Toast(kGradeZeroText);
        return;
    }
    if (row->table.nextGrade == 0) {
        Toast(kNoNextGradeText);
        return;
    }
    // An NFT card leaves for the outside page, and this popup stays open behind it.
    if (mCardData->mNFT) {
        CardPageLinks::OpenCompoundPage();
        return;
    }
    auto info = std::make_unique<UIInfoUpgradeCardData>();
    info->upgradeCardData = mCardData;
    UIManager& windows = UIManager::Instance();
    windows.RemoveUI(SortingLayerType::Back, SortingLayerType::Middle);
    Close();
    windows.OpenModalWindow(kUpgradeWindow, std::move(info));
}

void UIWindowCardInfoPopup::OnClickRecycle() {
    const CardWappingTable* row =
        mCardData ? GameTableManager::Instance().GetCardWappingTable(mCardData->mIndex) : nullptr;
    // Grade comes before the switch: a grade 5 card gets this toast even while rebirthLink is
    // closed.
    if (row && row->table.grade != kRecycleGrade) {
        Toast(kOnlyGradeSixText);
        return;
    }
    if (UIContentsSwitch::CheckOpen(ContentsType::rebirthLink))
        CardPageLinks::OpenRecyclePage();
}

void UIWindowCardInfoPopup::OnClickCloseMessage() {
    UIWindowToast::Open(GameTableManager::GetText(UIContentsSwitch::kClosedToastText),
                        UIContentsSwitch::kClosedToastSeconds);
}

bool UIWindowCardInfoPopup::OnKeyEscapeExcute() {
    Close();
    return true;
}
