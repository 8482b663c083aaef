// The board half of a battle side: its units, summons and combat.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "battle/BattleTables.h"
#include "battle/BoardSlotRegistry.h"
#include "battle/BoardUnit.h"
#include "battle/IBattleFeedback.h"
#include "battle/ISystemEffectBattle.h"
#include "battle/Player.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"

namespace Duelframe {

namespace {

// The trailing slash belongs to the prefix, because the chip name is appended to it directly.
constexpr std::string_view kChipFolder = "VK_Prefabs/Chip/";
constexpr std::int32_t kImmortalBlockEffect = 100404;

// An index without a row answers false, so callers treat an unknown card like one that is no unit.
bool IsUnitCard(std::int64_t cardIndex) {
    const auto row = BattleTables::FindCard(cardIndex);
    return row && row->table.type == CardType::unit;
}

// Null when the chip has no template.
engine::GameObject* InstantiateChip(std::string_view chip, engine::GameObject* parent) {
    // One buffer for every path: a unit is made on every summon, mostly without a template.
    thread_local std::string path;
    path.assign(kChipFolder).append(chip);
    return engine::Resources::HasTemplate(path) ? engine::Instantiate(path, parent) : nullptr;
}

// Yields a unit in every case. GetOrAddComponent takes the BoardUnit a template already carries
// and adds one only where there is none.
BoardUnit& MakeUnitObject(engine::GameObject* parent, const std::string& chip) {
    if (!chip.empty()) {
        if (engine::GameObject* object = InstantiateChip(chip, parent)) {
            return object->GetOrAddComponent<BoardUnit>();
        }
    }
    // Headless, or a chip without a template: the unit keeps its rules and shows nothing. Named plainly, a
    // name short enough to need no heap block on every summon; its card says what it is.
    return engine::GameObject::Create("Unit", parent).AddComponent<BoardUnit>();
}

}  // namespace

// creatureCard becomes the unit, while attackerRuntimeCard only tells whose summon it is; a unit
// played from the hand is passed as both. Null comes back before anything is made. Free places are
// not counted here: SummonUnit and MakeUnit check slotMax and find the slot first.
BoardUnit* Player::AddUnitToPlayerBoardZone(const RuntimeCardPtr& attackerRuntimeCard,
                                            const RuntimeCardPtr& creatureCard, BoardSlot* spawnPoint) {
    if (!creatureCard) {
        return nullptr;
    }
    const auto row = creatureCard->Row();
    if (!row || row->table.type != CardType::unit) {
        return nullptr;
    }
    BoardUnit& unit = MakeUnitObject(&GetGameObject(), row->table.chip);
    unit.ownerPlayer = engine::Ref<Player>(this);
    unit.Init(creatureCard);
    // From here on the unit counts towards slotMax, so the next pass of a summoning loop already
    // sees it.
    playerBoardCards.emplace_back(&unit);
    // The owner's handle is locked only for someone to count the summon.
    if (attackerRuntimeCard && !IBattleFeedback::IsSilent()) {
        const auto summoner = attackerRuntimeCard->GetOwnerPlayer();
        if (summoner && summoner->isMyteam) {
            IBattleFeedback::Current().UpdateQuestCompleteCountData(QuestSubType::summon, row->table.baseId,
                                                                    0, 1);
        }
    }
    mHost->AddUnitBaseOnSpawnPoint(unit, spawnPoint);
    return &unit;
}

// The smaller of the wish and the free places: with slotMax 5 and 4 units held, a wish for 3 gives
// 1. The subtraction has no floor, which is why SummonUnit clamps its result at 0.
std::int32_t Player::PreSummonUnitCount(std::int64_t cardIndex, std::int32_t summonCount) const {
    if (!IsUnitCard(cardIndex)) {
        return 0;
    }
    const auto free =
        BattleTables::GetSystemConf().slotMax - static_cast<std::int32_t>(playerBoardCards.size());
    return std::min(summonCount, free);
}

// The returned number is worked out before the first unit is placed. Without a battle it is still
// returned, and no unit is made.
std::int32_t Player::SummonUnit(const RuntimeCardPtr& attackerRuntimeCard, std::int64_t cardIndex,
                                std::int32_t summonCount) {
    const std::int32_t count = PreSummonUnitCount(cardIndex, summonCount);
    ISystemEffectBattle* battle = mHost->GetSystemEffectBattle();
    if (count <= 0 || !battle) {
        return std::max(count, 0);
    }
    const std::int32_t slotMax = BattleTables::GetSystemConf().slotMax;
    // The loop counts up to the wish, but the size check on each pass stops it at slotMax: with 2
    // places free and a wish for 5, the third pass breaks.
    for (std::int32_t i = 0; i < summonCount; ++i) {
        if (static_cast<std::int32_t>(playerBoardCards.size()) >= slotMax) {
            break;
        }
        // The pass number serves as seed offset, so each unit of one summon asks for its slot with
        // a different offset.
        BoardSlot* slot = battle->GetTouchPointManager().FindRandomEmptySpawnPoint(isMyteam, i);
        if (!slot) {
            break;
        }
        // Made only once a slot is found, so a pass that breaks off uses up no instance id and
        // leaves no card in the zone.
        RuntimeCardPtr card = RuntimeCard::Create();
        card->SetInfo(cardIndex, playerInfo->TakeCardInstanceId(), playerInfo);
        GetZone(CardZoneType::Board)->AddCard(card, true);
        AddUnitToPlayerBoardZone(attackerRuntimeCard, card, slot);
    }
    return count;
}

// With bInitStat the new card starts from the table's values; without it, it takes over
// summonCard's current stats, buffs included, through the copying SetInfo. Either way it is a
// separate card with its own instance id.
bool Player::MakeUnit(const RuntimeCardPtr& summonCard, std::int32_t nRandomSeedOffset, bool bInitStat) {
    ISystemEffectBattle* battle = mHost->GetSystemEffectBattle();
    if (!battle || !summonCard ||
        static_cast<std::int32_t>(playerBoardCards.size()) >= BattleTables::GetSystemConf().slotMax ||
        !IsUnitCard(summonCard->cardIndex)) {
        return false;
    }
    // The slot is chosen before the card is made: a full board must not leave a unit-less card behind.
    BoardSlot* slot = battle->GetTouchPointManager().FindRandomEmptySpawnPoint(isMyteam, nRandomSeedOffset);
    if (!slot) {
        return false;
    }
    RuntimeCardPtr card = RuntimeCard::Create();
    const std::int32_t instanceId = playerInfo->TakeCardInstanceId();
    if (bInitStat) {
        card->SetInfo(summonCard->cardIndex, instanceId, playerInfo);
    } else if (!card->SetInfo(*summonCard, instanceId, playerInfo)) {
        return false;
    }
    GetZone(CardZoneType::Board)->AddCard(card, true);
    return AddUnitToPlayerBoardZone(summonCard, card, slot) != nullptr;
}

// The list is moved into the step, which keeps the cards alive until the delay is over. Each
// card's place in the list is its seed offset, and the first one that cannot be placed ends the
// rest.
void Player::MakeUnitList(float delay, std::vector<RuntimeCardPtr> cardList) {
    if (cardList.empty()) {
        return;
    }
    DeferWhileAlive(delay, [cards = std::move(cardList)](Player& side) {
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (!side.MakeUnit(cards[i], static_cast<std::int32_t>(i), false)) {
                return;
            }
        }
    });
}

// passBoardUnit is left out of the question, and a unit that no longer exists counts as done. An
// empty board therefore answers true.
bool Player::checkAllBoardUnitUsedTurn(const UnitBase* passBoardUnit) const {
    return std::ranges::all_of(playerBoardCards, [passBoardUnit](const engine::Ref<BoardUnitBase>& held) {
        const BoardUnitBase* unit = held.Get();
        return !unit || unit == passBoardUnit || unit->GetUsedCurrentRoundTurn();
    });
}

void Player::DrawBuffUI() {
    for (const auto& held : playerBoardCards) {
        if (BoardUnitBase* unit = held.Get()) {
            unit->DrawBuffUI();
        }
    }
}

// With bPreCheckDied it only predicts: 5 attack against 5 HP is lethal, and nothing changes. The
// real blow returns false whatever it did, so its result says nothing about a death.
bool Player::FightPlayer(bool bPreCheckDied, const RuntimeCardPtr& attackingUnit, Player* attackedPlayer) {
    // Only whether the card still has an owner: no need to lock its handle for that.
    if (!attackingUnit || attackingUnit->ownerPlayer.expired() || !attackedPlayer ||
        !attackedPlayer->statManager) {
        return bDead;
    }
    const std::int32_t atk = attackingUnit->GetStatManager().GetAtk();
    if (bPreCheckDied) {
        // GetHp counts the shield.
        return atk >= attackedPlayer->statManager->GetHp();
    }
    attackedPlayer->statManager->AddHP(attackingUnit.get(), -atk, SystemEffectType::none);
    GetHost().PlayCameraShake(InGameCameraShakeType::PlayerAttack);
    return false;
}

// Predicts or carries out one unit's blow on another, with the counter blow in the same call. The
// result tells whether the target dies; the attacker's own death by a counter is not reported.
bool Player::FightCreature(bool bPreCheckDied, BoardUnitBase* attackingUnit, BoardUnitBase* targetUnit,
                           float& unitActionDelayDeffenderBuff) {
    // Zeroed before the first return, so that invalid input and a prediction both leave the caller
    // a delay of 0.
    unitActionDelayDeffenderBuff = 0;
    if (!attackingUnit || !targetUnit || !targetUnit->runtimeCard || !attackingUnit->runtimeCard) {
        return false;
    }
    StatManager& attacker = attackingUnit->runtimeCard->GetStatManager();
    StatManager& target = targetUnit->runtimeCard->GetStatManager();
    const bool immortal = target.GetStatValue(StatType::Immortal) > 0;
    // A deadly attack deals exactly the HP the target has: against 7 HP an attacker with 2 attack
    // deals 7.
    const std::int32_t damage =
        attacker.GetStatValue(StatType::Deadly_Attack) >= 1 ? target.GetHp() : attacker.GetAtk();
    if (bPreCheckDied) {
        // The prediction changes nothing, so it holds nothing.
        return !immortal && damage >= target.GetHp();
    }
    // Held: a lethal blow takes the units off the board, which may drop the last other references.
    const RuntimeCardPtr attackerCard = attackingUnit->runtimeCard;
    const RuntimeCardPtr targetCard = targetUnit->runtimeCard;
    const engine::Ref<BoardUnitBase> targetRef(targetUnit);
    const float defenderBuffDelay = BattleTables::GetSystemConf().unitActionDelayDeffenderBuff;
    // Counter and attack are read before the blow: a lethal one rebuilds the target's stats, and a
    // buffed value read afterwards would be lost.
    const std::int32_t counter = target.GetStatValue(StatType::Counter);
    // Only a counter blow asks after the attacker again.
    const engine::Ref<BoardUnitBase> attackerRef(counter >= 1 ? attackingUnit : nullptr);
    const std::int32_t targetAtk = target.GetAtk();
    bool died = false;
    if (!immortal) {
        target.AddHP(attackerCard.get(), -damage, SystemEffectType::none);
        // A lethal blow has already sent the card to the grave, which rebuilt its stats.
        const BoardUnitBase* struck = targetRef.Get();
        // HP alone would miss a death, since rebuilt stats show the card's starting HP again. A
        // vanished unit or its bDead flag therefore counts as well.
        died = !struck || struck->bDead || target.GetHp() <= 0;
        if (died) {
            GetHost().PlayCameraShake(InGameCameraShakeType::Dead_Unit);
        }
    } else {
        GetHost().ShowUnitEffect(*targetUnit, kImmortalBlockEffect);
        unitActionDelayDeffenderBuff = defenderBuffDelay;
    }
    // The counter also comes from a target that has just died, with the attack it had before: 3
    // attack then costs the attacker 3 HP.
    if (counter >= 1) {
        if (attacker.GetStatValue(StatType::Immortal) <= 0) {
            attacker.AddHP(targetCard.get(), -targetAtk, SystemEffectType::U_Counter);
        } else if (BoardUnitBase* still = attackerRef.Get()) {
            GetHost().ShowUnitEffect(*still, kImmortalBlockEffect);
        }
        target.SpendBuffTurn(BuffDecreaseTimingType::Run_Revenge);
        // The attacker spends this timing only when countered, as only then was it struck itself;
        // an immortal attacker spends it too.
        attacker.SpendBuffTurn(BuffDecreaseTimingType::UnitDamageAndSkillDamage);
        unitActionDelayDeffenderBuff = defenderBuffDelay;
    }
    // Spent after every blow, blocked ones included, and only now, so that an immortality running
    // out on it still held for this blow.
    target.SpendBuffTurn(BuffDecreaseTimingType::UnitDamageAndSkillDamage);
    return died;
}

void Player::OnStartTurn() {
    if (mViewShown) {
        mView->StartTurnCountdown(mHost->GetTurnOverRemainTime());
    }
}

void Player::OnEndTurn() {
    SelectCard(nullptr);
    mView->StopTurnCountdown();
    // Free uses left over end with the turn. PayForCard takes one of them in place of mana.
    playerInfo->currentTurnFreeUseCardCount = 0;
    for (const RuntimeCardPtr& card : std::as_const(*GetZone(CardZoneType::Hand)).GetCards()) {
        card->GetStatManager().SpendBuffTurn(BuffDecreaseTimingType::End_Turn);
    }
    // Comes last, so the highlight is worked out after the selection, the free uses and the hand's
    // buffs have changed.
    UpdateHandCardsHighlight();
}

// Without a battle there is no clock, and the step is dropped, not run at once.
void Player::DeferOnBattleClock(float seconds, std::function<void()>&& step) {
    if (ISystemEffectBattle* battle = mHost->GetSystemEffectBattle()) {
        battle->Defer(seconds, std::move(step));
    }
}

}  // namespace Duelframe
