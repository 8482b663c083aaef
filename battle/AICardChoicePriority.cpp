#include "battle/AICardChoicePriority.h"

#include <algorithm>

#include "battle/AITargetPriority.h"
#include "battle/BattleTables.h"
#include "battle/EffectTargetKinds.h"
#include "battle/PlayerInfo.h"

namespace {

std::int32_t BoardCardCount(const Duelframe::PlayerInfo* owner) {
    const Duelframe::RuntimeZone* board = owner ? owner->GetZone(CardZoneType::Board) : nullptr;
    return board ? static_cast<std::int32_t>(board->GetCards().size()) : 0;
}

// Whether aiming the record reads the card's own instance id: to leave its own unit out, or to seed a draw.
bool ReadsTheCardsInstance(const SystemEffectData& record) {
    switch (record.eSkillTargetType) {
        case TargetType::AttackerTeam_AllUnit_OutMe:
        case TargetType::TargetTeam_AllUnit_OutMe:
        case TargetType::AllUnit_OutMe:
        case TargetType::AttackerTeam_RandomUnit:
        case TargetType::OtherTeam_RandomUnit:
        case TargetType::AllRandomUnit:
            return true;
        default:
            return false;
    }
}

// Whether the row's score reads nothing of a card without a unit but the row and the card's owner: then
// every such card of the row and owner scores the same.
bool ScoresOnlyByRowAndOwner(const CardWappingTable& row) {
    const auto& select = row.lSelectCardMagicSystemEffectData;
    const auto& used = row.lUsedCardSystemEffectData;
    return (select.empty() || !ReadsTheCardsInstance(select.front())) &&
           std::none_of(used.begin(), used.end(), ReadsTheCardsInstance);
}

}  // namespace

float AICardChoicePriority::GetAICardChoicePriorityPoint(const RuntimeCard& sCard) const {
    const auto row = sCard.Row();
    if (!row) {
        return 0;
    }
    const auto owner = sCard.GetOwnerPlayer();
    return ScoreOf(sCard, *row, owner.get(), mSelection.SidesOfOwner(owner.get())).point;
}

AICardChoicePriority::Score AICardChoicePriority::ScoreOf(const RuntimeCard& sCard,
                                                          const CardWappingTable& row,
                                                          const Duelframe::PlayerInfo* owner,
                                                          const TargetSelection::Sides& sides) const {
    mEffectRows.Follow(BattleTables::Current());
    Score score;
    if (row.table.type == CardType::unit) {
        if (BoardCardCount(owner) >= BattleTables::GetSystemConf().slotMax) {
            return score;
        }
        score.point = AITargetPriority::UnitStrength(row.table.atk, row.table.hp);
    }
    if (!row.lSelectCardMagicSystemEffectData.empty()) {
        // The aim and the worth read the same record's row.
        const SystemEffectData& select = row.lSelectCardMagicSystemEffectData.front();
        const AITargetChoice::Choice choice =
            mTargetChoice.Choose(sides, row, mEffectRows.Of(select.eSystemEffectType));
        score.target = choice.target;
        score.point += SelectPoint(sides, sCard, choice, select);
    }
    for (const SystemEffectData& used : row.lUsedCardSystemEffectData) {
        // The list is its own first-effect list and is emptied before it is read: an effect aimed at the
        // select effect's targets is scored on none.
        score.point += RecordPoint(sides, sCard, score.target, used, &mTargets);
    }
    return score;
}

float AICardChoicePriority::RecordPoint(const TargetSelection::Sides& sides, const RuntimeCard& sCard,
                                        UnitBase* chosen, const SystemEffectData& record,
                                        const TargetSelection::UnitList* defender) const {
    static const TargetSelection::UnitList kNoTargets;
    const auto pointOn = [&](const TargetSelection::UnitList& targets) {
        return AIEffectPriority::GetAITargetListSystemEffectPriorityPoint(
            sides.own, mEffectRows.Of(record.eSystemEffectType), record, targets);
    };
    if (!AIEffectPriority::ScoresTargets(record)) {
        return pointOn(kNoTargets);
    }
    // Aimed at the card's own unit, which a card in the hand does not have.
    if (record.eSkillTargetType == TargetType::Attacker && !sCard.ownerUnit) {
        return 0.0f;
    }
    mSelection.FindMagicTarget(sides, sCard, chosen, record, defender, mTargets);
    return mTargets.empty() ? 0.0f : pointOn(mTargets);
}

float AICardChoicePriority::SelectPoint(const TargetSelection::Sides& sides, const RuntimeCard& sCard,
                                        const AITargetChoice::Choice& choice,
                                        const SystemEffectData& select) const {
    if (select.eSkillTargetType != TargetType::Target || !AIEffectPriority::ScoresTargets(select)) {
        return RecordPoint(sides, sCard, choice.target, select, nullptr);
    }
    // Aimed at the chosen target alone, whose worth the choice has already worked out.
    return choice.target ? AIEffectPriority::GetAITargetSystemEffectPriorityPointOn(
                               sides.own, mEffectRows.Of(select.eSystemEffectType), select, *choice.target,
                               choice.worth)
                         : 0.0f;
}

const SystemEffectTable* AICardChoicePriority::EffectRows::Of(SystemEffectType type) {
    const std::size_t place = static_cast<std::uint32_t>(type) % kPlaces;
    const std::uint64_t bit = std::uint64_t{1} << place;
    if ((mKnown & bit) && mTypes[place] == type) {
        return mRows[place];
    }
    const SystemEffectTable* row = BattleTables::FindSystemEffect(type);
    // A missing row is not kept: tables being filled may add it later.
    if (row) {
        mTypes[place] = type;
        mRows[place] = row;
        mKnown |= bit;
    }
    return row;
}

std::optional<AICardChoicePriority::Score> AICardChoicePriority::HandScores::Of(
    const RuntimeCard& sCard, const CardWappingTable& sRow) {
    const Duelframe::PlayerInfo* owner = OwnerOf(sCard);
    // A card on the board would aim from its unit.
    const bool unitless = !sCard.ownerUnit;
    if (unitless && ScoredBefore(sCard.cardIndex, owner) && ScoresOnlyByRowAndOwner(sRow)) {
        return std::nullopt;
    }
    if (unitless && mScoredCount < mScored.size()) {
        mScored[mScoredCount++] = {sCard.cardIndex, owner};
    }
    if (!mSidesFound || owner != mOwner) {
        mSides = mPriority.mSelection.SidesOfOwner(owner);
        mOwner = owner;
        mSidesFound = true;
    }
    return mPriority.ScoreOf(sCard, sRow, owner, mSides);
}

const Duelframe::PlayerInfo* AICardChoicePriority::HandScores::OwnerOf(const RuntimeCard& sCard) {
    if (!EffectTargetKinds::IsOwnerHeldBy(sCard, *mOwnerHandle)) {
        mTakenOwner = sCard.GetOwnerPlayer();
        mOwnerHandle = &mTakenOwner;
    }
    return mOwnerHandle->get();
}

bool AICardChoicePriority::HandScores::ScoredBefore(std::int64_t cardIndex,
                                                    const Duelframe::PlayerInfo* owner) const {
    for (std::size_t index = 0; index < mScoredCount; ++index) {
        if (mScored[index].cardIndex == cardIndex && mScored[index].owner == owner) {
            return true;
        }
    }
    return false;
}

AICardChoicePriority::HandScores::Pick AICardChoicePriority::HandScores::BestAffordable(
    const std::vector<RuntimeCardPtr>& hand, std::int32_t mana) {
    Pick best;
    for (const RuntimeCardPtr& card : hand) {
        if (card->GetStatManager().GetCost() > mana) {
            continue;
        }
        const CardWappingTable* row = card->Row();
        if (!row) {
            continue;
        }
        // A card that scores as an earlier one cannot beat it.
        const auto score = Of(*card, *row);
        if (score && score->point > best.score.point) {
            best = {&card, row, *score};
        }
    }
    return best;
}
