/*
 * Keeps one of four tabs selected and shows its page and button state, above the world pot's
 * amount in metal and in USD. SetInfo picks the first tab from the record and onClickTab changes
 * it; both then go through DrawUI, which redraws tabs and amounts together.
 */
#include "screens/progression/UIWindowPot.h"

#include "foundation/Text.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "ui/UIWindowDialogCommon.h"

using GameCore::Utils::UIUtils;

namespace {
// Both tips ask for the Top layer and Front order explicitly, unlike dialogs opened with the
// default placement.
void OpenTip(std::int32_t title, std::int32_t text) {
    UIWindowDialogCommon::OpenCustomTitle(DialogButtonOptionType::ButtonOne, title, text, 0, nullptr,
                                          static_cast<int>(SortingLayerType::Top),
                                          static_cast<int>(LayerInOrderType::Front));
}
}  // namespace

void UIWindowPot::SetInfo(std::unique_ptr<IUIInfoData> record) {
    // The record has to be read before it is moved into the base class below. A null record or one
    // of another type makes the cast null and selects today's pot.
    const auto* choice = dynamic_cast<const UIInfoPotUIData*>(record.get());
    mSelectTabType = choice ? choice->potTabType : PotTabType::Today_Pot;
    UIBaseWindow::SetInfo(std::move(record));
    DrawUI();
}

void UIWindowPot::DrawUI() {
    const int selected = static_cast<int>(mSelectTabType);
    for (int tab = 0; tab < kTabCount; ++tab) {
        const std::size_t slot = static_cast<std::size_t>(tab);
        // Hide the others first, so the page shown is drawn after the record it reads is current.
        if (tab != selected && lTabOpenPageList[slot])
            lTabOpenPageList[slot]->SetActive(false);
        lTabBtnList[slot].Set(tab == selected);
    }
    // The chosen page is activated only after the loop has hidden the others, so two pages are not
    // active together.
    if (const engine::Ref<engine::GameObject>& page = lTabOpenPageList[static_cast<std::size_t>(selected)])
        page->SetActive(true);
    const std::int64_t pot = UserManager::Instance().GetTotalWorldPotAmount();
    if (worldPotAmountText)
        worldPotAmountText->SetText(UIUtils::GetCountComma(pot));
    if (worldPotUSDText)
        worldPotUSDText->SetText(
            GameCore::Utils::Text::Format(GameTableManager::GetText(kUsdText), UIUtils::GetMetalToUSD(pot)));
}

void UIWindowPot::onClickTab(const engine::GameObject* sObject) {
    PotTabType tab = PotTabType::Today_Pot;
    for (std::size_t i = 0; i < lTabBtnList.size(); ++i) {
        if (lTabBtnList[i].Holds(sObject)) {
            // The button's position is the tab's enum value, so lTabBtnList and lTabOpenPageList
            // must both keep the order of PotTabType. An object that no button holds falls back to
            // today's pot.
            tab = static_cast<PotTabType>(i);
            break;
        }
    }
    // Tapping the open tab again redraws nothing.
    if (tab == mSelectTabType)
        return;
    mSelectTabType = tab;
    DrawUI();
}

void UIWindowPot::OnClickWorldPowerTip() {
    OpenTip(kWorldPowerTipTitle, kWorldPowerTipText);
}

void UIWindowPot::OnClickMyRankPowerTip() {
    OpenTip(kMyPowerTipTitle, kMyPowerTipText);
}

bool UIWindowPot::OnKeyEscapeExcute() {
    Close();
    return true;
}
