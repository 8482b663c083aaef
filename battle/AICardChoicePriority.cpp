#include "battle/AICardChoicePriority.h"

#include <algorithm>

#include "battle/AITargetPriority.h"
#include "battle/BattleTables.h"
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
    Score score;
    if (row.table.type == CardType::unit) {
        if (BoardCardCount(owner) >= BattleTables::GetSystemConf().slotMax) {
            return score;
        }
        score.point = AITargetPriority::UnitStrength(row.table.atk, row.table.hp);
    }
    score.target = mTargetChoice.FindTarget(sides, row);
    if (!row.lSelectCardMagicSystemEffectData.empty()) {
        score.point +=
            RecordPoint(sides, sCard, score.target, row.lSelectCardMagicSystemEffectData.front(), nullptr);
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
    if (!AIEffectPriority::ScoresTargets(record)) {
        return AIEffectPriority::GetAITargetListSystemEffectPriorityPoint(sides.own, record, kNoTargets);
    }
    mSelection.FindMagicTarget(sides, sCard, chosen, record, defender, mTargets);
    return mTargets.empty()
               ? 0.0f
               : AIEffectPriority::GetAITargetListSystemEffectPriorityPoint(sides.own, record, mTargets);
}

AICardChoicePriority::HandScores::HandScores(const AICardChoicePriority& priority) : mPriority(priority) {}

std::optional<AICardChoicePriority::Score> AICardChoicePriority::HandScores::Of(
    const RuntimeCard& sCard, const CardWappingTable& sRow) {
    const auto ownerHandle = sCard.GetOwnerPlayer();
    const Duelframe::PlayerInfo* owner = ownerHandle.get();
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

bool AICardChoicePriority::HandScores::ScoredBefore(std::int64_t cardIndex,
                                                    const Duelframe::PlayerInfo* owner) const {
    for (std::size_t index = 0; index < mScoredCount; ++index) {
        if (mScored[index].cardIndex == cardIndex && mScored[index].owner == owner) {
            return true;
        }
    }
    return false;
}
