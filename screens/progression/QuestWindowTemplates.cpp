/*
 * Builds the achievement, daily quest and tier bonus windows and four kinds of row in code, and
 * registers a builder for each under its template path. A builder puts the window or row component
 * on the root it is given, then creates the children and stores pointers to those the component
 * updates later. Buttons call back into that component by reference, so it has to live as long as
 * they do. Labels made with an empty caption wait for the component to fill them. Both quest rows
 * go through one shared builder and differ in layout and own parts.
 */
#include "screens/progression/QuestWindowTemplates.h"

#include <functional>
#include <string>

#include "engine/core/Resources.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Button.h"
#include "screens/progression/ProgressionTemplateParts.h"
#include "screens/progression/UIScrollItemAchievement.h"
#include "screens/progression/UIScrollItemDailyQuest.h"
#include "screens/progression/UIScrollItemDailyQuestBonus.h"
#include "screens/progression/UIScrollItemReward.h"
#include "screens/progression/UITierInfomation.h"
#include "screens/progression/UIWindowAchievement.h"
#include "screens/progression/UIWindowDailyQuest.h"
#include "screens/progression/UIWindowDailyQuestBonus.h"
#include "tables/GameTableManager.h"
#include "ui/UIWindowTemplate.h"

namespace {

using namespace UIWindowTemplate;

// Ids for GameTableManager::GetText, which is asked inside the builders and not at registration,
// so the text tables must be ready by the time a template is built.
constexpr std::int32_t kClaimText = 1027113;
constexpr std::int32_t kClaimedText = 1027115;
constexpr std::int32_t kNotCompleteText = 1027116;
constexpr std::int32_t kTierRequiredText = 1002504;

constexpr std::int32_t kDailyRewardText = 1002018;

constexpr engine::Vector2 kQuestRowSize{880, 200};
constexpr engine::Vector2 kBonusRowSize{860, 140};
constexpr engine::Vector2 kRewardRowSize{860, 140};
constexpr engine::Vector2 kPotPanelSize{900, 200};
// The panel spans y -330 to -130, which leaves 60 units below the main quest panel, whose 300
// height around y 80 ends at -70.
constexpr engine::Vector2 kPotPanelPosition{0, -230};
constexpr float kWinIconStep = 110;
constexpr engine::Color kSelectColor{0.2f, 0.45f, 0.9f, 1};
constexpr engine::Vector2 kClaimButtonSize{200, 90};
// The button covers x 220 to 420 and y -75 to 15, inside the row's half size of 440 by 100. The
// progress bar has to stay clear of it: the achievement row's ends at x 150.
constexpr engine::Vector2 kClaimButtonPosition{320, -30};
// Claimed rows sit under a veil of the frame's colour.
constexpr engine::Color kCompleteVeil{0.1f, 0.14f, 0.22f, 0.55f};
constexpr engine::Color kPlateColor{0.16f, 0.2f, 0.3f, 1};
// Over the row's text, under the claimed look.
constexpr int kVeilDepth = 4;

// The claim button: claimable in the on look; the off look, not yet claimable, takes no press.
UIOnOff AddClaimButton(engine::GameObject& row, std::function<void()> onClaim) {
    using namespace ProgressionTemplateParts;
    UIOnOffLabel looks = AddOnOffButton(
        row, "Claim", GameTableManager::GetText(kClaimText), kClaimButtonPosition, kClaimButtonSize,
        [onClaim = std::move(onClaim)](const engine::GameObject*) { onClaim(); }, OffLook::Inert);
    // Both looks come back with the claim caption, so the off look gets its own here.
    looks.offText->SetText(GameTableManager::GetText(kNotCompleteText));
    return looks;
}

// The claimed look over its veil: a face that takes no press.
engine::GameObject& AddClaimedLook(engine::GameObject& row) {
    engine::ui::Label* label = nullptr;
    // Stands at the same place and size as the claim button, so only one of them should show at a
    // time.
    engine::ui::Button& look =
        AddButton(row, "ButtonComplete", &label, kClaimButtonPosition, kClaimButtonSize);
    label->SetText(GameTableManager::GetText(kClaimedText));
    auto* face = look.GetGameObject().GetComponentInChildren<engine::ui::AtlasSprite>(true);
    face->SetColor(ProgressionTemplateParts::kOffColor);
    // Depths stack as veil 4, face 5, label 6. A face at 4 or lower could sink under the veil, and
    // a label level with its face could be hidden by it.
    face->SetDepth(kVeilDepth + 1);
    label->SetDepth(kVeilDepth + 2);
    return look.GetGameObject();
}

engine::GameObject& AddCompleteVeil(engine::GameObject& row) {
    auto& veil = AddSprite(row, "CompletePanel", "button", kQuestRowSize);
    veil.SetColor(kCompleteVeil);
    veil.SetDepth(kVeilDepth);
    return veil.GetGameObject();
}

// Where a quest row places the parts both quest rows have.
struct QuestRowLayout {
    // The layouts are filled by position and not by name, so reordering these fields would
    // silently move parts: the achievement row's third pair, {60, -55}, lands in progressText.
    engine::Vector2 questName;
    engine::Vector2 progress;
    engine::Vector2 progressText;
    engine::Vector2 rewardIcon;
    engine::Vector2 rewardCount;
};

// A quest row of the item type: its size and background, then its own parts, then what both quest rows have
// (the quest's name, progress and reward at the layout's places, the claim button pressing the row's reward,
// and the claimed look over its veil).
template <class Row>
void BuildQuestRow(engine::GameObject& root, const QuestRowLayout& layout,
                   const std::function<void(Row&)>& addOwnParts) {
    // Row has to have the fields assigned below and an OnClickReward method; a type without them
    // does not compile.
    root.AddComponent<engine::ui::Widget>().SetSize(kQuestRowSize);
    auto& row = root.AddComponent<Row>();
    AddSprite(root, "BG", "button", kQuestRowSize);
    // Runs at once, while root is in scope, so the callers' lambdas may capture it by reference.
    addOwnParts(row);
    row.mQuestNameText = &AddLabel(root, "QuestName", {}, layout.questName);
    row.mProgressBar = &AddBar(root, "Progress", {420, 28}, layout.progress);
    row.mProgressText = &AddLabel(root, "ProgressText", {}, layout.progressText);
    AddSprite(root, "RewardIcon", "coin", {48, 48}, layout.rewardIcon);
    row.mRewardCountText = &AddLabel(root, "RewardCount", {}, layout.rewardCount);
    // The lambda outlives this function. It stays valid because row refers to the component on
    // root and not to a local object.
    const UIOnOff claim = AddClaimButton(root, [&row] { row.OnClickReward(); });
    row.mButtonOn = claim.on;
    row.mButtonOff = claim.off;
    row.mCompletePanel = &AddCompleteVeil(root);
    row.mButtonComplete = &AddClaimedLook(root);
}

void BuildAchievementRow(engine::GameObject& root) {
    BuildQuestRow<UIScrollItemAchievement>(
        root, {{-60, 55}, {-60, 0}, {60, -55}, {240, 55}, {320, 55}}, [&root](UIScrollItemAchievement& row) {
            AddSprite(root, "StepFrame", "frame", {96, 96}, {-370, 30});
            row.mStepText = &AddLabel(root, "Step", {}, {-370, 30});
            // The requirement reads in white or red on a dark plate.
            AddSprite(root, "RequiredBG", "button", {360, 64}, {-250, -55}).SetColor(kPlateColor);
            // The plate spans x -430 to -70, so the tier icon at -370 and the requirement text at
            // -190 are both centred on it.
            row.mTierIcon = &AddSprite(root, "TierIcon", "badge", {56, 56}, {-370, -55});
            row.mRequiredText =
                &AddLabel(root, "Required", GameTableManager::GetText(kTierRequiredText), {-190, -55});
        });
}

void BuildAchievementWindow(engine::GameObject& root) {
    auto& window = AddWindow<UIWindowAchievement>(root, SortingLayerType::Middle);
    AddFrame(root, GameTableManager::GetText(UIWindowAchievement::kTitleText),
             [&window] { window.OnClickClose(); }, {1000, 1700});
    window.mCompleteCountText = &AddLabel(root, "CompleteCount", {}, {-220, 640});
    const UIOnOffLabel all = ProgressionTemplateParts::AddOnOffButton(
        root, "AllReward", GameTableManager::GetText(UIWindowAchievement::kAllRewardText), {240, 640},
        {300, 90}, [&window](const engine::GameObject*) { window.OnClickAllReward(); },
        ProgressionTemplateParts::OffLook::Inert);
    window.mAllRewardBtnOn = all.on;
    window.mAllRewardBtnOff = all.off;
    window.mAchievementListView = &AddListView(window, root, "AchievementList", {900, 1400},
                                               UIScrollItemAchievement::kTemplatePath, {0, -130});
}

void BuildDailyQuestRow(engine::GameObject& root) {
    BuildQuestRow<UIScrollItemDailyQuest>(
        root, {{-100, 55}, {-100, 0}, {-100, -55}, {200, 55}, {270, 55}},
        [&root](UIScrollItemDailyQuest& row) {
            row.mOriginalRewardCountText = &AddLabel(root, "OriginalRewardCount", {}, {360, 55});
            row.mRewardTierText = &AddLabel(root, "RewardTier", {}, {200, -55});
        });
}

// The pot panels share one place under the main quest; only one shows.
engine::GameObject& AddPotPanel(engine::GameObject& parent, std::string name, std::int32_t text) {
    engine::GameObject& panel = AddChild(parent, std::move(name), kPotPanelPosition);
    AddSprite(panel, "BG", "dialog", kPotPanelSize);
    // A text id of 0 leaves the panel without a caption; the on panel uses that, since it gets its
    // own icon and labels.
    if (text > 0)
        AddLabel(panel, "Text", GameTableManager::GetText(text));
    return panel;
}

void BuildDailyQuestWindow(engine::GameObject& root) {
    auto& window = AddWindow<UIWindowDailyQuest>(root, SortingLayerType::Middle);
    AddFrame(root, GameTableManager::GetText(UIWindowDailyQuest::kTitleText),
             [&window] { window.OnClickClose(); }, {1000, 1700});
    window.uiTierInfomation = &AddTierInfomation(root, {0, 520});
    engine::ui::Label* label = nullptr;
    // AddButton writes the new button's label into this pointer. The pot button further down
    // reuses the pointer, so this caption has to be set before that call.
    AddButton(root, "TierInfo", &label, {400, 330}, {72, 72}).GetOnClick().push_back([&window] {
        window.OnClickTierInfo();
    });
    label->SetText("?");
    window.remainTimeText = &AddLabel(root, "RemainTime", {}, {0, 330});

    engine::GameObject& main = AddChild(root, "MainQuest", {0, 80});
    AddSprite(main, "BG", "dialog", {900, 300});
    AddLabel(main, "Title", GameTableManager::GetText(UIWindowDailyQuest::kMainQuestText), {0, 100});
    window.mainQuestNameText = &AddLabel(main, "QuestName", {}, {0, 30});
    for (int i = 0; i < UIWindowDailyQuest::kWinIconCount; ++i) {
        // Centres the icons around x 0. A count of 4 would put them at -165, -55, 55 and 165;
        // dividing by 2.0f keeps the half step that integer division would lose.
        const float x =
            (static_cast<float>(i) - (UIWindowDailyQuest::kWinIconCount - 1) / 2.0f) * kWinIconStep;
        AddSprite(main, "WinSlot" + std::to_string(i), "frame", {88, 88}, {x, -70});
        // Only the icon goes into the list, so it can be switched while the slot frame under it
        // stays. List index equals slot index as long as the list starts empty.
        window.mWinIconList.emplace_back(
            &AddSprite(main, "WinIcon" + std::to_string(i), "badge", {64, 64}, {x, -70}).GetGameObject());
    }

    // None of the three overlapping panels is hidden here, so the window has to choose one.
    window.unRankPotPanel = &AddPotPanel(root, "UnRankPotPanel", UIWindowDailyQuest::kUnrankedPotText);
    window.offPotPanel = &AddPotPanel(root, "OffPotPanel", UIWindowDailyQuest::kOffPotText);
    engine::GameObject& on = AddPotPanel(root, "OnPotPanel", 0);
    window.onPotPanel = &on;
    window.potTierIcon = &AddSprite(on, "PotTierIcon", "badge", {96, 96}, {-300, 0});
    window.potTierText = &AddLabel(on, "PotTierText", {}, {-120, 0});
    AddSprite(on, "PowerIcon", "coin", {48, 48}, {120, 0});
    window.potPowerText = &AddLabel(on, "PotPowerText", {}, {240, 0});
    AddButton(root, "PotInfo", &label, {380, -230}, {72, 72}).GetOnClick().push_back([&window] {
        window.OnClickPotInfo();
    });
    label->SetText("?");
}

void BuildBonusRow(engine::GameObject& root) {
    root.AddComponent<engine::ui::Widget>().SetSize(kBonusRowSize);
    auto& row = root.AddComponent<UIScrollItemDailyQuestBonus>();
    // Head spans x -430 to -130 and body -120 to 420, which leaves a seam of 10 between them.
    row.mHeadBG = &AddSprite(root, "Head", "button", {300, 130}, {-280, 0});
    row.mBodyBG = &AddSprite(root, "Body", "button", {540, 130}, {150, 0});
    row.mTierIcon = &AddSprite(root, "TierIcon", "badge", {72, 72}, {-370, 0});
    row.mTierNameText = &AddLabel(root, "TierName", {}, {-240, 0});
    row.mPointText = &AddLabel(root, "Point", {}, {150, 28});
    row.mRateText = &AddLabel(root, "Rate", {}, {150, -28});
    // The selection frame covers the whole row and is raised so that it draws over the head and
    // body.
    auto& mark = AddSprite(root, "Select", "frame", kBonusRowSize);
    mark.SetColor(kSelectColor);
    mark.SetDepth(kVeilDepth);
    row.mSelectPanel = &mark.GetGameObject();
}

void BuildBonusWindow(engine::GameObject& root) {
    // The Top layer sets this list above windows built on Middle, such as the daily quest window.
    auto& window = AddWindow<UIWindowDailyQuestBonus>(root, SortingLayerType::Top);
    AddFrame(root, GameTableManager::GetText(kDailyRewardText), [&window] { window.OnClickClose(); },
             {960, 1300});
    window.mTierListView = &AddListView(window, root, "TierList", {880, 1050},
                                        UIScrollItemDailyQuestBonus::kTemplatePath, {0, -60});
}

void BuildRewardRow(engine::GameObject& root) {
    root.AddComponent<engine::ui::Widget>().SetSize(kRewardRowSize);
    auto& row = root.AddComponent<UIScrollItemReward>();
    AddSprite(root, "BG", "button", kRewardRowSize);
    // A bare anchor with no sprite of its own: the row gets its transform and can place an item
    // under it.
    row.mItemParent = &AddChild(root, "ItemParent", {-300, 0}).GetTransform();
    row.mDescText = &AddLabel(root, "Desc", {}, {60, 0});
}

}  // namespace

void RegisterQuestWindowTemplates() {
    using engine::Resources;
    // Only the builder's address is handed over. A list names its row by path, so that path has to
    // be registered as well before the list needs rows.
    Resources::RegisterTemplate(UIWindowAchievement::kTemplatePath, &BuildAchievementWindow);
    Resources::RegisterTemplate(UIScrollItemAchievement::kTemplatePath, &BuildAchievementRow);
    Resources::RegisterTemplate(UIWindowDailyQuest::kTemplatePath, &BuildDailyQuestWindow);
    Resources::RegisterTemplate(UIScrollItemDailyQuest::kTemplatePath, &BuildDailyQuestRow);
    Resources::RegisterTemplate(UIWindowDailyQuestBonus::kTemplatePath, &BuildBonusWindow);
    Resources::RegisterTemplate(UIScrollItemDailyQuestBonus::kTemplatePath, &BuildBonusRow);
    Resources::RegisterTemplate(UIScrollItemReward::kTemplatePath, &BuildRewardRow);
}
