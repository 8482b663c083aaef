/*
 * Assembles the card tooltips and the card detail panel from boxes and texts and hands the parts
 * to the components that use them. AddManager builds three tooltips through AddTooltip, plus the
 * anchor objects for placing them. AddTooltip and the summon view share AddCardBlock, which makes
 * a card with its name, gauge and magic title. AddDetailPanel lays out its own texts and gives the
 * click entries of both its panels one shared pair of views to open. The card template has to be
 * registered before any of this runs.
 */
#include "battle_view/CardTooltipTemplates.h"

#include <cstdint>
#include <string>
#include <utility>

#include "battle_view/BattleViewColors.h"
#include "battle_view/BoardShapes.h"
#include "battle_view/CardArtDrawing.h"
#include "battle_view/SortingBand.h"
#include "battle_view/UICardDetailInfo.h"
#include "battle_view/UICardInfoSecondaryClickEvent.h"
#include "battle_view/UICardInfoSecondaryTooltip.h"
#include "battle_view/UICardInfoTooltip.h"
#include "battle_view/UICardInfoTooltipManager.h"
#include "battle_view/UICardItem3D.h"
#include "battle_view/WorldText.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "tables/GameTableManager.h"

namespace CardTooltipTemplates {
namespace {

using namespace BattleViewColors;
using engine::GameObject;

constexpr std::int32_t kMagicTitleText = 1015008;
constexpr engine::Color kPanel{0.08f, 0.08f, 0.10f, 0.9f};
constexpr engine::Color kGauge{0.3f, 0.9f, 0.9f, 1};
constexpr engine::Color kSilence{0.7f, 0.3f, 0.9f, 1};
constexpr int kPanelOrder = 0;
// Above the highest order used inside a card view, which is 6, so no part of a card covers the
// tooltip's text.
constexpr int kTextOrder = 8;
constexpr float kEntryWidth = 340;
constexpr float kEntryHeight = 48;
constexpr float kDescWidth = 260;
// The detail panel's text column (name, description, speed, attack and hit points) beside its card: the
// panel is laid on light window frames too, where its light text needs the dark ground under it.
constexpr engine::Vector3 kDetailColumnCentre{100, 35, 0};
// 284 by 230 about the centre covers x -42 to 242 and y -80 to 150, which takes in the name at 120
// and the stats at -60. The card's right edge is at -75, clear of it.
constexpr engine::Vector2 kDetailColumnSize{kDescWidth + 24, 230};
// The cards and entries are drawn at board sizes, a tooltip shows them this much larger.
constexpr float kContentScale = 2;

UICardItem3D* AddFullCard(GameObject& parent, engine::Vector3 position) {
    GameObject* card = CardArtDrawing::InstantiateUnder(parent, UICardItem3D::kTemplate);
    if (!card) {
        return nullptr;
    }
    card->GetTransform().SetLocalPosition(position);
    // Used without a null test: the builder registered for this template puts the UICardItem3D on
    // the root itself.
    UICardItem3D* view = card->GetComponent<UICardItem3D>();
    view->mInGameCardInfoReferenceID = true;
    return view;
}

UICardInfoTooltip::CardBlock AddCardBlock(GameObject& parent, engine::Vector3 position,
                                          GameObject* namePanel) {
    UICardInfoTooltip::CardBlock block;
    block.card = AddFullCard(parent, position);
    // The labels are not children of the card, so position is added to each of them separately. A
    // given namePanel collects them; with null, the block gets a NamePanel of its own under
    // parent.
    GameObject& labels = namePanel ? *namePanel : BoardShapes::AddObject("NamePanel", &parent);
    block.name =
        &BoardShapes::AddText(labels, "Name", position + engine::Vector3{0, 125, 0}, 22, kText, kTextOrder);
    GameObject& speed = BoardShapes::AddObject("SpeedPanel", &labels);
    for (int i = 0; i < kGaugeCount; ++i) {
        // Five boxes 24 apart, centred under the card: -48, -24, 0, 24, 48. With a width of 18
        // they leave gaps of 6.
        const float x = -48 + 24 * static_cast<float>(i);
        block.gauge.emplace_back(&BoardShapes::AddBox(speed, "Gauge" + std::to_string(i),
                                                      position + engine::Vector3{x, -125, 0}, {18, 10},
                                                      kGauge, kTextOrder));
    }
    block.speedPanel = &speed;
    // In the same spot as the gauge, so the two panels are alternatives; with both on, the title
    // would lie over the boxes.
    GameObject& magic = BoardShapes::AddObject("MagicTitlePanel", &labels);
    BoardShapes::AddText(magic, "Magic", position + engine::Vector3{0, -125, 0}, 18, kManaLit, kTextOrder)
        .SetText(GameTableManager::GetText(kMagicTitleText));
    block.magicTitlePanel = &magic;
    return block;
}

UICardInfoSecondaryTooltip& AddEntry(GameObject& list, int k) {
    GameObject& object = BoardShapes::AddObject("Entry" + std::to_string(k), &list);
    // Rows are 54 apart from the top down: k = 0, 1, 2, 3 gives 80, 26, -28, -82.
    object.GetTransform().SetLocalPosition({0, 80 - static_cast<float>(k) * (kEntryHeight + 6), 0});
    BoardShapes::AddBox(object, "Panel", {}, {kEntryWidth, kEntryHeight}, kPanel, kPanelOrder);
    UICardInfoSecondaryTooltip& entry = object.AddComponent<UICardInfoSecondaryTooltip>();
    entry.desc = &BoardShapes::AddText(object, "Desc", {12, 0, 0}, 14, kText, kTextOrder);
    // Clear of the icon on the left.
    entry.desc->SetMaxWidth(kEntryWidth - 32);
    entry.icon = &BoardShapes::AddBox(object, "Icon", {-kEntryWidth / 2 + 16, 0, 0}, {20, 20},
                                      engine::Color::White(), kTextOrder);
    // Same place and size as the icon, so the mark lies right on it while active.
    GameObject& silence = BoardShapes::AddObject("Silence", &object);
    BoardShapes::AddBox(silence, "Mark", {-kEntryWidth / 2 + 16, 0, 0}, {20, 20}, kSilence, kTextOrder);
    entry.icon_silence = &silence;
    return entry;
}

// The views a detail panel's entries open: a keyword's explanation and a summoned card, hidden until asked.
struct EntryViews {
    UICardInfoSecondaryTooltip* keyword = nullptr;
    UICardInfoSecondarySummonTooltip* summon = nullptr;
};

EntryViews AddEntryViews(GameObject& parent) {
    EntryViews views;
    GameObject& keywordHolder = BoardShapes::AddObject("KeywordView", &parent);
    keywordHolder.GetTransform().SetLocalPosition({400, 0, 0});
    // Entry 0 sits 80 above its holder, so the keyword view appears at (400, 80) under the parent.
    // The entry is switched off, not the holder: activating the entry alone brings it into view.
    views.keyword = &AddEntry(keywordHolder, 0);
    views.keyword->GetGameObject().SetActive(false);
    GameObject& summon = BoardShapes::AddObject("SummonView", &parent);
    summon.GetTransform().SetLocalPosition({450, 0, 0});
    views.summon = &summon.AddComponent<UICardInfoSecondarySummonTooltip>();
    views.summon->mSecondary = AddCardBlock(summon, {}, nullptr);
    views.summon->mSecondaryCardDescText =
        &BoardShapes::AddText(summon, "Desc", {0, -150, 0}, 14, kText, kTextOrder);
    views.summon->mSecondaryCardDescText->SetMaxWidth(kDescWidth);
    summon.SetActive(false);
    return views;
}

void AddClickEntries(GameObject& panel, const EntryViews& views,
                     std::vector<engine::Ref<UICardInfoSecondaryClickEvent>>& list) {
    // One fewer than a tooltip's entries: three, at y -100, -140 and -180, with 8 units between
    // the 32 high boxes. They start hidden, and list receives them from top to bottom.
    for (int k = 0; k < kEntryCount - 1; ++k) {
        GameObject& object = BoardShapes::AddObject("Secondary" + std::to_string(k), &panel);
        object.GetTransform().SetLocalPosition({100, -100 - 40 * static_cast<float>(k), 0});
        BoardShapes::AddBox(object, "Panel", {}, {200, 32}, kPanel, kPanelOrder);
        UICardInfoSecondaryClickEvent& entry = object.AddComponent<UICardInfoSecondaryClickEvent>();
        entry.mTitleText = &BoardShapes::AddText(object, "Title", {}, 16, kText, kTextOrder);
        entry.CardInfoSecondaryTooltip = views.keyword;
        entry.CardInfoSecondarySummonTooltip = views.summon;
        object.SetActive(false);
        list.emplace_back(&entry);
    }
}

// The detail panel's description, or its label for none, both in the same place beside the card.
WorldText& AddPanelDescription(GameObject& panel, std::string name) {
    WorldText& label = BoardShapes::AddText(panel, std::move(name), {100, 40, 0}, 16, kText, kTextOrder);
    label.SetMaxWidth(kDescWidth);
    return label;
}

}  // namespace

UICardInfoTooltip& AddTooltip(GameObject& parent, const char* name) {
    GameObject& tooltipObject = BoardShapes::AddObject(name, &parent);
    UICardInfoTooltip& tooltip = tooltipObject.AddComponent<UICardInfoTooltip>();
    GameObject& root = BoardShapes::AddObject("Content", &tooltipObject);
    // The scale goes on the child, so the tooltip object's own transform stays free for placing
    // and scaling the whole.
    root.GetTransform().SetLocalScale({kContentScale, kContentScale, 1});
    tooltip.mContent = &root;
    // Read back after the scale is set, so the component keeps 2, 2, 1 as its content scale; read
    // earlier, it would keep the unscaled value.
    tooltip.mContentScale = root.GetTransform().GetLocalScale();
    GameObject& namePanel = BoardShapes::AddObject("NamePanel", &root);
    tooltip.mNamePanel = &namePanel;
    tooltip.mMain = AddCardBlock(root, {}, &namePanel);
    GameObject& list = BoardShapes::AddObject("EntryList", &root);
    tooltip.mCardInfoSecondaryTooltipListPanel = &list;
    for (int k = 0; k < kEntryCount; ++k) {
        tooltip.mUICardInfoSecondaryTooltipList.emplace_back(&AddEntry(list, k));
    }
    GameObject& secondary = BoardShapes::AddObject("SecondaryCardPanel", &root);
    tooltip.mSecondaryCardPanel = &secondary;
    // 290 below the main card puts this one's name at -165, under the main block's gauge row at
    // -125.
    tooltip.mSecondary = AddCardBlock(secondary, {0, -290, 0}, nullptr);
    secondary.SetActive(false);
    tooltipObject.SetActive(false);
    return tooltip;
}

UICardInfoTooltipManager& AddManager(GameObject& parent, std::int32_t slotCount,
                                     const std::function<engine::Vector3(bool, std::int32_t)>& anchorOf) {
    GameObject& root = BoardShapes::AddObject("CardInfoTooltips", &parent);
    UICardInfoTooltipManager& manager = root.AddComponent<UICardInfoTooltipManager>();
    SortingBand& band = root.AddComponent<SortingBand>();
    manager.detailCardInfo = &AddTooltip(root, "DetailCardInfo");
    manager.simpleardInfo = &AddTooltip(root, "SimpleCardInfo");
    manager.chipInfo = &AddTooltip(root, "ChipInfo");
    GameObject& hand = BoardShapes::AddObject("HandCardInfoPos", &root);
    hand.GetTransform().SetLocalPosition({-500, 0, 0});
    manager.HandCardInfoPos = &hand;
    GameObject& other = BoardShapes::AddObject("OtherUserUseCardSimpleInfoPos", &root);
    other.GetTransform().SetLocalPosition({500, 0, 0});
    manager.OtherUserUseCardSimpleInfoPos = &other;
    band.SetBase(kTooltipOrder);
    // The board anchors hang under parent, not under the tooltips' root, so moving that root
    // leaves them where they are.
    GameObject& anchors = BoardShapes::AddObject("BoardAnchors", &parent);
    for (const bool myTeam : {true, false}) {
        auto& list = myTeam ? manager.MyBoardSimpleInfoPosList : manager.OtherBoardSimpleInfoPosList;
        // Slots count from 1, so slot n is at list index n - 1. A slotCount below 1 leaves both
        // lists empty.
        for (std::int32_t slot = 1; slot <= slotCount; ++slot) {
            GameObject& anchor = BoardShapes::AddObject("Slot" + std::to_string(slot), &anchors);
            // A world position, unlike the local ones elsewhere here, since anchorOf answers in
            // world coordinates. It is called just during this build, so the anchors don't follow
            // later changes in its answers.
            anchor.GetTransform().SetPosition(anchorOf(myTeam, slot));
            list.emplace_back(&anchor);
        }
    }
    return manager;
}

UICardDetailInfo& AddDetailPanel(GameObject& parent) {
    GameObject& root = BoardShapes::AddObject("CardDetailInfo", &parent);
    UICardDetailInfo& panel = root.AddComponent<UICardDetailInfo>();
    panel.CardItem = AddFullCard(root, {-150, 0, 0});
    BoardShapes::AddBox(root, "TextPanel", kDetailColumnCentre, kDetailColumnSize, kPanel, kPanelOrder);
    panel.cardNameText = &BoardShapes::AddText(root, "Name", {100, 120, 0}, 24, kText, kTextOrder);
    GameObject& unit = BoardShapes::AddObject("UnitPanel", &root);
    panel.mUnitPanel = &unit;
    panel.mUnitDescText = &AddPanelDescription(unit, "Desc");
    panel.mUnitDescEmptyText = &AddPanelDescription(unit, "DescEmpty");
    panel.atkText = &BoardShapes::AddText(unit, "Atk", {40, -60, 0}, 24, kAttack, kTextOrder);
    panel.HpText = &BoardShapes::AddText(unit, "Hp", {160, -60, 0}, 24, kHitPoints, kTextOrder);
    // The same five boxes as under a card, here centred on the text column: 52 to 148 about 100.
    for (int i = 0; i < kGaugeCount; ++i) {
        panel.mAGIGaugeSlot.emplace_back(&BoardShapes::AddBox(unit, "Gauge" + std::to_string(i),
                                                              {52 + 24 * static_cast<float>(i), -20, 0},
                                                              {18, 10}, kGauge, kTextOrder));
    }
    GameObject& magic = BoardShapes::AddObject("MagicPanel", &root);
    panel.mMagicPanel = &magic;
    panel.mMagicDescText = &AddPanelDescription(magic, "Desc");
    panel.mMagicEmptyText = &AddPanelDescription(magic, "DescEmpty");
    // Made once and shared by the unit and magic entries, so an entry of either panel opens the
    // same keyword or summon view.
    const EntryViews views = AddEntryViews(root);
    AddClickEntries(unit, views, panel.lUnitSecondaryList);
    AddClickEntries(magic, views, panel.lMagicSecondaryList);
    return panel;
}

}  // namespace CardTooltipTemplates
