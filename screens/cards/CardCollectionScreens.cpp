#include "screens/cards/CardScreens.h"

#include <functional>
#include <string>

#include "engine/core/BoxCollider2D.h"
#include "engine/core/Resources.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "screens/cards/UICardDeck_Card_List.h"
#include "screens/cards/UICardDeck_SelectableCardItem.h"
#include "screens/cards/UIScrollItemEditDeck.h"
#include "screens/cards/UIWindowChangeDeckNamePopup.h"
#include "screens/cards/UIWindowDeck.h"
#include "screens/cards/UIWindowUpgradeCard.h"
#include "screens/cards/UIWindowUpgradeCardResult.h"
#include "ui/UIWindowTemplate.h"

namespace {

using namespace UIWindowTemplate;
using engine::GameObject;
using engine::Vector2;

constexpr const char* kCellTemplate = "UI/Cards/UICardDeck_SelectableCardItem";
constexpr const char* kEditRowTemplate = "UI/Cards/UIScrollItemEditDeck";
constexpr Vector2 kCellSize{200, 280};
constexpr Vector2 kEditRowSize{440, 90};
constexpr Vector2 kSmallButton{96, 96};
constexpr int kDeckSlots = 6;
constexpr int kCostButtons = 10;
constexpr int kGrades = 7;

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
    pair.on =
        &AddSprite(button.GetGameObject(), "On", "badge", {size.x, 8}, {0, -size.y / 2 + 4}).GetGameObject();
    pair.off = &AddChild(button.GetGameObject(), "Off");
    return pair;
}

// A recycling list under a clipped panel of that size.
UIListView& AddListView(GameObject& parent, std::string name, Vector2 size, Vector2 position,
                        const std::string& rowTemplate) {
    GameObject& object = AddChild(parent, std::move(name), position);
    auto& panel = object.AddComponent<engine::ui::Panel>();
    panel.SetClipping(engine::ui::Panel::Clipping::Hard);
    panel.SetClipRegion({0, 0}, size);
    auto& scroll = object.AddComponent<engine::ui::ScrollView>();
    scroll.SetMovement(UIListView::Movement::Vertical);
    auto& list = object.AddComponent<UIListView>();
    list.SetScrollView(&scroll);
    list.SetItemTemplate(rowTemplate);
    return list;
}

void BuildCell(GameObject& root) {
    root.AddComponent<engine::ui::Widget>().SetSize(kCellSize);
    auto& cell = root.AddComponent<UICardDeck_SelectableCardItem>();
    AddSprite(root, "Frame", "card_cell", kCellSize - Vector2{8, 8});
    cell.cardItem2DHolder = &AddChild(root, "Thumbnail", {0, 20});
    cell.manaCostText = &AddLabel(root, "Cost", {}, {-70, 110});
    cell.unitStatPanel = &AddChild(root, "UnitStat", {0, -80});
    cell.atkText = &AddLabel(*cell.unitStatPanel, "Atk", {}, {-60, 0});
    cell.hpText = &AddLabel(*cell.unitStatPanel, "HP", {}, {60, 0});
    cell.magicStatPanel = &AddChild(root, "MagicStat", {0, -80});
    cell.starBG = &AddSprite(root, "StarBG", "star_off_0", {120, 20}, {0, -115});
    cell.starIcon = &AddSprite(root, "Star", "star_on_0", {120, 20}, {0, -115});
    cell.deckIcon = &AddSprite(root, "InDeck", "badge", {28, 28}, {70, 110}).GetGameObject();
    cell.mNFT = &AddSprite(root, "NFT", "badge", {28, 28}, {70, 76}).GetGameObject();
    engine::ui::Button& lock = AddButton(root, "Lock", nullptr, {-70, 70}, {48, 48});
    cell.mLockIcon = &AddSprite(lock.GetGameObject(), "Icon", "badge", {32, 32});
    OnClick(lock, [&cell] { cell.OnClickLock(); });
    cell.mTimerPanel = &AddChild(root, "Timer", {0, 40});
    cell.mTimerIcon = &AddSprite(*cell.mTimerPanel, "Fill", "progress_bar", {160, 12}, {0, -30});
    cell.mTimerLabel = &AddLabel(*cell.mTimerPanel, "Count");
    cell.mHourText = &AddChild(*cell.mTimerPanel, "Hours");
    cell.mUnderHourText = &AddChild(*cell.mTimerPanel, "UnderHour");
    engine::ui::Button& add = AddButton(root, "Add", nullptr, {-50, -40}, kSmallButton);
    add.GetGameObject().GetComponentInChildren<engine::ui::Label>()->SetText("+");
    OnClick(add, [&cell] { cell.OnClickAdd(); });
    cell.addBtn = &add.GetGameObject();
    engine::ui::Button& remove = AddButton(root, "Remove", nullptr, {-50, -40}, kSmallButton);
    remove.GetGameObject().GetComponentInChildren<engine::ui::Label>()->SetText("-");
    OnClick(remove, [&cell] { cell.OnClickRemoveBtn(); });
    cell.removeBtn = &remove.GetGameObject();
    engine::ui::Button& info = AddButton(root, "Info", nullptr, {50, -40}, kSmallButton);
    info.GetGameObject().GetComponentInChildren<engine::ui::Label>()->SetText("i");
    OnClick(info, [&cell] { cell.OnClickInfoBtn(); });
    cell.infoBtn = &info.GetGameObject();
}

void BuildEditRow(GameObject& root) {
    root.AddComponent<engine::ui::Widget>().SetSize(kEditRowSize);
    auto& row = root.AddComponent<UIScrollItemEditDeck>();
    row.gradeBG = &AddSprite(root, "GradeBG", "button", kEditRowSize - Vector2{4, 4});
    engine::ui::Button& select = AddButton(root, "Select", nullptr, {-40, 0}, {340, 80});
    OnClick(select, [&row] { row.OnClickSelectBtn(); });
    row.cardNameText = select.GetGameObject().GetComponentInChildren<engine::ui::Label>();
    row.manaCostText = &AddLabel(root, "Cost", {}, {-190, 0});
    row.statPanel = &AddChild(root, "Stat", {120, 0});
    row.atkText = &AddLabel(*row.statPanel, "Atk", {}, {-30, 0});
    row.hpText = &AddLabel(*row.statPanel, "HP", {}, {30, 0});
    engine::ui::Button& remove = AddButton(root, "Remove", nullptr, {180, 0}, {72, 72});
    remove.GetGameObject().GetComponentInChildren<engine::ui::Label>()->SetText("-");
    OnClick(remove, [&row] { row.OnClickRemoveBtn(); });
}

// The owned-card grid with its tab row, cost arrows and grade popup.
UICardDeck_Card_List& AddCardGrid(GameObject& parent, CardListType page, Vector2 position, Vector2 size) {
    GameObject& object = AddChild(parent, "CardList", position);
    auto& grid = object.AddComponent<UICardDeck_Card_List>();
    grid.mCardListType = page;
    grid.mCardListView = &AddListView(object, "Cards", size, {0, -60}, kCellTemplate);
    const float top = size.y / 2 + 20;
    auto& tabs = AddChild(object, "Tabs", {0, top}).AddComponent<UICardDeck_Tab_UI>();
    const char* tabCaptions[] = {"*", "U", "M"};
    for (int i = 0; i < 3; ++i) {
        tabs.lTabBtnList.push_back(AddOnOffButton(tabs.GetGameObject(), "Tab" + std::to_string(i),
                                                  tabCaptions[i],
                                                  {-size.x / 2 + 60 + static_cast<float>(i) * 110, 0},
                                                  {100, 80}, [&tabs, i] { tabs.OnClickTab(i); }));
    }
    grid.TabUI = &tabs;
    auto& cost = AddChild(object, "Cost", {120, top}).AddComponent<UICardDeck_Filter_Cost>();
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
    AddSprite(popup, "BG", "dialog", {size.x, 300});
    for (int i = 0; i < kGrades; ++i) {
        grade.lGradeBtnList.push_back(
            AddOnOffButton(popup, "Grade" + std::to_string(i), std::to_string(i),
                           {-size.x / 2 + 50 + static_cast<float>(i) * (size.x - 100) / 6, 40}, {72, 80},
                           [&grade, i] { grade.OnClickGrade(i); }));
    }
    OnClick(AddButton(popup, "Reset", nullptr, {-100, -80}, {180, 80}),
            [&grid] { grid.OnClickFilterReset(); });
    OnClick(AddButton(popup, "Close", nullptr, {100, -80}, {180, 80}), [&grid] { grid.OnClickClose(); });
    popup.SetActive(false);
    grade.mPopup = &popup;
    grid.FilterGradeUI = &grade;
    return grid;
}

void BuildDeckSlot(GameObject& row, UICardDeck_SaveDeck_List& list, int index) {
    const Vector2 size{160, 220};
    engine::ui::Button& button = AddButton(row, "Slot" + std::to_string(index + 1), nullptr,
                                           {-450 + static_cast<float>(index) * 180, 0}, size);
    GameObject& object = button.GetGameObject();
    auto& slot = object.AddComponent<UICardDeck_SaveDeck_Item>();
    slot.SetDeckKey(index + 1);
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
    OnClick(AddButton(object, "Rename", nullptr, {0, -90}, {120, 40}),
            [&slot] { slot.OnClickChangeDeckName(); });
    slot.EnableEmptyDeck();
    list.lSaveDeckList.push_back(&slot);
}

void BuildDeck(GameObject& root) {
    auto& window = AddWindow<UIWindowDeck>(root, SortingLayerType::Middle);
    AddFrame(root, {}, [&window] { window.OnClickClose(); }, {1080, 1920});
    auto& slots = AddChild(root, "SaveDeckList", {0, 700}).AddComponent<UICardDeck_SaveDeck_List>();
    for (int i = 0; i < kDeckSlots; ++i)
        BuildDeckSlot(slots.GetGameObject(), slots, i);
    window.SaveDeckListUI = &slots;

    GameObject& pane = AddChild(root, "EditDeck", {-280, -120});
    auto& edit = pane.AddComponent<UIScrollEditDeckList>();
    edit.mEditSlotListView = &AddListView(pane, "EditList", {460, 1000}, {0, 0}, kEditRowTemplate);
    edit.mEditUnitCardCountText = &AddLabel(pane, "UnitCount", {}, {-110, 560});
    edit.mEditMagicCardCountText = &AddLabel(pane, "MagicCount", {}, {110, 560});
    OnClick(AddButton(pane, "Save", nullptr, {-120, -580}, {200, 80}), [&window] { window.OnClickSave(); });
    OnClick(AddButton(pane, "Cancel", nullptr, {120, -580}, {200, 80}),
            [&window] { window.EditDeckListClose(); });
    OnClick(AddButton(pane, "Rename", nullptr, {0, 640}, {200, 60}),
            [&window] { window.OnClickChangeDeckName(); });
    pane.SetActive(false);
    window.ScrollEditDeckListUI = &edit;

    window.MyCardListUI = &AddCardGrid(root, CardListType::MyCardList_Page, {250, -120}, {520, 1000});
    engine::ui::Button& refresh = AddButton(root, "Refresh", nullptr, {420, 860}, kSmallButton);
    OnClick(refresh, [&window] { window.OnClickRefresh(); });
    window.refreshIcon = &AddSprite(refresh.GetGameObject(), "Icon", "spinner", {48, 48});
}

void BuildRenamePopup(GameObject& root) {
    auto& window = AddWindow<UIWindowChangeDeckNamePopup>(root, SortingLayerType::Top);
    AddFrame(root, {}, [&window] { window.OnClickClose(); }, {900, 600});
    auto& input = AddTextInput(root, "Input", {}, engine::ui::TextInput::InputType::Standard, {0, 60});
    input.GetOnChange().push_back([&window] { window.OnChangeDeckName(); });
    input.GetOnSubmit().push_back([&window] { window.OnKeySubmitDeckName(); });
    window.mInput = &input;
    window.InputBG_fixed = &AddSprite(root, "Changed", "badge", {24, 24}, {380, 60}).GetGameObject();
    OnClick(AddButton(root, "Confirm", nullptr, {0, -160}), [&window] { window.OnConfirm(); });
}

void BuildUpgrade(GameObject& root) {
    auto& window = AddWindow<UIWindowUpgradeCard>(root, SortingLayerType::Middle);
    AddFrame(root, {}, [&window] { window.OnClickClose(); }, {1080, 1920});
    GameObject& target = AddChild(root, "Target", {0, 560});
    window.mUpgradeCardTargetGlow = &AddSprite(target, "Glow", "badge", {220, 300}).GetGameObject();
    window.mUpgradeCardTargetDataUI = nullptr;
    for (int i = 0; i < UpgradeCardSelectResourceData::kMaxResourceCount; ++i) {
        engine::ui::Button& button = AddButton(root, "Resource" + std::to_string(i + 1), nullptr,
                                               {-300 + static_cast<float>(i) * 300, 220}, {220, 200});
        auto& slot = button.GetGameObject().AddComponent<UIUpgradeCard_ResouceItem>();
        slot.mSlotKey = i + 1;
        slot.glowObject =
            &AddSprite(button.GetGameObject(), "Glow", "badge", {200, 8}, {0, -90}).GetGameObject();
        OnClick(button, [&slot] { slot.OnClickRemove(); });
        window.mResourceCardIconList.push_back(&slot);
    }
    GameObject& fee = AddChild(root, "Fee", {0, 80});
    window.mFeeText = &AddLabel(fee, "Gold", {}, {-200, 0});
    window.mUSDText = &AddLabel(fee, "USD", {}, {0, 0});
    window.mRateText = &AddLabel(fee, "Rate", {}, {220, 0});
    window.mFeePanel = &fee;
    GameObject& buttons = AddChild(root, "UpgradeButtons", {0, -20});
    engine::ui::Button& upgrade = AddButton(buttons, "Upgrade", nullptr, {-180, 0});
    OnClick(upgrade, [&window] { window.OnClickUpgrade(); });
    window.mUpgradeBtnOn =
        &AddSprite(upgrade.GetGameObject(), "On", "badge", {300, 8}, {0, -40}).GetGameObject();
    window.mUpgradeBtnOff = &AddChild(upgrade.GetGameObject(), "Off");
    engine::ui::Button& reset = AddButton(buttons, "Reset", nullptr, {180, 0});
    OnClick(reset, [&window] { window.OnClickReset(); });
    window.mResetBtnOn = &AddSprite(reset.GetGameObject(), "On", "badge", {300, 8}, {0, -40}).GetGameObject();
    window.mResetBtnOff = &AddChild(reset.GetGameObject(), "Off");
    window.mUpgradeBtnPanel = &buttons;
    GameObject& cancel = AddChild(root, "RetryCancel", {0, -20});
    OnClick(AddButton(cancel, "StopRetry", nullptr), [&window] { window.OnClickCancelReTry(); });
    cancel.SetActive(false);
    window.mUpgradeRetryCancelBtnPanel = &cancel;
    window.MyCardListUI = &AddCardGrid(root, CardListType::CardGradeUp_Page, {0, -520}, {900, 600});
    window.mVFXSucess = &AddSprite(root, "Success", "badge", {600, 600}, {0, 400}).GetGameObject();
    window.mVFXFail = &AddSprite(root, "Fail", "black", {600, 600}, {0, 400}).GetGameObject();
    window.mVFXSucess->SetActive(false);
    window.mVFXFail->SetActive(false);
    GameObject& mask = AddChild(root, "Mask");
    mask.AddComponent<engine::BoxCollider2D>().SetSize({1080, 1920});
    mask.SetActive(false);
    window.mUpgradeAniMaskPanel = &mask;
}

void BuildUpgradeResult(GameObject& root) {
    auto& window = AddWindow<UIWindowUpgradeCardResult>(root, SortingLayerType::Top);
    AddFrame(root, {}, [&window] { window.OnClickClose(); }, {1000, 1200});
    window.increaseAtkText = &AddLabel(root, "AtkUp", {}, {-200, -300});
    window.decreaseAtkText = &AddLabel(root, "AtkDown", {}, {-200, -300});
    window.increaseHPText = &AddLabel(root, "HPUp", {}, {200, -300});
    window.decreaseHPText = &AddLabel(root, "HPDown", {}, {200, -300});
    window.lightPanel = &AddSprite(root, "Light", "badge", {800, 8}, {0, 300}).GetGameObject();
    for (int grade = 0; grade < kGrades; ++grade) {
        window.lStarLightListPanel.push_back(&AddSprite(root, "Star" + std::to_string(grade),
                                                        "star_on_" + std::to_string(grade), {60, 60},
                                                        {-270 + static_cast<float>(grade) * 90, -420})
                                                  .GetGameObject());
    }
}

}  // namespace

void RegisterCardCollectionScreens() {
    using engine::Resources;
    Resources::RegisterTemplate(kCellTemplate, &BuildCell);
    Resources::RegisterTemplate(kEditRowTemplate, &BuildEditRow);
    Resources::RegisterTemplate(UIWindowDeck::kTemplatePath, &BuildDeck);
    Resources::RegisterTemplate(UIWindowChangeDeckNamePopup::kTemplatePath, &BuildRenamePopup);
    Resources::RegisterTemplate(UIWindowUpgradeCard::kTemplatePath, &BuildUpgrade);
    Resources::RegisterTemplate(UIWindowUpgradeCardResult::kTemplatePath, &BuildUpgradeResult);
}
