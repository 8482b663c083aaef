// The card-play half of a battle side: paying for a hand card, putting it on the board or in the grave, and
// the chain of its effects with every wait the battle screen makes.
#include <algorithm>

#include "battle/BattleBoardLayout.h"
#include "battle/BattleTables.h"
#include "battle/BoardSlotRegistry.h"
#include "battle/BoardUnit.h"
#include "battle/CardPlayTimings.h"
#include "battle/ISystemEffectBattle.h"
#include "battle/LentUnitList.h"
#include "battle/Player.h"
#include "battle/SystemEffect.h"
#include "battle/TargetSelection.h"
#include "engine/core/Debug.h"
#include "tables/GameTableManager.h"

namespace Duelframe {

namespace {

constexpr float kMaxDelayEdit = 10.0f;

const EffectDirectionTable* FindDirection(const CardWappingTable& row) {
    return GameTableManager::GetRow<EffectDirectionTable>(row.effectDirection);
}

// A direction row's delay edit replaces a duration when it lies within 0..10.
float EditedDelay(const EffectDirectionTable* direction, float EffectDirectionTable::*edit, float duration) {
    if (direction && direction->*edit >= 0 && direction->*edit <= kMaxDelayEdit) {
        return direction->*edit;
    }
    return duration;
}

// From the small-object pool: every magic card holds its targets over a few waits.
using HeldTargets = engine::PooledVector<engine::Ref<UnitBase>>;

// The targets still in the battle, in their order, in a list lent for one step: every step of a card's
// chain reads its targets afresh, and a list of its own would cost it an allocation.
class AliveTargets {
public:
    explicit AliveTargets(const HeldTargets& held) {
        for (const auto& ref : held) {
            if (UnitBase* unit = ref.Get()) {
                mLent.Get().push_back(unit);
            }
        }
    }
    std::vector<UnitBase*>& Get() { return mLent.Get(); }

private:
    LentUnitList mLent;
};

bool EndsAtEachTarget(const EffectDirectionTable& direction) {
    return direction.s1endNode == static_cast<std::int32_t>(InGameVFXTransformPointType::TARGET);
}

// The seconds from a card's presentation until its (first) hit on the rules' board: a bullet's flight, or 0
// for effects shown in place. None when the row names a start or end point that the board does not have.
std::optional<float> SecondsUntilHit(Player& side, const RuntimeCard& card,
                                     const EffectDirectionTable& direction,
                                     const std::vector<UnitBase*>& targets) {
    const IngameVFXEffectOjbectType kind = direction.s1type;
    if (kind == IngameVFXEffectOjbectType::fx) {
        return 0.0f;
    }
    ISystemEffectBattle* battle = side.GetHost().GetSystemEffectBattle();
    if (!battle) {
        return std::nullopt;
    }
    const BoardSlotRegistry& slots = battle->GetTouchPointManager();
    const BattleBoardLayout layout(BattleTables::GetSystemConf().slotMax);
    BattleBoardLayout::PointObjects objects;
    objects.cardOfLocalTeam = side.isMyteam;
    if (const BoardUnitBase* unit = side.GetBoardUnit(&card)) {
        objects.card = layout.PositionOf(*unit, slots);
        objects.summonUnit = objects.card;
    } else {
        const auto usePoint = static_cast<std::int32_t>(InGameVFXTransformPointType::MY_PLAYER_USECARD_AREA);
        objects.card =
            BattleBoardLayout::AnchorPosition(BattleBoardLayout::MirroredForOwner(usePoint, side.isMyteam));
    }
    if (!targets.empty()) {
        objects.target = layout.PositionOf(*targets.front(), slots);
    }
    const std::optional<engine::Vector3> start = layout.GetVFXPoint(direction.s1startNode, objects);
    if (!start) {
        return std::nullopt;
    }
    if (kind == IngameVFXEffectOjbectType::lay) {
        return 0.0f;
    }
    const std::optional<engine::Vector3> end =
        EndsAtEachTarget(direction) ? objects.target : layout.GetVFXPoint(direction.s1endNode, objects);
    if (!end) {
        return std::nullopt;
    }
    return CardPlayTimings::BulletFlightSeconds(direction, *start, *end);
}

}  // namespace

void Player::SelectCard(const RuntimeCardPtr& sSelectCard) {
    // A replay plays recorded actions only; touches lift nothing.
    if (mHost->GetCurrentPlayStageMode() == StageModeType::REPLAY) {
        return;
    }
    selectedCard = sSelectCard;
}

bool Player::IsPlayableCard(const RuntimeCard& card) const {
    const RuntimeZone* hand = GetZone(CardZoneType::Hand);
    return hand && hand->Contains(&card) && CanPlayCard(card) && card.Row();
}

void Player::PayForCard(const RuntimeCard& card) {
    if (playerInfo->currentTurnFreeUseCardCount > 0) {
        --playerInfo->currentTurnFreeUseCardCount;
        return;
    }
    ManaStat->SetBaseValue(ManaStat->GetBaseValue() - card.GetStatManager().GetCost());
}

bool Player::UseUnitCard(BoardSlot& spawnPoint, const RuntimeCardPtr& card) {
    if (!card || !IsPlayableCard(*card)) {
        return false;
    }
    const auto row = card->Row();
    if (row->table.type != CardType::unit) {
        return false;
    }
    SelectCard(nullptr);
    mHost->SetGamePlayStatus(GamePlayStutas::NoTouch, 0, false);
    PayForCard(*card);
    GetZone(CardZoneType::Board)->AddCard(card, true);
    const auto direction = FindDirection(*row);
    const float moveTime = CardPlayTimings::CardPlaySeconds(direction, CardPlayTimings::kHandCardToBoardMove);
    mView->PlayMoveHandCardToBoard(card, spawnPoint, moveTime);
    const float playTime = direction ? direction->s0playTime : 0.0f;
    BoardSlot* slot = &spawnPoint;
    // Init-captures hold the handles as movable members, so a step is moved on to the clock, not copied.
    DeferWhileAlive(moveTime, [card = card, slot, playTime](Player& side) mutable {
        BoardUnit* unit = side.AddUnitToPlayerBoardZone(card, card, slot);
        side.GetZone(CardZoneType::Hand)->RemoveCard(card, true);
        side.DeferWhileAlive(
            playTime, [card = std::move(card), summoned = engine::Ref<BoardUnitBase>(unit)](Player& again) {
                again.RunSystemEffect(card, nullptr, summoned.Get());
            });
    });
    return true;
}

bool Player::UseMagicCard(const RuntimeCardPtr& card, UnitBase* sTarget) {
    if (!card || !IsPlayableCard(*card)) {
        return false;
    }
    const auto row = card->Row();
    SelectCard(nullptr);
    mHost->SetGamePlayStatus(GamePlayStutas::NoTouch, 0, false);
    PayForCard(*card);
    const auto direction = FindDirection(*row);
    const float useTime = CardPlayTimings::CardPlaySeconds(direction, CardPlayTimings::kUseCardMove);
    mView->PlayUseCardAnimation(card, useTime);
    const float playTime = direction ? direction->s0playTime : 0.0f;
    DeferWhileAlive(useTime, [card = card, target = engine::Ref<UnitBase>(sTarget),
                              playTime](Player& side) mutable {
        side.GetZone(CardZoneType::Dead)->AddCard(card, false);
        side.GetZone(CardZoneType::Hand)->RemoveCard(card, true);
        side.DeferWhileAlive(playTime, [card = std::move(card), target = std::move(target)](Player& again) {
            again.RunSystemEffect(card, target.Get(), again.GetBoardUnit(card.get()));
        });
    });
    return true;
}

void Player::ReturnInput() {
    mHost->SetGamePlayStatus(GamePlayStutas::Play, BattleTables::GetSystemConf().userCardDelay, true);
}

bool Player::RunSystemEffect(const RuntimeCardPtr& cardItem, UnitBase* sTarget,
                             BoardUnitBase* /*sSummonUnit*/) {
    const auto row = cardItem ? cardItem->Row() : nullptr;
    ISystemEffectBattle* battle = mHost->GetSystemEffectBattle();
    if (!row || !battle) {
        ReturnInput();
        return false;
    }
    mHost->ClearCurrentActionDeadUnit();
    const auto direction = FindDirection(*row);
    if (!direction || row->lSelectCardMagicSystemEffectData.empty()) {
        // Such a card runs no after-using effects; a tutorial step may still follow its use.
        mHost->OpenCardUseTutorialStep(*this, cardItem);
        ReturnInput();
        return true;
    }
    LentUnitList targets;
    TargetSelection(*battle).FindMagicTarget(
        *cardItem, sTarget, row->lSelectCardMagicSystemEffectData.front(), nullptr, targets.Get());
    PlayPresentation(cardItem, sTarget, *direction, targets.Get());
    return true;
}

void Player::PlayPresentation(const RuntimeCardPtr& card, UnitBase* sTarget,
                              const EffectDirectionTable& direction, const std::vector<UnitBase*>& targets) {
    const IngameVFXEffectOjbectType kind = direction.s1type;
    const bool shown = kind == IngameVFXEffectOjbectType::bullet || kind == IngameVFXEffectOjbectType::fx ||
                       kind == IngameVFXEffectOjbectType::lay;
    if (!shown) {
        SelectTargetSystemEffect(direction.hitTiming, card, sTarget, targets);
        return;
    }
    if (kind == IngameVFXEffectOjbectType::bullet && EndsAtEachTarget(direction) && targets.empty()) {
        // No bullet to fly: the card does nothing more.
        ReturnInput();
        return;
    }
    // A laid effect with no target still runs its chain on the empty list; input returns at its end only,
    // so the play is reported complete once.
    const std::optional<float> hit = SecondsUntilHit(*this, *card, direction, targets);
    if (!hit) {
        // The row names a point the board does not have: the rules go on as if it had hit at once, so
        // input returns.
        engine::Debug::LogWarning("[PlayPresentation] no presentation point for effect direction " +
                                  std::to_string(direction.index));
    } else {
        mView->PlayCardPresentation(card, direction, targets, *hit);
    }
    const float untilHit = hit.value_or(0.0f);
    HeldTargets held(targets.begin(), targets.end());
    const float hitTiming = direction.hitTiming;
    DeferWhileAlive(untilHit, [card = card, target = engine::Ref<UnitBase>(sTarget), held = std::move(held),
                               hitTiming](Player& side) {
        AliveTargets alive(held);
        side.SelectTargetSystemEffect(hitTiming, card, target.Get(), alive.Get());
    });
}

bool Player::SelectTargetSystemEffect(float delayTime, const RuntimeCardPtr& card, UnitBase* sTarget,
                                      const std::vector<UnitBase*>& lPreTarget) {
    const auto row = card ? card->Row() : nullptr;
    if (!row || row->lSelectCardMagicSystemEffectData.empty()) {
        return false;
    }
    HeldTargets held(lPreTarget.begin(), lPreTarget.end());
    DeferWhileAlive(delayTime, [card = card, target = engine::Ref<UnitBase>(sTarget),
                                held = std::move(held)](Player& side) mutable {
        ISystemEffectBattle* battle = side.mHost->GetSystemEffectBattle();
        const auto row = card->Row();
        if (!battle || !row) {
            side.ReturnInput();
            return;
        }
        AliveTargets alive(held);
        std::vector<UnitBase*>& targets = alive.Get();
        // The targets as chosen, while the resolution may change its own list.
        LentUnitList defenders;
        defenders.Get() = targets;
        float seconds = SystemEffect(*battle).SystemEffect_Resolve(
            card, row->lSelectCardMagicSystemEffectData.front(), &side, targets, &defenders.Get());
        const auto direction = FindDirection(*row);
        seconds = EditedDelay(direction, &EffectDirectionTable::a1DelayEdit, seconds);
        HeldTargets hit(targets.begin(), targets.end());
        side.DeferWhileAlive(seconds, [card = std::move(card), target = std::move(target),
                                       hit = std::move(hit)](Player& first) mutable {
            AliveTargets firstHit(hit);
            const float t2 = first.SystemEffectAfterUsingCard(0, 1, card, target.Get(), firstHit.Get());
            first.DeferWhileAlive(t2, [card = std::move(card), target = std::move(target),
                                       hit = std::move(hit)](Player& second) mutable {
                AliveTargets secondHit(hit);
                const float t3 = second.SystemEffectAfterUsingCard(0, 2, card, target.Get(), secondHit.Get());
                second.DeferWhileAlive(t3, [card = std::move(card)](Player& last) {
                    const auto step = last.mHost->OpenCardUseTutorialStep(last, card);
                    if (!step) {
                        last.mHost->StartSystemEffectDeadUnit();
                        return;
                    }
                    // The step holds the chain for its own duration, not the mode's.
                    last.DeferUnscaledWhileAlive(*step,
                                                 [](Player& end) { end.mHost->StartSystemEffectDeadUnit(); });
                });
            });
        });
    });
    return true;
}

float Player::SystemEffectAfterUsingCard(float /*delayTime*/, std::int32_t systemEffectLoopIndex,
                                         const RuntimeCardPtr& card, UnitBase* sTarget,
                                         const std::vector<UnitBase*>& lDefender) {
    const auto row = card ? card->Row() : nullptr;
    ISystemEffectBattle* battle = mHost->GetSystemEffectBattle();
    if (!row || !battle || systemEffectLoopIndex < 1 ||
        static_cast<std::int32_t>(row->lUsedCardSystemEffectData.size()) < systemEffectLoopIndex) {
        return 0;
    }
    const SystemEffectData& effect = row->lUsedCardSystemEffectData[systemEffectLoopIndex - 1];
    LentUnitList targets;
    TargetSelection(*battle).FindMagicTarget(*card, sTarget, effect, &lDefender, targets.Get());
    if (targets.Get().empty()) {
        return 0;
    }
    const float seconds =
        SystemEffect(*battle).SystemEffect_Resolve(card, effect, this, targets.Get(), &lDefender);
    if (systemEffectLoopIndex == 1) {
        return EditedDelay(FindDirection(*row), &EffectDirectionTable::a2DelayEdit, seconds);
    }
    return seconds;
}

}  // namespace Duelframe
