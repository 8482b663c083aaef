/*
 * Builds in code the widget trees of the deck window, its rename popup, the upgrade window and the
 * upgrade result, along with two list items they repeat. RegisterCardCollectionScreens ties a
 * builder function to each template path. A builder puts its window or item component on the root
 * before making the children, then stores pointers to these in the component's fields. Click
 * handlers capture that component by reference, so it must stay at one address for as long as its
 * buttons can be clicked. Both card grids come from AddCardGrid, which has to run before
 * AddGridPanels reads the panels it made.
 */
#include "screens/cards/CardScreens.h"
#include "screens/cards/ListViewTemplate.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/BoxCollider2D.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"
#include "screens/cards/CardShopTemplateParts.h"
#include "screens/cards/CardShopTexts.h"
#include "screens/cards/CardViewTemplates.h"
#include "screens/cards/UICardDeck_Card_List.h"
#include "screens/cards/UICardDeck_SelectableCardItem.h"
#include "screens/cards/UIScrollItemEditDeck.h"
#include "screens/cards/UIWindowChangeDeckNamePopup.h"
#include "screens/cards/UIWindowDeck.h"
#include "screens/cards/UIWindowUpgradeCard.h"
#include "screens/cards/UIWindowUpgradeCardResult.h"
#include "tables/GameTableManager.h"
#include "ui/UIWindowTemplate.h"

namespace {

using namespace UIWindowTemplate;
using CardShopTemplateParts::AddTextButton;
using engine::GameObject;
using engine::Vector2;

constexpr const char* kCellTemplate = "UI/Cards/UICardDeck_SelectableCardItem";
constexpr const char* kEditRowTemplate = "UI/Cards/UIScrollItemEditDeck";
// Positions inside a cell count from its centre with y upward, so the visible area runs from -100
// to 100 across and -140 to 140 in height.
constexpr Vector2 kCellSize{200, 280};
constexpr Vector2 kEditRowSize{440, 90};
constexpr Vector2 kSmallButton{96, 96};
// The slots stand 180 apart from x -450, so six end at 450; one more would centre at 630, outside
// the 1080 wide frame.
constexpr int kDeckSlots = 6;
constexpr int kCostButtons = 10;
// Grades 0 to 6. The grade buttons and the result's stars are both made by counting to this, and
// the result loop needs a star_on_ sprite for every number below it.
constexpr int kGrades = 7;
// Card views are laid out at board sizes; these screens show them larger.
constexpr float kResultCardScale = 1.0f;
constexpr float kTargetCardScale = 1.4f;
constexpr float kResourceCardScale = 1.0f;

void OnClick(engine::ui::Button& button, std::function<void()> action) {
    button.GetOnClick().push_back(std::move(action));
}

// A button whose two looks are its `On` and `Off` children.
UIOnOff AddOnOffButton(GameObject& parent, std::string name, std::string caption, Vector2 position,
                       Vector2 size, std::function<void()> onClick) {
    engine::ui::Label* label = nullptr;
    engine::ui::Button& button = AddButton(parent, std::move(name), &label, position, size);
    label->SetText(std::move(caption));
    OnClick(button, std::move(onClick));
    UIOnOff pair;
    // The lit look is an 8 high strip flush with the lower edge: a button 80 high puts its centre
    // at -40 + 4 = -36, filling -40 to -32.
    pair.on =
        &AddSprite(button.GetGameObject(), "On", "badge", {size.x, 8}, {0, -size.y / 2 + 4}).GetGameObject();
    pair.off = &AddChild(button.GetGameObject(), "Off");
    return pair;
}

constexpr int kSmallFont = 28;

engine::ui::Label& AddSmallLabel(GameObject& parent, std::string name, Vector2 position) {
    engine::ui::Label& label = AddLabel(parent, std::move(name), {}, position);
    label.SetFontSize(kSmallFont);
    return label;
}

engine::ui::Button& AddSmallButton(GameObject& parent, std::string name, std::string caption,
                                   Vector2 position, Vector2 size, std::function<void()> onClick) {
    engine::ui::Label* label = nullptr;
    engine::ui::Button& button = AddButton(parent, std::move(name), &label, position, size);
    label->SetText(std::move(caption));
    label->SetFontSize(kSmallFont);
    OnClick(button, std::move(onClick));
    return button;
}

// Top row: cost, lock, marks; the thumbnail; attack and HP, stars; the add, remove and info buttons.
void BuildCell(GameObject& root) {
    root.AddComponent<engine::ui::Widget>().SetSize(kCellSize);
    auto& cell = root.AddComponent<UICardDeck_SelectableCardItem>();
    AddSprite(root, "Frame", "card_cell", kCellSize - Vector2{8, 8}).SetFillCenter(false);
    cell.cardItem2DHolder = &AddChild(root, "Thumbnail", {0, 30});
    cell.manaCostText = &AddSmallLabel(root, "Cost", {-70, 110});
    engine::ui::Button& lock =
        AddSmallButton(root, "Lock", {}, {70, 110}, {44, 44}, [&cell] { cell.OnClickLock(); });
    cell.mLockIcon = &AddSprite(lock.GetGameObject(), "Icon", "badge", {28, 28});
    cell.deckIcon = &AddSprite(root, "InDeck", "badge", {24, 24}, {70, 70}).GetGameObject();
    cell.mNFT = &AddSprite(root, "NFT", "badge", {24, 24}, {-70, 70}).GetGameObject();
    // Unit stats and the magic panel share the point (0, -50), so the cell has to show one of them
    // at a time. The magic panel gets no children here.
    cell.unitStatPanel = &AddChild(root, "UnitStat", {0, -50});
    cell.atkText = &AddSmallLabel(*cell.unitStatPanel, "Atk", {-55, 0});
    cell.hpText = &AddSmallLabel(*cell.unitStatPanel, "HP", {55, 0});
    cell.magicStatPanel = &AddChild(root, "MagicStat", {0, -50});
    cell.starBG = &AddSprite(root, "StarBG", "star_off_0", {120, 14}, {0, -80});
    // Background and stars both start at x -60: 120 wide centred on 0, and 80 wide centred on -20.
    // Resizing one without moving its centre breaks that shared left edge.
    cell.starIcon = &AddSprite(root, "Star", "star_on_0", {80, 14}, {-20, -80});
    cell.mTimerPanel = &AddChild(root, "Timer", {0, 30});
    cell.mTimerIcon = &AddSprite(*cell.mTimerPanel, "Fill", "progress_bar", {140, 10}, {0, -50});
    cell.mTimerLabel = &AddSmallLabel(*cell.mTimerPanel, "Count", {0, 0});
    cell.mHourText = &AddChild(*cell.mTimerPanel, "Hours");
    cell.mUnderHourText = &AddChild(*cell.mTimerPanel, "UnderHour");
    const Vector2 buttonSize{84, 52};
    // Add and remove take the very same spot, so with both active they would lie on top of each
    // other. The info button keeps the other half, with a gap of 4 between.
    cell.addBtn = &AddSmallButton(root, "Add", "+", {-44, -116}, buttonSize, [&cell] {
                       cell.OnClickAdd();
                   }).GetGameObject();
    cell.removeBtn = &AddSmallButton(root, "Remove", "-", {-44, -116}, buttonSize, [&cell] {
                          cell.OnClickRemoveBtn();
                      }).GetGameObject();
    cell.infoBtn = &AddSmallButton(root, "Info", "i", {44, -116}, buttonSize, [&cell] {
                        cell.OnClickInfoBtn();
                    }).GetGameObject();
}

// The grade bar, the cost, the name (a tap selects), attack and HP, and the remove button.
void BuildEditRow(GameObject& root) {
    root.AddComponent<engine::ui::Widget>().SetSize(kEditRowSize);
    auto& row = root.AddComponent<UIScrollItemEditDeck>();
    row.gradeBG = &AddSprite(root, "GradeBG", "badge", {16, 80}, {-210, 0});
    row.manaCostText = &AddSmallLabel(root, "Cost", {-178, 0});
    engine::ui::Button& select =
        AddSmallButton(root, "Select", {}, {-30, 0}, {250, 80}, [&row] { row.OnClickSelectBtn(); });
    // AddSmallButton returns the button alone, so its label is looked up among the children; the
    // card's name becomes the caption of the select button.
    row.cardNameText = select.GetGameObject().GetComponentInChildren<engine::ui::Label>();
    row.statPanel = &AddChild(root, "Stat", {128, 0});
    row.atkText = &AddSmallLabel(*row.statPanel, "Atk", {-22, 0});
    row.hpText = &AddSmallLabel(*row.statPanel, "HP", {22, 0});
    AddSmallButton(root, "Remove", "-", {192, 0}, {52, 72}, [&row] { row.OnClickRemoveBtn(); });
}

// The owned-card grid with its tab row, cost arrows and grade popup.
UICardDeck_Card_List& AddCardGrid(GameObject& parent, CardListType page, Vector2 position, Vector2 size) {
    GameObject& object = AddChild(parent, "CardList", position);
    auto& grid = object.AddComponent<UICardDeck_Card_List>();
    grid.mCardListType = page;
    grid.mCardListView = &ListViewTemplate::AddListView(object, "Cards", size, kCellTemplate);
    // Everything above the list is placed from its height. The deck window's grid of 520 by 1400
    // gives 740 for the cost and grade controls and 830 for the tabs.
    const float top = size.y / 2 + 40;
    auto& tabs = AddChild(object, "Tabs", {0, top + 90}).AddComponent<UICardDeck_Tab_UI>();
    const int32_t tabCaptions[] = {CardShopTexts::kAll, CardShopTexts::kUnits, CardShopTexts::kMagic};
    for (int i = 0; i < 3; ++i) {
        // Pushed in index order, so lTabBtnList[i], tabCaptions[i] and OnClickTab(i) speak of the
        // same tab. At width 520 the tabs centre on -180, -20 and 140.
        tabs.lTabBtnList.push_back(AddOnOffButton(tabs.GetGameObject(), "Tab" + std::to_string(i),
                                                  GameTableManager::GetText(tabCaptions[i]),
                                                  {-size.x / 2 + 80 + static_cast<float>(i) * 160, 0},
                                                  {150, 80}, [&tabs, i] { tabs.OnClickTab(i); }));
    }
    grid.TabUI = &tabs;
    auto& cost = AddChild(object, "Cost", {-size.x / 2 + 110, top}).AddComponent<UICardDeck_Filter_Cost>();
    OnClick(AddButton(cost.GetGameObject(), "<", nullptr, {-80, 0}, {64, 80}),
            [&cost] { cost.OnClickPrevious(); });
    cost.CostText = &AddLabel(cost.GetGameObject(), "CostText");
    OnClick(AddButton(cost.GetGameObject(), ">", nullptr, {80, 0}, {64, 80}),
            [&cost] { cost.OnClickNext(); });
    grid.FilterCostUI = &cost;
    engine::ui::Label* gradeCaption = nullptr;
    OnClick(AddButton(object, "Grade", &gradeCaption, {size.x / 2 - 50, top}, {100, 80}),
            [&grid] { grid.OnClickGrade(); });
    auto& grade = AddChild(object, "GradeFilter").AddComponent<UICardDeck_Filter_Grade>();
    grade.selectGradeText = gradeCaption;
    GameObject& popup = AddChild(object, "GradePopup", {0, 0});
    // AddGridPanels later fetches this Panel from the popup, so it must be added here.
    popup.AddComponent<engine::ui::Panel>().SetUseSortingOrder(true);  // over the cells' art
    AddSprite(popup, "BG", "dialog", {size.x, 300});
    for (int i = 0; i < kGrades; ++i) {
        // Seven buttons span six gaps, hence the 6, which has to stay kGrades - 1. At width 520
        // the step is 420 / 6 = 70, running from -210 to 210.
        grade.lGradeBtnList.push_back(
            AddOnOffButton(popup, "Grade" + std::to_string(i), std::to_string(i),
                           {-size.x / 2 + 50 + static_cast<float>(i) * (size.x - 100) / 6, 40}, {72, 80},
                           [&grade, i] { grade.OnClickGrade(i); }));
    }
    AddTextButton(popup, "Reset", CardShopTexts::kReset, {-100, -80}, [&grid] { grid.OnClickFilterReset(); },
                  {180, 80});
    AddTextButton(popup, "Close", CardShopTexts::kClose, {100, -80}, [&grid] { grid.OnClickClose(); },
                  {180, 80});
    popup.SetActive(false);
    grade.mPopup = &popup;
    grid.FilterGradeUI = &grade;
    return grid;
}

// The lists' clipped panels, then the grade popup's, numbered after the window's main panel in that order.
void AddGridPanels(UIBaseWindow& window, std::vector<UIListView*> lists, UICardDeck_Card_List& grid) {
    // The list arrives by value, so appending does not touch the caller's. For the deck window the
    // order becomes edit list, card list, popup; for the upgrade window card list, popup.
    lists.push_back(grid.mCardListView.Get());
    std::vector<engine::ui::Panel*> panels;
    for (UIListView* list : lists)
        panels.push_back(list->GetGameObject().GetComponent<engine::ui::Panel>());
    panels.push_back(grid.FilterGradeUI->mPopup->GetComponent<engine::ui::Panel>());
    window.SetPanels(window.GetPanel(), std::move(panels));
}

// Makes the slot for deck key index + 1 and appends it to the list. Entry i of lSaveDeckList holds
// key i + 1 as long as the calls go in order from 0. The slot component lives on the button's own
// object.
void BuildDeckSlot(GameObject& row, UICardDeck_SaveDeck_List& list, int index) {
    const Vector2 size{160, 200};
    engine::ui::Button& button = AddButton(row, "Slot" + std::to_string(index + 1), nullptr,
                                           {-450 + static_cast<float>(index) * 180, 0}, size);
    GameObject& object = button.GetGameObject();
    auto& slot = object.AddComponent<UICardDeck_SaveDeck_Item>();
    slot.SetDeckKey(index + 1);
    // Run before DeckName and Count are added, while the button's own label is the one the search
    // finds; later it could clear one of those.
    object.GetComponentInChildren<engine::ui::Label>()->SetText({});
    slot.frame = &AddSprite(object, "Frame", "slot_deck_1", size - Vector2{10, 10});
    slot.glowleftPanel = &AddSprite(object, "GlowLeft", "slot_deck_light_1", {10, 200}, {-75, 0});
    slot.glowRightPanel = &AddSprite(object, "GlowRight", "slot_deck_light_1", {10, 200}, {75, 0});
    slot.linePanel = &AddSprite(object, "Line", "badge", {140, 4}, {0, -60}).GetGameObject();
    slot.DeckNameText = &AddLabel(object, "DeckName", {}, {0, 40});
    slot.CountText = &AddLabel(object, "Count", {}, {0, -20});
    slot.newPanel = &AddChild(object, "New");
    slot.openGoldText = &AddLabel(*slot.newPanel, "Price", {}, {0, -20});
    AddLabel(*slot.newPanel, "Plus", "+", {0, 40});
    OnClick(button, [&slot] { slot.OnClickDeck(); });
    AddTextButton(object, "Rename", CardShopTexts::kRename, {0, -90},
                  [&slot] { slot.OnClickChangeDeckName(); }, {120, 40});
    slot.EnableEmptyDeck();
    list.lSaveDeckList.push_back(&slot);
}

void BuildDeck(GameObject& root) {
    // The builders whose windows show cards call this before anything else; the rename popup shows
    // none and goes without.
    CardViewTemplates::Ensure();
    // This window and the upgrade window use Middle, while the rename popup and the upgrade result
    // use Top, which lets those two lie over them.
    auto& window = AddWindow<UIWindowDeck>(root, SortingLayerType::Middle);
    AddFrame(root, {}, [&window] { window.OnClickClose(); }, {1080, 1920});
    auto& slots = AddChild(root, "SaveDeckList", {0, 720}).AddComponent<UICardDeck_SaveDeck_List>();
    for (int i = 0; i < kDeckSlots; ++i)
        BuildDeckSlot(slots.GetGameObject(), slots, i);
    window.SaveDeckListUI = &slots;

    // The pane and the card grid stand side by side: the edit list covers x -510 to -50, the grid
    // -10 to 510.
    GameObject& pane = AddChild(root, "EditDeck", {-280, -120});
    auto& edit = pane.AddComponent<UIScrollEditDeckList>();
    edit.mEditSlotListView = &ListViewTemplate::AddListView(pane, "EditList", {460, 1000}, kEditRowTemplate);
    edit.mEditUnitCardCountText = &AddLabel(pane, "UnitCount", {}, {-110, 560});
    edit.mEditMagicCardCountText = &AddLabel(pane, "MagicCount", {}, {110, 560});
    AddTextButton(pane, "Save", CardShopTexts::kSave, {-120, -580}, [&window] { window.OnClickSave(); },
                  {200, 80});
    AddTextButton(pane, "Cancel", CardShopTexts::kCancel, {120, -580},
                  [&window] { window.EditDeckListClose(); }, {200, 80});
    AddTextButton(pane, "Rename", CardShopTexts::kRename, {0, 640},
                  [&window] { window.OnClickChangeDeckName(); }, {200, 60});
    pane.SetActive(false);
    window.ScrollEditDeckListUI = &edit;

    // The tab row's upper edge lands at -260 + 830 + 40 = 610, below the slot buttons, which end
    // at 720 - 100 = 620. A taller list pushes the tabs into them.
    window.MyCardListUI = &AddCardGrid(root, CardListType::MyCardList_Page, {250, -260}, {520, 1400});
    // The spinner is the button's face.
    engine::ui::Label* refreshCaption = nullptr;
    engine::ui::Button& refresh = AddButton(root, "Refresh", &refreshCaption, {300, 860}, kSmallButton);
    refreshCaption->SetText({});
    OnClick(refresh, [&window] { window.OnClickRefresh(); });
    window.refreshIcon = &AddSprite(refresh.GetGameObject(), "Icon", "spinner", {48, 48});
    AddGridPanels(window, {edit.mEditSlotListView.Get()}, *window.MyCardListUI);
}

void BuildRenamePopup(GameObject& root) {
    auto& window = AddWindow<UIWindowChangeDeckNamePopup>(root, SortingLayerType::Top);
    AddFrame(root, {}, [&window] { window.OnClickClose(); }, {900, 600});
    auto& input = AddTextInput(root, "Input", {}, engine::ui::TextInput::InputType::Standard, {0, 60});
    // Typing, the submit key and the Confirm button reach three different window methods, so a
    // rule for finished names has to hold in both OnKeySubmitDeckName and OnConfirm.
    input.GetOnChange().push_back([&window] { window.OnChangeDeckName(); });
    input.GetOnSubmit().push_back([&window] { window.OnKeySubmitDeckName(); });
    window.mInput = &input;
    window.InputBG_fixed = &AddSprite(root, "Changed", "badge", {24, 24}, {380, 60}).GetGameObject();
    AddTextButton(root, "Confirm", CardShopTexts::kConfirm, {0, -160}, [&window] { window.OnConfirm(); });
}

// The switch for retrying a failed upgrade by itself: a check box with its caption.
void AddRetrySwitch(GameObject& root, UIWindowUpgradeCard& window) {
    // Between the upgrade buttons and the grid's tab row.
    GameObject& retry = AddChild(root, "AutoRetry", {0, -78});
    // The collider covers box and caption, so a tap on the text counts too. It spans y -104 to
    // -52, while the grid's tab row below begins at -110.
    retry.AddComponent<engine::BoxCollider2D>().SetSize({480, 52});
    AddSprite(retry, "Box", "input", {44, 44}, {-200, 0});
    auto& check = AddSprite(retry, "Check", "check", {30, 30}, {-200, 0});
    // Check and box share one centre, so the check gets an explicit depth to draw over the box.
    check.SetDepth(4);
    AddLabel(retry, "Label", GameTableManager::GetText(CardShopTexts::kAutoRetry), {30, 0});
    auto& toggle = retry.AddComponent<engine::ui::Toggle>();
    toggle.SetActiveSprite(&check);
    window.mUIRetryToggle = &toggle;
}

void BuildUpgrade(GameObject& root) {
    CardViewTemplates::Ensure();
    auto& window = AddWindow<UIWindowUpgradeCard>(root, SortingLayerType::Middle);
    AddFrame(root, {}, [&window] { window.OnClickClose(); }, {1080, 1920});
    GameObject& target = AddChild(root, "Target", {0, 560});
    window.mUpgradeCardTargetGlow = &AddSprite(target, "Glow", "badge", {220, 300}).GetGameObject();
    window.mUpgradeCardTargetHolder = &CardShopTemplateParts::AddCardHolder(target, {}, kTargetCardScale);
    // Slot keys start at 1: i = 0 gives key 1 at x -300, i = 1 gives key 2 at 0. The step of 300
    // holds three slots inside the 1080 wide frame; a fourth would centre at 600, past the edge at
    // 540.
    for (int i = 0; i < UpgradeCardSelectResourceData::kMaxResourceCount; ++i) {
        // No filled button face: the slot's card view draws in the same band.
        const Vector2 size{220, 240};
        GameObject& object =
            AddChild(root, "Resource" + std::to_string(i + 1), {-300 + static_cast<float>(i) * 300, 240});
        // The slot is not made by AddButton, so the collider that a click needs is added by hand,
        // matched to the frame's size. The Button component goes on the same object further down.
        object.AddComponent<engine::BoxCollider2D>().SetSize(size);
        AddSprite(object, "Frame", "frame", size).SetFillCenter(false);
        auto& slot = object.AddComponent<UIUpgradeCard_ResouceItem>();
        slot.mSlotKey = i + 1;
        slot.glowObject = &AddSprite(object, "Glow", "badge", {200, 8}, {0, -110}).GetGameObject();
        slot.cardHolder = &CardShopTemplateParts::AddCardHolder(object, {}, kResourceCardScale);
        OnClick(object.AddComponent<engine::ui::Button>(), [&slot] { slot.OnClickRemove(); });
        window.mResourceCardIconList.push_back(&slot);
    }
    GameObject& fee = AddChild(root, "Fee", {0, 100});
    window.mFeeText = &AddLabel(fee, "Gold", {}, {-200, 0});
    window.mUSDText = &AddLabel(fee, "USD", {}, {0, 0});
    window.mRateText = &AddLabel(fee, "Rate", {}, {220, 0});
    window.mFeePanel = &fee;
    GameObject& buttons = AddChild(root, "UpgradeButtons", {0, 20});
    engine::ui::Button& upgrade = AddTextButton(buttons, "Upgrade", CardShopTexts::kUpgrade, {-180, 0},
                                                [&window] { window.OnClickUpgrade(); });
    window.mUpgradeBtnOn =
        &AddSprite(upgrade.GetGameObject(), "On", "badge", {300, 8}, {0, -40}).GetGameObject();
    window.mUpgradeBtnOff = &AddChild(upgrade.GetGameObject(), "Off");
    engine::ui::Button& reset = AddTextButton(buttons, "Reset", CardShopTexts::kReset, {180, 0},
                                              [&window] { window.OnClickReset(); });
    window.mResetBtnOn = &AddSprite(reset.GetGameObject(), "On", "badge", {300, 8}, {0, -40}).GetGameObject();
    window.mResetBtnOff = &AddChild(reset.GetGameObject(), "Off");
    window.mUpgradeBtnPanel = &buttons;
    AddRetrySwitch(root, window);
    // Shares y 20 with UpgradeButtons, so the two panels overlap if both are active; this one
    // starts inactive.
    GameObject& cancel = AddChild(root, "RetryCancel", {0, 20});
    AddTextButton(cancel, "StopRetry", CardShopTexts::kStopRetry, {},
                  [&window] { window.OnClickCancelReTry(); });
    cancel.SetActive(false);
    window.mUpgradeRetryCancelBtnPanel = &cancel;
    window.MyCardListUI = &AddCardGrid(root, CardListType::CardGradeUp_Page, {0, -620}, {900, 680});
    // Both effects fill the same 600 square from y 100 to 700, over the target card, and start
    // hidden so that neither covers it when the window opens.
    window.mVFXSucess = &AddSprite(root, "Success", "badge", {600, 600}, {0, 400}).GetGameObject();
    window.mVFXFail = &AddSprite(root, "Fail", "black", {600, 600}, {0, 400}).GetGameObject();
    window.mVFXSucess->SetActive(false);
    window.mVFXFail->SetActive(false);
    // A full-window collider with no art: while active it can catch taps meant for the controls
    // without changing the picture. It starts inactive so that the controls can be used at once.
    GameObject& mask = AddChild(root, "Mask");
    mask.AddComponent<engine::BoxCollider2D>().SetSize({1080, 1920});
    mask.SetActive(false);
    window.mUpgradeAniMaskPanel = &mask;
    AddGridPanels(window, {}, *window.MyCardListUI);
}

// A card's detail drawn at the window's scale, over its frame.
UICardDetailInfo* AddDetailPanel(GameObject& root, std::string name, Vector2 position) {
    return &CardShopTemplateParts::AddCardDetail(AddChild(root, std::move(name), position), {},
                                                 kResultCardScale);
}

void BuildUpgradeResult(GameObject& root) {
    CardViewTemplates::Ensure();
    auto& window = AddWindow<UIWindowUpgradeCardResult>(root, SortingLayerType::Top);
    AddFrame(root, {}, [&window] { window.OnClickClose(); }, {1000, 1200});
    window.mBeforeUI = AddDetailPanel(root, "Before", {0, 260});
    window.mAfterUI = AddDetailPanel(root, "After", {0, -160});
    // Rise and drop of a stat share one point, so the window has to leave at most one of the two
    // visible: attack at x -200, HP at 200.
    window.increaseAtkText = &AddLabel(root, "AtkUp", {}, {-200, -360});
    window.decreaseAtkText = &AddLabel(root, "AtkDown", {}, {-200, -360});
    window.increaseHPText = &AddLabel(root, "HPUp", {}, {200, -360});
    window.decreaseHPText = &AddLabel(root, "HPDown", {}, {200, -360});
    // Halfway between the two details: (260 - 160) / 2 = 50.
    window.lightPanel = &AddSprite(root, "Light", "badge", {800, 8}, {0, 50}).GetGameObject();
    // Index and grade agree, so lStarLightListPanel[3] is the star of grade 3, at x -270 + 3 * 90
    // = 0. The row of seven is centred and ends at 270.
    for (int grade = 0; grade < kGrades; ++grade) {
        window.lStarLightListPanel.push_back(&AddSprite(root, "Star" + std::to_string(grade),
                                                        "star_on_" + std::to_string(grade), {60, 60},
                                                        {-270 + static_cast<float>(grade) * 90, -480})
                                                  .GetGameObject());
    }
}

}  // namespace

// Has to run before the first window or list asks for one of these paths. The two list items are
// registered too, because the grids and the edit list name them by path alone.
void RegisterCardCollectionScreens() {
    using engine::Resources;
    Resources::RegisterTemplate(kCellTemplate, &BuildCell);
    Resources::RegisterTemplate(kEditRowTemplate, &BuildEditRow);
    Resources::RegisterTemplate(UIWindowDeck::kTemplatePath, &BuildDeck);
    Resources::RegisterTemplate(UIWindowChangeDeckNamePopup::kTemplatePath, &BuildRenamePopup);
    Resources::RegisterTemplate(UIWindowUpgradeCard::kTemplatePath, &BuildUpgrade);
    Resources::RegisterTemplate(UIWindowUpgradeCardResult::kTemplatePath, &BuildUpgradeResult);
}
