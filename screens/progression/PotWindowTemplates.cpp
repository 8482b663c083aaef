/*
 * Builds the reward pot window, its four tab pages, three kinds of list row and the detail popup,
 * and registers the window, rows and popup under their template paths. The pages have no path of
 * their own: the window's builder creates them as children and hands each to its page builder.
 * Builders store the widgets they make in the components' fields and route presses back to the
 * component, or to the window for the tips. Tabs, captions and pages are matched by position
 * alone, so their orders must change together.
 */
#include "screens/progression/PotWindowTemplates.h"

#include <string>

#include "engine/core/BoxCollider2D.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "screens/progression/ProgressionTemplateParts.h"
#include "screens/progression/UIPot_TierRewardGraph_Item.h"
#include "screens/progression/UIScrollItemMyRewardHistory.h"
#include "screens/progression/UIScrollItemTierPowerInfo.h"
#include "screens/progression/UIScrollItemWorldRewardHistory.h"
#include "screens/progression/UIWindowPot.h"
#include "screens/progression/UIWindowPotRewardDetailPopup.h"
#include "screens/progression/UIWindowPot_MyHistory.h"
#include "screens/progression/UIWindowPot_RankPower.h"
#include "screens/progression/UIWindowPot_Reward.h"
#include "screens/progression/UIWindowPot_WorldHistory.h"
#include "tables/GameTableManager.h"
#include "ui/UIWindowTemplate.h"

namespace {

using namespace UIWindowTemplate;

constexpr std::int32_t kPotTitleText = 1002023;
// Entry i is the caption of the tab whose page is built by kPages[i] in BuildPotWindow. Reordering
// one without the other puts a caption over the wrong page.
constexpr std::int32_t kTabTexts[UIWindowPot::kTabCount] = {1029001, 1029002, 1029003, 1029004};
constexpr std::int32_t kDetailTitleText = 1029020;
constexpr std::int32_t kWorldPowerText = 1029005;
constexpr std::int32_t kMyPowerText = 1029008;
constexpr std::int32_t kRewardText = 1029021;
constexpr std::int32_t kEmptyText = 1020029;

constexpr engine::Vector2 kRowSize{900, 96};
// 20 wider than kRowSize, so a row has 10 free on either side.
constexpr engine::Vector2 kListSize{920, 1000};
constexpr int kGraphBars = 5;
constexpr engine::Vector2 kGraphBarSize{120, 400};
constexpr engine::Color kSelectColor{0.2f, 0.45f, 0.9f, 1};
constexpr engine::Color kFillColor{0.22f, 0.27f, 0.45f, 1};

// Returns the object and not the label, so that the page can switch the whole text on and off.
engine::GameObject& AddEmptyLabel(engine::GameObject& parent, engine::Vector2 position) {
    return AddLabel(parent, "EmptyText", GameTableManager::GetText(kEmptyText), position).GetGameObject();
}

// Covers the full size it is given and is raised to depth 2 to lie over the row's plate. The
// object is returned because the row keeps it as a panel to show or hide.
engine::GameObject& AddSelectMark(engine::GameObject& parent, engine::Vector2 size) {
    auto& mark = AddSprite(parent, "Select", "frame", size);
    mark.SetColor(kSelectColor);
    mark.SetDepth(2);
    return mark.GetGameObject();
}

// The three row builders start with this, so their rows share one size. Give the root its widget
// here and nowhere else, or the row ends up with two.
engine::GameObject& AddRowBackground(engine::GameObject& root) {
    root.AddComponent<engine::ui::Widget>().SetSize(kRowSize);
    AddSprite(root, "BG", "button", kRowSize);
    return root;
}

// The caller supplies the action, which is moved into the button; whatever it captures must live
// as long as the button does.
void AddTip(engine::GameObject& parent, engine::Vector2 position, std::function<void()> onClick) {
    engine::ui::Label* label = nullptr;
    AddButton(parent, "Tip", &label, position, {72, 72}).GetOnClick().push_back(std::move(onClick));
    label->SetText("?");
}

// Builds one bar centred on its own object, so offsets here count from the bar's middle and its
// edges lie at 200 and -200. The item gets its pointers but no values: share, tier and selection
// are filled in later through those fields.
UIPot_TierRewardGraph_Item& AddGraphBar(engine::GameObject& parent, int index, float x) {
    engine::GameObject& object = AddChild(parent, "Bar" + std::to_string(index), {x, 0});
    auto& item = object.AddComponent<UIPot_TierRewardGraph_Item>();
    auto& bar = AddBar(object, "Slider", kGraphBarSize);
    // Takes the first sprite found under the bar as its background, so this relies on the
    // background coming before the fill in what AddBar creates.
    item.sliderBG = bar.GetGameObject().GetComponentInChildren<engine::ui::AtlasSprite>(true);
    // The share fills upwards in the screen's dark blue over the tier-coloured background; the empty bar
    // was laid out across, so the fill takes the bar's width back first.
    if (auto* fill = bar.GetGameObject().GetTransform().Find("Foreground")) {
        // The fill is found by its child name. A bar without that child skips this step and keeps
        // the fill it was created with.
        auto* sprite = fill->GetGameObject().GetComponent<engine::ui::AtlasSprite>();
        sprite->SetColor(kFillColor);
        sprite->SetSize(kGraphBarSize);
        fill->SetLocalPosition({0, 0, 0});
    }
    bar.SetFillDirection(engine::ui::ProgressBar::FillDirection::BottomToTop);
    item.rewardSlider = &bar;
    // The mark frames the player's bar, with the arrow pointing at it.
    engine::GameObject& mark = AddChild(object, "Select");
    // The frame strip is 12 high and centred at 206, so it spans 200 to 212 and rests exactly on
    // the bar's top edge; the base strip mirrors it below.
    AddSprite(mark, "Frame", "button", {kGraphBarSize.x + 24, 12}, {0, kGraphBarSize.y / 2 + 6})
        .SetColor(kSelectColor);
    AddSprite(mark, "Base", "button", {kGraphBarSize.x + 24, 12}, {0, -kGraphBarSize.y / 2 - 6})
        .SetColor(kSelectColor);
    item.selectPanel = &mark;
    // Stacked to stay clear of each other: the strip ends at 212, the arrow spans 214 to 246 and
    // the power text is centred at 280. Below the bar, the tier icon begins at -218, under the
    // base strip's -212.
    item.arrow = &AddSprite(mark, "Arrow", "badge", {32, 32}, {0, kGraphBarSize.y / 2 + 30});
    item.powerText = &AddLabel(object, "Power", {}, {0, kGraphBarSize.y / 2 + 80});
    item.tierIcon = &AddSprite(object, "TierIcon", "badge", {64, 64}, {0, -kGraphBarSize.y / 2 - 50});
    return item;
}

// Takes the window as well as the page because the tips are answered by the window, while the
// figures belong to the page's own component.
void BuildTodayPage(UIWindowPot& window, engine::GameObject& page) {
    auto& today = page.AddComponent<UIWindowPot_Reward>();
    today.worldPowerText = &AddLabel(page, "WorldPower", {}, {-180, 440});
    AddTip(page, {-420, 440}, [&window] { window.OnClickWorldPowerTip(); });
    today.worldCommanderText = &AddLabel(page, "Commanders", {}, {260, 440});
    engine::GameObject& graph = AddChild(page, "Graph", {0, 80});
    for (int i = 0; i < kGraphBars; ++i) {
        // Centres the bars around 0: with five of them, i - 2 times 170 gives -340, -170, 0, 170
        // and 340. The selection strips are 144 wide, so neighbouring ones would still be 26
        // apart. Another bar count recentres itself, but a sixth would reach 497 from the middle,
        // almost the edge of the 1000 wide frame.
        const float x = (static_cast<float>(i) - (kGraphBars - 1) / 2.0f) * 170;
        today.lRewardGraphItemList.emplace_back(&AddGraphBar(graph, i, x));
    }
    today.bestTierIcon = &AddSprite(page, "BestTierIcon", "badge", {96, 96}, {-300, -290});
    today.bestTierText = &AddLabel(page, "BestTier", {}, {-140, -290});
    today.calculationCountText = &AddLabel(page, "Estimated", {}, {250, -290});
    // This panel and NotCompleted below have the same place and size, so the page must show one
    // and hide the other.
    engine::GameObject& completed = AddChild(page, "Completed", {0, -460});
    AddSprite(completed, "BG", "dialog", {900, 180});
    AddLabel(completed, "Caption", GameTableManager::GetText(kMyPowerText), {-300, 0});
    AddTip(completed, {-420, 60}, [&window] { window.OnClickMyRankPowerTip(); });
    today.completedMyPowerText = &AddLabel(completed, "MyPower", {}, {0, 30});
    today.completedSubPowerText = &AddLabel(completed, "SubPower", {}, {0, -40});
    today.completedPanel = &completed;
    engine::GameObject& notCompleted = AddChild(page, "NotCompleted", {0, -460});
    AddSprite(notCompleted, "BG", "dialog", {900, 180});
    today.notcompletedText = &AddLabel(notCompleted, "Text", {}, {0, 0});
    today.notcompletedPanel = &notCompleted;
}

void BuildWorldHistoryPage(UIWindowPot& window, engine::GameObject& page) {
    auto& history = page.AddComponent<UIWindowPot_WorldHistory>();
    engine::ui::Label* label = nullptr;
    engine::ui::Button& prev = AddButton(page, "Prev", &label, {-420, 440}, {80, 80});
    // The same pointer serves both arrows: each AddButton call points it at the new button's
    // caption, so the text has to be set before the next button is added.
    label->SetText("<");
    prev.GetOnClick().push_back([&history] { history.OnClickPrev(); });
    // The arrow's object is kept so that the page can hide the arrow itself, not just its caption.
    history.mPrevArrow = &prev.GetGameObject();
    engine::ui::Button& next = AddButton(page, "Next", &label, {420, 440}, {80, 80});
    label->SetText(">");
    next.GetOnClick().push_back([&history] { history.OnClickNext(); });
    history.mNextArrow = &next.GetGameObject();
    history.mPrevDateText = &AddLabel(page, "PrevDate", {}, {-240, 440});
    history.mCurrentDateText = &AddLabel(page, "Date", {}, {0, 440});
    history.mNextDateText = &AddLabel(page, "NextDate", {}, {240, 440});
    history.mPotAmountText = &AddLabel(page, "PotAmount", {}, {0, 360});
    // The list is 1000 high and centred at -240, so it reaches up to 260 and leaves room for the
    // pot amount at 360 and the date line at 440.
    history.mTierListView = &AddListView(window, page, "TierList", kListSize,
                                         UIScrollItemWorldRewardHistory::kTemplatePath, {0, -240});
    history.mEmptyLable = &AddEmptyLabel(page, {0, -240});
}

void BuildMyHistoryPage(UIWindowPot& window, engine::GameObject& page) {
    auto& history = page.AddComponent<UIWindowPot_MyHistory>();
    // With no date line above it, this list sits higher than the world history's and reaches up to
    // 400. The empty text is centred on the list, so move the two together.
    history.mTierListView = &AddListView(window, page, "RewardList", kListSize,
                                         UIScrollItemMyRewardHistory::kTemplatePath, {0, -100});
    history.mEmptyLable = &AddEmptyLabel(page, {0, -100});
}

void BuildRankPowerPage(UIWindowPot& window, engine::GameObject& page) {
    // This page has no empty text, unlike the two history pages.
    auto& tiers = page.AddComponent<UIWindowPot_RankPower>();
    tiers.mTierListView = &AddListView(window, page, "TierList", kListSize,
                                       UIScrollItemTierPowerInfo::kTemplatePath, {0, -100});
}

void BuildPotWindow(engine::GameObject& root) {
    auto& window = AddWindow<UIWindowPot>(root, SortingLayerType::Middle);
    AddFrame(root, GameTableManager::GetText(kPotTitleText), [&window] { window.OnClickClose(); },
             {1000, 1800});
    std::array<std::string, UIWindowPot::kTabCount> captions;
    for (std::size_t i = 0; i < captions.size(); ++i)
        captions[i] = GameTableManager::GetText(kTabTexts[i]);
    // A press reports the object of the tab that was pressed, and the window's handler is given
    // that object, not an index.
    ProgressionTemplateParts::AddTabs<UIWindowPot::kTabCount>(
        root, window.lTabBtnList, captions, 660, 960,
        [&window](const engine::GameObject* look) { window.onClickTab(look); });
    window.worldPotAmountText = &AddLabel(root, "WorldPot", {}, {-150, 560});
    window.worldPotUSDText = &AddLabel(root, "WorldPotUSD", {}, {220, 560});

    using PageBuilder = void (*)(UIWindowPot&, engine::GameObject&);
    // Must stay in the order of kTabTexts, since both are read with the same index.
    constexpr PageBuilder kPages[UIWindowPot::kTabCount] = {&BuildTodayPage, &BuildWorldHistoryPage,
                                                            &BuildMyHistoryPage, &BuildRankPowerPage};
    // Pages are assigned into existing slots, not appended, so the list must already have its
    // size, and it may not exceed kTabCount, the length of kPages.
    for (std::size_t i = 0; i < window.lTabOpenPageList.size(); ++i) {
        // The pages all lie on the same centre, so only the open tab's page may be active.
        engine::GameObject& page = AddChild(root, "Page" + std::to_string(i));
        kPages[i](window, page);
        window.lTabOpenPageList[i] = &page;
    }
}

void BuildWorldRewardRow(engine::GameObject& root) {
    AddRowBackground(root);
    auto& row = root.AddComponent<UIScrollItemWorldRewardHistory>();
    row.TierIcon = &AddSprite(root, "TierIcon", "badge", {64, 64}, {-390, 0});
    row.TierText = &AddLabel(root, "Tier", {}, {-220, 0});
    row.TierUserCountText = &AddLabel(root, "Users", {}, {80, 0});
    row.TierRewardText = &AddLabel(root, "Reward", {}, {320, 0});
}

void BuildMyRewardRow(engine::GameObject& root) {
    AddRowBackground(root);
    auto& row = root.AddComponent<UIScrollItemMyRewardHistory>();
    // The whole row is the press target, so the button goes on the root itself, and the collider
    // of the row's size gives the press its area.
    root.AddComponent<engine::BoxCollider2D>().SetSize(kRowSize);
    root.AddComponent<engine::ui::Button>().GetOnClick().push_back([&row] { row.OnClickDetailData(); });
    row.dataText = &AddLabel(root, "Date", {}, {-310, 0});
    row.TierIcon = &AddSprite(root, "TierIcon", "badge", {64, 64}, {-140, 0});
    row.myPowerText = &AddLabel(root, "Power", {}, {30, 0});
    row.rewardText = &AddLabel(root, "Reward", {}, {220, 0});
    // The mailbox icon and the deleted icon share one spot at the row's right end. A history entry
    // can show one of them or neither, not both.
    row.remainendIcon = &AddSprite(root, "InMailbox", "badge", {48, 48}, {390, 0}).GetGameObject();
    auto& deleted = AddSprite(root, "Deleted", "black", {48, 48}, {390, 0});
    row.deleteIcon = &deleted.GetGameObject();
}

void BuildTierPowerRow(engine::GameObject& root) {
    AddRowBackground(root);
    auto& row = root.AddComponent<UIScrollItemTierPowerInfo>();
    row.mRankIcon = &AddSprite(root, "TierIcon", "badge", {64, 64}, {-390, 0});
    row.mRankName = &AddLabel(root, "Tier", {}, {-220, 0});
    row.mBPText = &AddLabel(root, "Point", {}, {60, 0});
    row.mRankPowerText = &AddLabel(root, "Power", {}, {300, 0});
    // The mark is as large as the row, so it covers the row from edge to edge when shown.
    row.mSelectPanel = &AddSelectMark(root, kRowSize);
}

void BuildDetailPopup(engine::GameObject& root) {
    auto& popup = AddWindow<UIWindowPotRewardDetailPopup>(root, SortingLayerType::Top);
    AddFrame(root, GameTableManager::GetText(kDetailTitleText), [&popup] { popup.OnClickClose(); },
             {820, 1200});
    popup.mDateText = &AddLabel(root, "Date", {}, {0, 400});
    // One captioned figure of the popup. The value is a pointer to the popup's own field, so the
    // loop can fill that field with the label it creates.
    struct Line {
        std::int32_t caption;
        engine::Ref<engine::ui::Label>* value;
        float y;
    };
    // The gap between 80 and -120 is deliberate spacing: the sub power and its bonus are placed at
    // -20, between the player's main power and the reward.
    const Line lines[] = {{kPotTitleText, &popup.mWorldPotText, 280},
                          {kWorldPowerText, &popup.mWorldPowerText, 180},
                          {kMyPowerText, &popup.mMyMainPowerText, 80},
                          {kRewardText, &popup.mMyRewardText, -120}};
    for (const Line& line : lines) {
        // The text id becomes part of the object names, which keeps them distinct as long as no
        // two lines use the same caption.
        AddLabel(root, "Caption" + std::to_string(line.caption), GameTableManager::GetText(line.caption),
                 {-200, line.y});
        *line.value = &AddLabel(root, "Value" + std::to_string(line.caption), {}, {200, line.y});
    }
    popup.mMySubPowerText = &AddLabel(root, "SubPower", {}, {120, -20});
    popup.mMySubBonusPercentText = &AddLabel(root, "SubBonus", {}, {300, -20});
    // Three labels for three outcomes on one spot, so the popup may show at most one of them.
    popup.mClaimedText = &AddLabel(root, "Claimed", {}, {0, -280});
    popup.mInMailBoxText = &AddLabel(root, "InMailbox", {}, {0, -280});
    popup.mDeleteText = &AddLabel(root, "Deleted", {}, {0, -280});
}

}  // namespace

void RegisterPotWindowTemplates() {
    using engine::Resources;
    // The rows are registered under the very constants that the page builders pass to AddListView,
    // which is what ties a list to its row.
    Resources::RegisterTemplate(UIWindowPot::kTemplatePath, &BuildPotWindow);
    Resources::RegisterTemplate(UIWindowPotRewardDetailPopup::kTemplatePath, &BuildDetailPopup);
    Resources::RegisterTemplate(UIScrollItemWorldRewardHistory::kTemplatePath, &BuildWorldRewardRow);
    Resources::RegisterTemplate(UIScrollItemMyRewardHistory::kTemplatePath, &BuildMyRewardRow);
    Resources::RegisterTemplate(UIScrollItemTierPowerInfo::kTemplatePath, &BuildTierPowerRow);
}
