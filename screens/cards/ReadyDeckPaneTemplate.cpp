/*
 * Builds the ready window's deck pane and the template of its deck cells. AddDeckPane builds
 * straight into a given parent and returns the list component, while a cell is built by the
 * registered builder when the list asks for its item path. Both collect pointers in a Parts struct
 * and hand them over in a single SetParts call once every part exists.
 */
#include "screens/cards/ReadyDeckPaneTemplate.h"

#include <string>
#include <utility>

#include "engine/core/BoxCollider2D.h"
#include "engine/core/Resources.h"
#include "engine/ui/Widget.h"
#include "screens/cards/CardShopTemplateParts.h"
#include "screens/cards/CardShopTexts.h"
#include "screens/cards/ListViewTemplate.h"
#include "ui/UIWindowTemplate.h"

namespace ReadyDeckPaneTemplate {

namespace {

using namespace UIWindowTemplate;

constexpr engine::Vector2 kPaneSize{960, 700};
constexpr engine::Vector2 kCellSize{920, 220};
constexpr engine::Color kCompleteMarkColor{1.0f, 0.75f, 0.0f, 1};
constexpr engine::Color kIncompleteMarkColor{1.0f, 0.2f, 0.2f, 1};

engine::GameObject& AddMark(engine::GameObject& parent, const char* name, engine::Color color,
                            engine::Vector2 size, engine::Vector2 position) {
    auto& sprite = AddSprite(parent, name, "badge", size, position);
    sprite.SetColor(color);
    return sprite.GetGameObject();
}

// One cell shows a deck's name, slot number, unit and magic counts with their bars, the total and
// a cost curve. Pressing the cell selects the deck, while the small button opens its details.
void BuildCell(engine::GameObject& root) {
    root.AddComponent<engine::ui::Widget>().SetSize(kCellSize);
    auto& item = root.AddComponent<UIReady_SaveDeck_Item>();
    UIReady_SaveDeck_Item::Parts parts;
    // The selection marks frame the cell; the plain marks sit beside the total.
    parts.selectComplete =
        &AddMark(root, "SelectComplete", kCompleteMarkColor, kCellSize + engine::Vector2{12, 12}, {});
    parts.selectNoComplete =
        &AddMark(root, "SelectNoComplete", kIncompleteMarkColor, kCellSize + engine::Vector2{12, 12}, {});
    engine::ui::Label* selectLabel = nullptr;
    // The button covers the whole cell and works as its click area. Its own caption is emptied so
    // that it does not write over the cell's labels.
    engine::ui::Button& select = AddButton(root, "Select", &selectLabel, {}, kCellSize);
    selectLabel->SetText({});
    select.GetOnClick().push_back([&item] { item.OnClickSelect(); });
    parts.deckName = &AddLabel(root, "DeckName", {}, {-150, 70});
    parts.slotNumber = &AddLabel(root, "DeckSlotNumber", {}, {-370, 70});
    parts.unitCount = &AddLabel(root, "UnitCount", {}, {-330, 10});
    parts.magicCount = &AddLabel(root, "MagicCount", {}, {-330, -60});
    parts.unitSlider = &AddBar(root, "UnitSlider", {160, 20}, {-150, 10});
    parts.magicSlider = &AddBar(root, "MagicSlider", {160, 20}, {-150, -60});
    parts.totalCount = &AddLabel(root, "TotalCount", {}, {200, 70});
    parts.complete = &AddMark(root, "Complete", kCompleteMarkColor, {36, 36}, {360, 70});
    // Shares its place with the complete mark, so only one of the two should be shown at a time.
    parts.noComplete = &AddMark(root, "NoComplete", kIncompleteMarkColor, {36, 36}, {360, 70});
    engine::GameObject& curve = AddChild(root, "CostCurve", {60, -40});
    // A bar's position in costBars is its cost. Bars are 22 wide and 30 apart, which leaves gaps
    // of 8; cost 3 stands at x = 90 within the curve.
    for (int cost = 0; cost < UIReady_SaveDeck_Item::kCostBarCount; ++cost) {
        const float x = static_cast<float>(cost) * 30;
        engine::ui::ProgressBar& bar = AddBar(curve, "Cost" + std::to_string(cost), {22, 80}, {x, 0});
        bar.SetFillDirection(engine::ui::ProgressBar::FillDirection::BottomToTop);
        // The bar is 80 tall, so its top edge is at 40: this label at 60 stands above the bar, and
        // the one at 20 lies inside its upper half. UICardCostProgress writes the count to one of
        // them and clears the other.
        engine::ui::Label& top = AddLabel(curve, "Top" + std::to_string(cost), {}, {x, 60});
        engine::ui::Label& under = AddLabel(curve, "Under" + std::to_string(cost), {}, {x, 20});
        top.SetFontSize(24);
        under.SetFontSize(24);
        auto& progress = bar.GetGameObject().AddComponent<UICardCostProgress>();
        progress.SetParts(&bar, &top, &under);
        parts.costBars[cost] = &progress;
    }
    engine::ui::Label* infoLabel = nullptr;
    AddButton(root, "DeckInfo", &infoLabel, {380, -60}, {120, 72}).GetOnClick().push_back([&item] {
        item.OnClickDeckInfo();
    });
    infoLabel->SetText("i");
    item.SetParts(parts);
    // Has to follow SetParts, since the item knows its selection marks only from then on. It makes
    // a new cell start out unselected.
    item.HideSelectMarks();
}

}  // namespace

UIReady_DeckSlotList& AddDeckPane(engine::GameObject& parent, engine::Vector2 position,
                                  std::function<void()> onQuickMoveToDeck) {
    engine::GameObject& pane = AddChild(parent, "DeckSlotList", position);
    auto& list = pane.AddComponent<UIReady_DeckSlotList>();
    UIReady_DeckSlotList::Parts parts;
    // Both glows are 24 larger than the pane, so a rim of 12 shows around the frame. They share
    // the same place and neither is hidden here.
    parts.glowRankPanel =
        &AddMark(pane, "GlowRank", {1.0f, 0.55f, 0.2f, 0.35f}, kPaneSize + engine::Vector2{24, 24}, {});
    parts.glowPracticePanel =
        &AddMark(pane, "GlowPractice", {0.3f, 0.7f, 1.0f, 0.35f}, kPaneSize + engine::Vector2{24, 24}, {});
    AddSprite(pane, "Frame", "frame", kPaneSize);
    parts.slotListViewPanel = &AddChild(pane, "SlotListViewPanel");
    // The clip region is 920 by 660: exactly one cell wide, and tall enough for three cells of 220
    // without gaps. Changing the pane size or the cell size alone breaks this fit.
    parts.slotListView = &ListViewTemplate::AddListView(*parts.slotListViewPanel, "SlotListView",
                                                        kPaneSize - engine::Vector2{40, 40},
                                                        UIReady_DeckSlotList::kItemTemplatePath);
    parts.quickDeckPanel = &AddChild(pane, "QuickDeckPanel");
    // The caller's action is moved into the button, so onQuickMoveToDeck must not be used after
    // this call.
    CardShopTemplateParts::AddTextButton(*parts.quickDeckPanel, "QuickMoveToDeck", CardShopTexts::kEditDecks,
                                         {}, std::move(onQuickMoveToDeck), {480, 120});
    list.SetParts(parts);
    return list;
}

void RegisterTemplates() {
    engine::Resources::RegisterTemplate(UIReady_DeckSlotList::kItemTemplatePath, &BuildCell);
}

}  // namespace ReadyDeckPaneTemplate
