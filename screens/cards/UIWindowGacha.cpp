/*
 * Fills the card-pack shop's fixed cells from the shop table and starts its menu animation.
 * SetInfo runs the purchase-limit refresh, picks the trigger and draws, and only then hands the
 * record to the base window. Closing, by button or escape, also sends the lobby background back to
 * its default.
 */
#include "screens/cards/UIWindowGacha.h"

#include <cstddef>

#include "battle_view/TemplateParts.h"
#include "screens/cards/UICardGachaItem.h"
#include "shell/GameSceneManager.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "ui/UIBoolInfoData.h"

namespace {

constexpr std::int32_t kCardPackTab = 1;

}  // namespace

void UIWindowGacha::SetInfo(std::unique_ptr<IUIInfoData> record) {
    UserManager::Instance().PurchaseLimitInfoExpireRefrsh();
    if (const auto* entered = dynamic_cast<const UIBoolInfoData*>(record.get())) {
        if (engine::Animator* animator = mMenuAni.Get())
            animator->SetTrigger(entered->mboolVal ? kEntryTrigger : kReloadTrigger);
    }
    DrawUI();
    UIBaseWindow::SetInfo(std::move(record));
}

void UIWindowGacha::DrawUI() {
    const std::vector<ShopTable>& rows = GameTableManager::Instance().GetTabShopTableList(kCardPackTab);
    for (std::size_t i = 0; i < cardGachaList.size(); ++i) {
        UICardGachaItem* cell = cardGachaList[i].Get();
        if (!cell)
            continue;
        // Cells and rows are paired by position: with 5 cells and 3 rows, cells 3 and 4 are
        // hidden.
        const bool shown = i < rows.size();
        cell->GetGameObject().SetActive(shown);
        if (shown)
            cell->SetInfo(rows[i].index);
    }
    if (engine::ui::Grid* grid = cardGachaListTable.Get())
        grid->Reposition();
}

void UIWindowGacha::OnClickClose() {
    Close();
    GameSceneManager::Instance()->ChangeLobbyBG(Lobby_BG_MoveType::DEFAULT, true);
}

bool UIWindowGacha::OnKeyEscapeExcute() {
    OnClickClose();
    return true;
}
