/*
 * Presents the end of a battle as a chain of animator triggers, sounds and running counts. SetInfo
 * stores the result and calls ResultUI, which picks the trigger from the stage mode, the season's
 * progress and the tiers. For a ranked stage updateTierPoint then counts the points and ends in a
 * placement decision or in RankStep, which may start updateCommanderHP. Both counts share the one
 * sound held in mPointSound, so it is stopped wherever the window is left.
 */
#include "screens/lobby/UIWindowGameResult.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "battle_view/CardArtDrawing.h"
#include "battle_view/TemplateParts.h"
#include "foundation/Text.h"
#include "screens/cards/CardViewTemplates.h"
#include "screens/cards/LabelParts.h"
#include "screens/cards/TableConfigurations.h"
#include "screens/lobby/UIWindowStageSettingPopup.h"
#include "services/AudioInfo.h"
#include "services/SoundManager.h"
#include "services/VibrationManager.h"
#include "shell/GameSceneManager.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tables/StageTable.h"
#include "tables/TierTable.h"
#include "ui/UIHost.h"
#include "ui/UIInfoRecord.h"

using GameCore::Utils::Text;

namespace {

// Awake registers PlayBgm under this name and SetInfo invokes it by the same name, so the two must
// match.
constexpr const char* kPlayBgmInvoke = "PlayBgm";

// Gives no tier when the tables are not loaded; the callers treat that like points without a tier.
std::optional<TierTable> TierOf(int32_t points) {
    return GameTableManager::IsInstance() ? GameTableManager::Instance().GetCurrentTierTableByPoint(points)
                                          : std::nullopt;
}

float GaugeOf(int32_t points) {
    return GameTableManager::IsInstance() ? GameTableManager::Instance().GetTierLevelUpPercentGauge(points)
                                          : 0.0f;
}

}  // namespace

// Wins by disconnection or escape count as wins too; all other results are drawn as losses.
bool UIWindowGameResult::IsWin(GameResultType result) {
    return result == GameResultType::WIN || result == GameResultType::Disconnet_WIN ||
           result == GameResultType::ESCAPE_WIN;
}

void UIWindowGameResult::SetParts(const Parts& parts) {
    resultAnimator = parts.resultAnimator;
    prevTierIcon = parts.prevTierIcon;
    nextTierIcon = parts.nextTierIcon;
    GetTierPointLabel = parts.getTierPointText;
    currentTierPointText = parts.currentTierPointText;
    mTierSlider = parts.tierSlider;
    currentSliderTierPointText = parts.currentSliderTierPointText;
    lPlacementRecordSloList.assign(parts.placementSlots.begin(), parts.placementSlots.end());
    placementCompleteTierIcon = parts.placementCompleteTierIcon;
    commanderHPPanel = parts.commanderHPPanel;
    lCommanderHPList.assign(parts.commanderHPList.begin(), parts.commanderHPList.end());
    commanderText = parts.commanderText;
    prevCommanderPanel = parts.prevCommanderPanel;
    nextCommanderPanel = parts.nextCommanderPanel;
}

void UIWindowGameResult::Awake() {
    UIBaseWindow::Awake();
    RegisterMessage(kPlayBgmInvoke, [this] { PlayBgm(); });
}

void UIWindowGameResult::SetInfo(std::unique_ptr<IUIInfoData> record) {
    // The result is copied out before the record is moved to the base class below. A record of
    // another type skips the result drawing but still reaches the base.
    if (const auto* result = dynamic_cast<const UIInfoRecord<UIGameReultData>*>(record.get())) {
        UserManager::Instance().SetLastPVPRoomID(0);
        mResultData = result->data;
        if (SoundManager::IsInstance()) {
            SoundManager::Instance()->StopBgmSound();
        }
        if (VibrationManager::IsInstance()) {
            VibrationManager::Instance()->Vibrate();
        }
        const bool win = IsWin(mResultData.mResult);
        ResultUI(win);
        // The music starts after a delay that differs for a win and a loss, and PlayBgm works out
        // the side again from mResultData when it fires.
        Invoke(kPlayBgmInvoke, win ? kWinMusicDelay : kLoseMusicDelay);
    }
    UIBaseWindow::SetInfo(std::move(record));
    UIWindowStageSettingPopup::CloseOpen();
}

void UIWindowGameResult::PlayBgm() {
    UIHost::Get().PlaySound(IsWin(mResultData.mResult) ? kWinMusic : kLoseMusic);
}

void UIWindowGameResult::Trigger(const std::string& name) {
    if (engine::Animator* animator = resultAnimator.Get()) {
        animator->SetTrigger(name);
    }
}

void UIWindowGameResult::ResultUI(bool win) {
    // A pooled window is drawn again: nothing of the last battle's points may stay.
    LabelParts::SetText(GetTierPointLabel, {});
    LabelParts::SetText(currentTierPointText, {});
    LabelParts::SetText(currentSliderTierPointText, {});
    const StageTable* stage = GameTableManager::GetRow<StageTable>(mResultData.stageIndex);
    // Without a stage row or an animator there is nothing to play: the labels stay empty and no
    // count starts.
    if (!stage || !resultAnimator) {
        return;
    }
    UIHost::Get().PlaySound(win ? kWinSound : kLoseSound);
    // Trigger names are put together from a side and an ending: a won unranked stage fires
    // "_winSingle", a lost ranked one with a tier change "_loseRank".
    const std::string side = win ? "_win" : "_lose";
    // Stages other than PVP have no points to count, so they end with the single result.
    if (stage->stageMode != StageModeType::PVP) {
        Trigger(side + "Single");
        return;
    }
    UserManager& user = UserManager::Instance();
    const int32_t current = user.GetArenaPoint(false);
    LabelParts::SetText(
        GetTierPointLabel,
        Text::Format(
            GameTableManager::GetText(current > mResultData.prevTierPoint ? kPointsUpText : kPointsDownText),
            std::abs(current - mResultData.prevTierPoint)));
    const std::string placementSide = win ? "_placementWin" : "_placementLose";
    // Three ranked cases: still unranked shows the placement record, the game that brings the
    // season's count to seasonStartGames completes the placement, and later games compare the
    // tiers before and after.
    if (user.checkArenaUnRank()) {
        Trigger(placementSide);
        PlacementUI();
    } else if (user.GetCurrentSeasonPlayCount() == ContentsConfiguration().seasonStartGames) {
        Trigger(placementSide + "Complete");
        PlacementUI();
    } else {
        const std::optional<TierTable> prevTier = TierOf(mResultData.prevTierPoint);
        const std::optional<TierTable> nextTier = TierOf(current);
        // Both tiers are needed for the icons and the comparison; if either is missing, the single
        // result plays instead.
        if (prevTier && nextTier) {
            if (engine::ui::AtlasSprite* icon = prevTierIcon.Get()) {
                icon->SetSpriteName(prevTier->icon);
            }
            if (engine::ui::AtlasSprite* icon = nextTierIcon.Get()) {
                icon->SetSpriteName(nextTier->icon);
            }
            Trigger(prevTier->index == nextTier->index ? side : side + "Rank");
        } else {
            Trigger(side + "Single");
        }
    }
    // Each ranked case reaches this count, which starts from the points before the battle.
    StartCoroutine(
        updateTierPoint(win ? kWinCountDelay : kLoseCountDelay, mResultData.prevTierPoint, current));
}

void UIWindowGameResult::PlacementUI() {
    const int32_t count = UserManager::Instance().GetCurrentSeasonPlayCount();
    const int32_t games = ContentsConfiguration().seasonStartGames;
    // Stops at the season's placement games or at the slots the window has, whichever is fewer.
    for (int32_t i = 0; i < games && i < static_cast<int32_t>(lPlacementRecordSloList.size()); ++i) {
        UIGameResult_PlacementRecordSlot* slot = lPlacementRecordSloList[static_cast<std::size_t>(i)].Get();
        if (!slot) {
            continue;
        }
        // The play count already includes this battle. With a count of 3 out of 5 games, slots 0
        // and 1 are Complete, slot 2 shows this battle as Win or Lose, and slots 3 and 4 are
        // Empty.
        slot->SetType(i + 1 < count ? PlacementRecordType::Complete
                      : i + 1 == count
                          ? (mResultData.mResult == GameResultType::WIN ? PlacementRecordType::Win
                                                                        : PlacementRecordType::Lose)
                          : PlacementRecordType::Empty);
        // Hiding the slot first makes the next line a fresh activation, even if the slot was still
        // shown from an earlier result.
        TemplateParts::SetShown(slot, false);
        TemplateParts::SetShown(slot, true);
    }
    if (const std::optional<TierTable> tier = TierOf(UserManager::Instance().GetArenaPoint(false))) {
        if (engine::ui::AtlasSprite* icon = placementCompleteTierIcon.Get()) {
            icon->SetSpriteName(tier->icon);
        }
    }
}

// The tiers passed in are those at the two ends of the count, not the tier of the point being
// drawn, so the choice of slider text stays the same through the whole count.
void UIWindowGameResult::DrawPoint(int32_t point, const std::optional<TierTable>& prevTier,
                                   const std::optional<TierTable>& nextTier) {
    LabelParts::SetText(currentTierPointText, std::to_string(point));
    // A player who had a tier and ends without one sees the no-tier text on the slider; otherwise
    // the slider shows the number.
    LabelParts::SetText(currentSliderTierPointText, prevTier && !nextTier
                                                        ? GameTableManager::GetText(kNoTierText)
                                                        : std::to_string(point));
    if (engine::ui::ProgressBar* slider = mTierSlider.Get()) {
        slider->SetValue(GaugeOf(point));
    }
}

engine::Routine UIWindowGameResult::updateTierPoint(float delay, int32_t start, int32_t end) {
    const std::optional<TierTable> prevTier = TierOf(start);
    const std::optional<TierTable> nextTier = TierOf(end);
    // The old total is drawn before the wait, so the labels are not blank while the opening
    // animation plays.
    DrawPoint(start, prevTier, nextTier);
    co_await engine::WaitForSeconds{delay};
    PlayCountingSound(start < end ? kCountUpSound : kCountDownSound);
    int32_t point = start;
    while (point != end) {
        // Moves one point per step towards the end, up or down, so it lands exactly on it: 100 to
        // 97 takes three steps. Equal totals skip the loop.
        point += point < end ? 1 : -1;
        DrawPoint(point, prevTier, nextTier);
        co_await engine::WaitForSeconds{kCountStepSeconds};
    }
    StopCountingSound();
    UserManager& user = UserManager::Instance();
    // An unranked player has no tier to compare, so the sequence ends with the count.
    if (user.checkArenaUnRank()) {
        co_return;
    }
    // The same test as in ResultUI: the placement that was completed there now gets its decision,
    // and RankStep is skipped because there is no earlier rank to move from.
    if (user.GetCurrentSeasonPlayCount() == ContentsConfiguration().seasonStartGames) {
        UIHost::Get().PlaySound(kRankUpSound);
        Trigger(mResultData.mResult == GameResultType::WIN ? "_placementWinDecision"
                                                           : "_placementLoseDecision");
        co_return;
    }
    RankStep(start, end);
}

// The index must lie inside lCommanderHPList, which RankStep's loops ensure; a slot whose pip is
// not set is skipped.
void UIWindowGameResult::SetPip(std::size_t index, CommanderHPType type, int32_t playIndex) {
    UIGameResult_CommanderHP* pip = lCommanderHPList[index].Get();
    if (!pip) {
        return;
    }
    pip->SetType(type, playIndex);
    // The pip is hidden before it is shown so that it activates anew with its new type; an Empty
    // pip stays hidden.
    TemplateParts::SetShown(pip, false);
    TemplateParts::SetShown(pip, type != CommanderHPType::Empty);
}

void UIWindowGameResult::DrawCommanderArt(const CardWappingTable& oldCommander,
                                          const CardWappingTable& newCommander) {
    // The card templates have to be there before the sprites are built from them.
    CardViewTemplates::Ensure();
    CardArtDrawing::ReplaceUnder(prevCommanderPanel.Get(),
                                 CardArtDrawing::PlayerSprite(oldCommander.table.imgInGame), true);
    CardArtDrawing::ReplaceUnder(nextCommanderPanel.Get(),
                                 CardArtDrawing::PlayerSprite(newCommander.table.imgInGame), true);
}

void UIWindowGameResult::RankStep(int32_t start, int32_t end) {
    const std::optional<TierTable> prevTier = TierOf(start);
    const std::optional<TierTable> nextTier = TierOf(end);
    // Goes on only for a real tier change; points that moved within one tier end the sequence
    // here.
    if (!prevTier || !nextTier || prevTier->index == nextTier->index || !resultAnimator) {
        return;
    }
    const GameTableManager& tables = GameTableManager::Instance();
    // Each tier names a commander card, and it is the two cards that decide which animation
    // follows.
    const CardWappingTable* oldCommander = tables.GetCardWappingTable(prevTier->cardId);
    const CardWappingTable* newCommander = tables.GetCardWappingTable(nextTier->cardId);
    if (!oldCommander || !newCommander) {
        return;
    }
    const int32_t oldHp = oldCommander->table.hp;
    const int32_t newHp = newCommander->table.hp;
    // Tiers can share a commander. With the same image and hit points only the rank animation
    // plays, and no pips are drawn.
    const bool sameCommander = oldCommander->table.img == newCommander->table.img && oldHp == newHp;
    const bool rising = start < end;
    if (sameCommander) {
        UIHost::Get().PlaySound(rising ? kRankUpSound : kRankDownSound);
        Trigger(rising ? "_rankUp" : "_rankDown");
        return;
    }
    DrawCommanderArt(*oldCommander, *newCommander);
    int32_t changed = 0;
    const std::size_t pips = lCommanderHPList.size();
    if (rising) {
        // The label starts at the old value; updateCommanderHP later counts it up to the new one.
        LabelParts::SetText(commanderText, std::to_string(oldHp));
        for (std::size_t i = 0; i < pips; ++i) {
            const auto pip = static_cast<int32_t>(i);
            // One pip stands for 10 hit points. Rising from 30 to 50, pips 0 to 2 are Normal, pips
            // 3 and 4 are Add with play indexes 1 and 2, and the rest are Empty.
            if (pip < oldHp / 10) {
                SetPip(i, CommanderHPType::Normal, changed);
            } else if (pip < newHp / 10) {
                SetPip(i, CommanderHPType::Add, ++changed);
            } else {
                SetPip(i, CommanderHPType::Empty, changed);
            }
        }
        UIHost::Get().PlaySound(kRankUpSound);
        Trigger("_commanderUp");
    } else {
        LabelParts::SetText(commanderText, std::to_string(newHp));
        // Runs from the top pip down, so the highest lost pip gets play index 1. Falling from 50
        // to 30, position 5 is Subtract 1, position 4 is Subtract 2, and 3 to 1 are Normal.
        // Counting positions from 1 keeps the unsigned g from wrapping below zero; the slot is g -
        // 1.
        for (std::size_t g = pips; g >= 1; --g) {
            const auto position = static_cast<int32_t>(g);
            if (position <= newHp / 10) {
                SetPip(g - 1, CommanderHPType::Normal, changed);
            } else if (position <= oldHp / 10) {
                SetPip(g - 1, CommanderHPType::Subtract, ++changed);
            } else {
                SetPip(g - 1, CommanderHPType::Empty, changed);
            }
        }
        UIHost::Get().PlaySound(kRankDownSound);
        Trigger("_commanderDown");
    }
    // The count lasts one step per changed pip, which keeps its length in line with the pips' play
    // indexes.
    StartCoroutine(updateCommanderHP(static_cast<float>(changed) * kHPStepSeconds, oldHp, newHp));
}

engine::Routine UIWindowGameResult::updateCommanderHP(float maxTime, int32_t start, int32_t end) {
    // The panel becomes active some time after the trigger, and counting earlier would run unseen.
    co_await engine::WaitUntil{
        [this] { return commanderHPPanel && commanderHPPanel->IsActiveInHierarchy(); }};
    PlayCountingSound(start < end ? kCountUpSound : kCountDownSound);
    engine::ui::Label* label = commanderText.Get();
    // If the label is not visible or the value does not change, the final number is written at
    // once.
    if (!label || !label->GetGameObject().IsActiveInHierarchy() || end == start) {
        StopCountingSound();
        LabelParts::SetText(commanderText, std::to_string(end));
        co_return;
    }
    float t = 0;
    // Two hit point values within the same ten change no pip, so maxTime is 0; the loop is then
    // skipped and never divides by zero.
    while (t < maxTime) {
        LabelParts::SetText(commanderText,
                            std::to_string(static_cast<int32_t>(std::floor(
                                t / maxTime * static_cast<float>(end - start) + static_cast<float>(start)))));
        co_await engine::NextFrame{};
        // Unscaled time keeps the count at its speed when the game's time scale is changed.
        t += engine::Time::UnscaledDeltaTime();
    }
    StopCountingSound();
    // The loop ends before t reaches maxTime, so the exact end value is written here.
    LabelParts::SetText(commanderText, std::to_string(end));
}

void UIWindowGameResult::PlayCountingSound(int32_t soundId) {
    // Stops the sound before it, since only one handle is kept and the older one could no longer
    // be stopped.
    StopCountingSound();
    mPointSoundId = soundId;
    if (SoundManager::IsInstance()) {
        if (AudioInfo* channel = SoundManager::Instance()->PlaySound(soundId, true)) {
            mPointSound = channel->GetAudio();
        }
    }
}

void UIWindowGameResult::StopCountingSound() {
    if (engine::AudioSource* audio = mPointSound.Get(); audio && SoundManager::IsInstance()) {
        SoundManager::Instance()->StopSound(audio);
    }
    // The handle and id are cleared even when nothing was playing, so repeated calls do no harm.
    mPointSound = nullptr;
    mPointSoundId = 0;
}

void UIWindowGameResult::OnDisable() {
    // A count may be cut short when the window is disabled, before it reaches its own stop.
    StopCountingSound();
    UIBaseWindow::OnDisable();
}

void UIWindowGameResult::Close() {
    StopCountingSound();
    UIBaseWindow::Close();
}

void UIWindowGameResult::OnClickConfirm() {
    StopCountingSound();
    // Confirming does not close the window itself; the scene root ends the game, and without a
    // root only the sound stops.
    if (GameSceneManager* root = GameSceneManager::FindRoot()) {
        root->GamePlayEnd();
    }
}

std::string UIWindowGameResult::GetTierPointText() const {
    return LabelParts::GetText(GetTierPointLabel);
}

std::string UIWindowGameResult::GetCurrentTierPointText() const {
    return LabelParts::GetText(currentTierPointText);
}

std::string UIWindowGameResult::GetCommanderText() const {
    return LabelParts::GetText(commanderText);
}
