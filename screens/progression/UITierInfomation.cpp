/*
 * Draws a season head in one of three states, each with its own panel: unranked, last tier, or a
 * tier with a way up. SetInfo stores the play count and points, decides the unranked state and
 * calls Draw, which switches the panels and fills only the one shown. AddTierInfomation builds the
 * widget tree and binds the references Draw writes to; the player's values appear only once
 * SetInfo is called.
 */
#include "screens/progression/UITierInfomation.h"

#include <string>

#include "foundation/Text.h"
#include "tables/GameTableManager.h"
#include "ui/UIWindowTemplate.h"

namespace {

using GameCore::Utils::Text;

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

void SetIcon(const engine::Ref<engine::ui::AtlasSprite>& sprite, const std::string& icon) {
    if (sprite)
        sprite->SetSpriteName(icon);
}

// Without a contents configuration this is 0, so no player with a play count of zero or more is
// treated as unranked.
std::int32_t SeasonStartGames() {
    const auto& conf = GameTableManager::Instance().ContentsConf();
    return conf ? conf->seasonStartGames : 0;
}

}  // namespace

void UITierInfomation::SetInfo(std::int32_t playCount, std::int32_t arenaPoint) {
    mPlayCount = playCount;
    mArenaPoint = arenaPoint;
    // With 10 games required, 9 played is still unranked and 10 is ranked.
    mUnRank = playCount < SeasonStartGames();
    Draw();
}

void UITierInfomation::ShowPanel(const engine::Ref<engine::GameObject>& shown) {
    // Panels are compared by object, so passing one of the three members turns it on and the
    // others off in a single pass; unbound panels are skipped.
    for (const engine::Ref<engine::GameObject>* panel : {&normalPanel, &maxPanel, &unrankedPanel}) {
        if (*panel)
            (*panel)->SetActive(panel->Get() == shown.Get());
    }
}

void UITierInfomation::Draw() {
    if (mUnRank) {
        ShowPanel(unrankedPanel);
        // Shows the games still to play: 10 required and 7 played gives 3. The number stays above
        // zero because mUnRank was set by the same comparison.
        SetText(unrankedText,
                Text::Format(GameTableManager::GetText(kUnrankedText), SeasonStartGames() - mPlayCount));
        SetText(unRankedTierPointText, std::to_string(mArenaPoint));
        return;
    }
    const GameTableManager& tables = GameTableManager::Instance();
    const TierTable* tier = tables.FindCurrentTierByPoint(mArenaPoint);
    // Points that match no tier share the last tier's panel, which needs only the points. Past
    // this check tier is not null, which the lines below rely on.
    if (!tier || tier->nextTier < 1) {
        ShowPanel(maxPanel);
        SetText(maxTierPointText, std::to_string(mArenaPoint));
        return;
    }
    ShowPanel(normalPanel);
    SetIcon(currentTierIcon, tier->icon);
    SetText(currentTierText, GameTableManager::GetText(tier->name));
    SetText(currentRewardLabelText, GameTableManager::GetText(kRewardLabelText));
    SetText(currentTierRewardText, std::to_string(tier->dailyRewardRate));
    SetText(currentTierPointText, std::to_string(mArenaPoint));
    // The left end of the gauge is this tier's own lower bound; the right end below is the next
    // tier's lower bound.
    SetText(tierNeedMinPointText, std::to_string(tier->wpMin));
    if (slider)
        slider->SetValue(tables.GetTierLevelUpPercentGauge(mArenaPoint));
    // The point sits on its tier's top edge (wpMax) when no next tier follows from it: the gauge is then
    // full and the right end stays as it was.
    if (const std::optional<TierTable> next = tables.GetNextTierTable(mArenaPoint)) {
        SetText(tierNeedMaxPointText, std::to_string(next->wpMin));
        SetIcon(nextTierIcon, next->icon);
        SetText(nextTierText, GameTableManager::GetText(next->name));
        SetText(nextTierRewardText, std::to_string(next->dailyRewardRate));
    }
}

// Builds the head under the given parent and returns its component, ready for SetInfo. The three
// panels are children of the same root, and ShowPanel later leaves one of them active. A widget
// added here must also be assigned to its member on the component, because Draw reaches widgets
// only through those references and silently skips unbound ones.
UITierInfomation& AddTierInfomation(engine::GameObject& parent, engine::Vector2 position) {
    using namespace UIWindowTemplate;
    engine::GameObject& root = AddChild(parent, "TierInfomation", position);
    auto& head = root.AddComponent<UITierInfomation>();
    AddSprite(root, "BG", "dialog", {900, 260});

    engine::GameObject& normal = AddChild(root, "Normal");
    head.currentTierIcon = &AddSprite(normal, "CurrentTierIcon", "badge", {96, 96}, {-370, 40});
    head.currentTierText = &AddLabel(normal, "CurrentTier", {}, {-200, 70});
    head.currentTierPointText = &AddLabel(normal, "CurrentTierPoint", {}, {-200, 10});
    head.currentRewardLabelText = &AddLabel(normal, "CurrentRewardLabel", {}, {40, 70});
    head.currentTierRewardText = &AddLabel(normal, "CurrentTierReward", {}, {40, 10});
    head.nextTierIcon = &AddSprite(normal, "NextTierIcon", "badge", {96, 96}, {370, 40});
    head.nextTierText = &AddLabel(normal, "NextTier", {}, {230, 70});
    head.nextTierRewardText = &AddLabel(normal, "NextTierReward", {}, {230, 10});
    head.slider = &AddBar(normal, "Slider", {560, 28}, {0, -70});
    head.tierNeedMinPointText = &AddLabel(normal, "TierNeedMinPoint", {}, {-340, -70});
    head.tierNeedMaxPointText = &AddLabel(normal, "TierNeedMaxPoint", {}, {340, -70});
    head.normalPanel = &normal;

    engine::GameObject& max = AddChild(root, "Max");
    head.maxTierPointText = &AddLabel(max, "MaxTierPoint", {}, {0, 0});
    head.maxPanel = &max;

    engine::GameObject& unranked = AddChild(root, "Unranked");
    head.unrankedText = &AddLabel(unranked, "Unranked", {}, {0, 40});
    head.unRankedTierPointText = &AddLabel(unranked, "UnRankedTierPoint", {}, {0, -40});
    head.unrankedPanel = &unranked;
    return head;
}
