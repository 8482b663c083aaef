#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Grid.h"
#include "net/CardData.h"
#include "ui/UIBaseWindow.h"

class UICardGachaOpenEffectItem;
class UICardGachaResultItem;

// The opening of the packs just bought: the new cards dealt face down, a page at a time, each turned by a
// tap or by Next, then a grid of them all. Its cells are copies of its first cell, made as an opening needs
// more of them and kept for later openings.
class UIWindowGachaResult : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowGachaResult";
    static constexpr const char* kTemplatePath = "UI/UIWindowGachaResult";
    static constexpr const char* kOpenCellTemplate = "UI/Item/UICardGachaOpenEffectItem";
    static constexpr const char* kResultCellTemplate = "UI/Item/UICardGachaResultItem";
    static constexpr int32_t kPageSound = 3005;

    std::vector<engine::Ref<UICardGachaOpenEffectItem>> mOpenCardItemList;
    std::vector<engine::Ref<UICardGachaResultItem>> mResultCardItemList;
    engine::Ref<engine::ui::Grid> openTable;
    engine::Ref<engine::GameObject> openPanel;
    engine::Ref<engine::GameObject> resultPanel;
    engine::Ref<engine::ui::Grid> grid;
    int MaxOpenEffectCardSlot = 10;
    int MaxfinalResultCardSlot = 30;

    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    void OnClickNext();
    void OnClickSkipAll();
    void OnClickClose();
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }

    const std::vector<CardData>& GetBuyCardData() const { return lBuyCardData; }
    int GetOpenIndex() const { return mOpenIndex; }

private:
    // Copies of the list's first cell under its parent until it holds `wanted` cells.
    template <class Cell>
    static void GrowCells(std::vector<engine::Ref<Cell>>& cells, int wanted, const char* cellTemplate,
                          const char* cloneName);
    void DrawUI();
    void drawOpenCard();
    void drawResult();
    bool checkAllOpenStatus() const;
    void AllCardOpen();
    void HideAllCells();

    std::vector<CardData> lBuyCardData;
    int mOpenIndex = 0;
};
