/*
 * Deals newly bought cards page by page into reusable cells, then lays them out in a result grid.
 * SetInfo stores the cards and grows both cell lists, and drawOpenCard takes the next page from
 * mOpenIndex, the count of cards already dealt. Next first turns the cards still face down, then
 * deals again, and once mOpenIndex reaches the card count drawOpenCard hands over to drawResult.
 * Skipping goes straight to that end, and closing reopens the shop window.
 */
#include "screens/cards/UIWindowGachaResult.h"

#include <algorithm>
#include <cstddef>

#include "battle_view/TemplateParts.h"
#include "engine/core/Object.h"
#include "foundation/Text.h"
#include "screens/cards/UICardGachaOpenEffectItem.h"
#include "screens/cards/UICardGachaResultItem.h"
#include "ui/UIBoolInfoData.h"
#include "ui/UIGachaCardData.h"
#include "ui/UIHost.h"
#include "ui/UIManager.h"

namespace {

using TemplateParts::SetShown;

constexpr const char* kShopWindow = "UIWindowGacha";

void Reposition(const engine::Ref<engine::ui::Grid>& grid) {
    if (engine::ui::Grid* shown = grid.Get())
        shown->Reposition();
}

}  // namespace

// The list must already hold a live first cell, whose parent takes the clones; otherwise nothing
// grows. From 1 cell with 3 wanted, the clones are numbered 2 and 3, and a list already long
// enough is left as it is.
template <class Cell>
void UIWindowGachaResult::GrowCells(std::vector<engine::Ref<Cell>>& cells, int wanted,
                                    const char* cellTemplate, const char* cloneName) {
    if (cells.empty() || !cells.front())
        return;
    engine::GameObject* parent = cells.front()->GetGameObject().GetParent();
    while (static_cast<int>(cells.size()) < wanted) {
        engine::GameObject* clone = engine::Instantiate(cellTemplate, parent);
        Cell* cell = clone ? clone->GetComponent<Cell>() : nullptr;
        if (!cell)
            return;
        clone->SetName(GameCore::Utils::Text::Format(cloneName, static_cast<int>(cells.size()) + 1));
        clone->SetActive(false);
        cells.emplace_back(cell);
    }
}

void UIWindowGachaResult::SetInfo(std::unique_ptr<IUIInfoData> record) {
    if (const auto* cards = dynamic_cast<const UIGachaCardData*>(record.get()))
        lBuyCardData = cards->mGachaCardData;
    mOpenIndex = 0;
    // Both panels stay hidden when there are no cards, since DrawUI then returns early.
    SetShown(openPanel, false);
    SetShown(resultPanel, false);
    const int count = static_cast<int>(lBuyCardData.size());
    GrowCells(mOpenCardItemList, std::min(count, MaxOpenEffectCardSlot), kOpenCellTemplate,
              "VK_UI_Card_Item{0}");
    GrowCells(mResultCardItemList, std::min(count, MaxfinalResultCardSlot), kResultCellTemplate,
              "result_slot{0}");
    DrawUI();
    UIBaseWindow::SetInfo(std::move(record));
}

void UIWindowGachaResult::HideAllCells() {
    for (const auto& cell : mOpenCardItemList)
        SetShown(cell, false);
    for (const auto& cell : mResultCardItemList)
        SetShown(cell, false);
}

void UIWindowGachaResult::DrawUI() {
    if (lBuyCardData.empty())
        return;
    mOpenIndex = 0;
    SetShown(openPanel, true);
    SetShown(resultPanel, false);
    // Cells outlive an opening and drawResult only turns cells on, so after 20 cards an opening of
    // 5 would still show 15 old ones without this.
    HideAllCells();
    drawOpenCard();
}

void UIWindowGachaResult::drawOpenCard() {
    const int count = static_cast<int>(lBuyCardData.size());
    if (mOpenIndex >= count) {
        drawResult();
        return;
    }
    UIHost::Get().PlaySound(kPageSound);
    for (const auto& cell : mOpenCardItemList)
        SetShown(cell, false);
    // With 10 cells and 12 cards the first page leaves mOpenIndex at 10, the second deals 2 and
    // leaves it at 12, and the next call shows the results.
    for (std::size_t i = 0; i < mOpenCardItemList.size() && mOpenIndex < count; ++i) {
        UICardGachaOpenEffectItem* cell = mOpenCardItemList[i].Get();
        if (!cell)
            continue;
        cell->GetGameObject().SetActive(true);
        cell->SetInfo(lBuyCardData[static_cast<std::size_t>(mOpenIndex)]);
        ++mOpenIndex;
    }
    Reposition(openTable);
}

void UIWindowGachaResult::drawResult() {
    SetShown(openPanel, false);
    SetShown(resultPanel, true);
    for (std::size_t i = 0; i < mResultCardItemList.size() && i < lBuyCardData.size(); ++i) {
        if (UICardGachaResultItem* cell = mResultCardItemList[i].Get()) {
            cell->GetGameObject().SetActive(true);
            cell->SetInfo(lBuyCardData[i]);
        }
    }
    Reposition(grid);
}

bool UIWindowGachaResult::checkAllOpenStatus() const {
    return std::all_of(mOpenCardItemList.begin(), mOpenCardItemList.end(), [](const auto& cell) {
        // Missing and hidden cells count as open, so a short last page can complete.
        return !cell || !cell->GetGameObject().IsActiveSelf() || cell->isOpen();
    });
}

void UIWindowGachaResult::AllCardOpen() {
    for (const auto& cell : mOpenCardItemList) {
        if (cell && cell->GetGameObject().IsActiveSelf())
            cell->OnClickOpen();
    }
}

void UIWindowGachaResult::OnClickNext() {
    if (checkAllOpenStatus())
        drawOpenCard();
    else
        AllCardOpen();
}

void UIWindowGachaResult::OnClickSkipAll() {
    // Puts the index at the end, so drawOpenCard goes to the results without the page sound.
    mOpenIndex = static_cast<int>(lBuyCardData.size());
    drawOpenCard();
}

void UIWindowGachaResult::OnClickClose() {
    Close();
    // False makes UIWindowGacha::SetInfo fire its reload trigger instead of the entry one.
    UIManager::Instance().OpenModalWindow(kShopWindow, std::make_unique<UIBoolInfoData>(false));
}

bool UIWindowGachaResult::OnKeyEscapeExcute() {
    OnClickClose();
    return true;
}
