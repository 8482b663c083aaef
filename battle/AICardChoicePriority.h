#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/AIEffectPriority.h"
#include "battle/AITargetChoice.h"
#include "battle/RuntimeCard.h"
#include "battle/TargetSelection.h"
#include "tables/TableEnums.h"

class BattleTables;
class ISystemEffectBattle;
struct CardWappingTable;
struct SystemEffectTable;
namespace Duelframe {
class PlayerInfo;
}

// The computer player's score of playing a hand card now: a unit card's own strength (nothing while its
// board is full), plus the worth of its first select effect and of each after-use effect on the targets they
// would hit from the target the computer would aim at. A unit's own passives are not scored. Reads the
// battle and changes nothing but the candidates' scratch keys.
class AICardChoicePriority {
public:
    // A card's score with the object its select effect would be aimed at (null for none).
    struct Score {
        float point = 0;
        UnitBase* target = nullptr;
    };

    // The target list gets its room at once rather than regrowing over the first scores.
    explicit AICardChoicePriority(ISystemEffectBattle& battle)
        : mSelection(battle), mTargetChoice(mSelection) {
        mTargets.reserve(TargetSelection::MostTargets());
    }
    // The target choice observes this object's own target selection.
    AICardChoicePriority(const AICardChoicePriority&) = delete;
    AICardChoicePriority& operator=(const AICardChoicePriority&) = delete;

    float GetAICardChoicePriorityPoint(const RuntimeCard& sCard) const;
    const AITargetChoice& GetTargetChoice() const { return mTargetChoice; }

    // Scores the cards of one hand while nothing changes the battle. The sides of an owner are found once,
    // and a card that would score exactly as an earlier card of the same row and owner is not scored again.
    class HandScores {
    public:
        // The hand's side owns its cards as a rule: its handle, which must stay as it is while the hand is
        // scored, tells them without taking the owner.
        HandScores(const AICardChoicePriority& priority,
                   const std::shared_ptr<Duelframe::PlayerInfo>& usualOwner)
            : mPriority(priority), mOwnerHandle(&usualOwner) {}
        HandScores(const HandScores&) = delete;
        HandScores& operator=(const HandScores&) = delete;

        // A hand card with its row and score; a null card for none.
        struct Pick {
            const RuntimeCardPtr* card = nullptr;
            const CardWappingTable* row = nullptr;
            Score score;
        };
        // Of the hand's cards that cost at most the mana, the first with the highest score above 0. A card
        // without a row scores 0. The hand is read in place: scoring changes nothing.
        Pick BestAffordable(const std::vector<RuntimeCardPtr>& hand, std::int32_t mana);

    private:
        // The score of the card of that row; none when an earlier card's score is its score.
        [[gnu::always_inline]] inline std::optional<Score> Of(const RuntimeCard& sCard,
                                                              const CardWappingTable& sRow);
        // A scored card without a unit.
        struct ScoredCard {
            std::int64_t cardIndex;
            const Duelframe::PlayerInfo* owner;
        };
        // A hand's worth; a card past them is scored in full.
        static constexpr std::size_t kRemembered = 10;

        bool ScoredBefore(std::int64_t cardIndex, const Duelframe::PlayerInfo* owner) const;
        // The card's owner, null when gone. A hand's cards mostly share one: the handle of an owner other
        // than the usual one is taken once and held while the hand is scored.
        [[gnu::always_inline]] inline const Duelframe::PlayerInfo* OwnerOf(const RuntimeCard& sCard);

        const AICardChoicePriority& mPriority;
        std::shared_ptr<Duelframe::PlayerInfo> mTakenOwner;
        const std::shared_ptr<Duelframe::PlayerInfo>* mOwnerHandle;
        const Duelframe::PlayerInfo* mOwner = nullptr;
        bool mSidesFound = false;
        TargetSelection::Sides mSides;
        std::array<ScoredCard, kRemembered> mScored;
        std::size_t mScoredCount = 0;
    };

private:
    // The effect rows the scores read, each type looked up once while the same tables are installed (rows
    // stay where they are while their tables stay loaded): the same few records are scored on every pass of
    // every turn.
    class EffectRows {
    public:
        // Forgets every row when other tables were installed since the last call.
        void Follow(const BattleTables& tables) {
            if (&tables != mTables) {
                mTables = &tables;
                mKnown = 0;
            }
        }
        // Null when the tables have no row of that type; such a type is looked up again.
        const SystemEffectTable* Of(SystemEffectType type);

    private:
        // A type takes the place of an earlier one of the same remainder.
        static constexpr std::size_t kPlaces = 64;

        const BattleTables* mTables = nullptr;
        std::uint64_t mKnown = 0;  // a bit for each place that holds a row found
        std::array<SystemEffectType, kPlaces> mTypes{};
        std::array<const SystemEffectTable*, kPlaces> mRows{};
    };

    // Inlined where the hand is scored: called once for every card scored.
    [[gnu::always_inline]] inline Score ScoreOf(const RuntimeCard& sCard, const CardWappingTable& row,
                                                const Duelframe::PlayerInfo* owner,
                                                const TargetSelection::Sides& sides) const;
    // The worth of one record aimed from the chosen target; defender as FindMagicTarget takes it.
    float RecordPoint(const TargetSelection::Sides& sides, const RuntimeCard& sCard, UnitBase* chosen,
                      const SystemEffectData& record, const TargetSelection::UnitList* defender) const;
    // The worth of the first select effect, aimed at the target chosen for it.
    float SelectPoint(const TargetSelection::Sides& sides, const RuntimeCard& sCard,
                      const AITargetChoice::Choice& choice, const SystemEffectData& select) const;

    mutable EffectRows mEffectRows;
    TargetSelection mSelection;
    AITargetChoice mTargetChoice;
    // Reused by every score this object makes.
    mutable TargetSelection::UnitList mTargets;
};
