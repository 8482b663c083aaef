#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/AIPlayer.h"
#include "battle/IAIPlayerDriver.h"
#include "tests/battle/effects/EffectTestBattle.h"

namespace ai_test {

// The driver as the computer player sees it, over the effect test battle. A play lands at once (mana paid,
// the card out of the hand, a unit on its slot), is refused, or is taken while nothing happens.
class TestAIDriver final : public IAIPlayerDriver {
public:
    enum class Outcome { Played, Refused, TakenButNotPlayed };

    explicit TestAIDriver(effect_test::EffectTestBattle& battle) : mBattle(battle) {}

    bool CheckValidGamePlayStatus() const override { return acceptsMoves; }
    void SendTurnEnd(UnitBase* sUnitBase) override;
    ISystemEffectBattle& GetSystemEffectBattle() override { return mBattle; }
    bool PlayCardAction(Duelframe::Player& side, const RuntimeCardPtr& card,
                        const BoardSlot& touchPoint) override;
    bool UseMagicCard(Duelframe::Player& side, const RuntimeCardPtr& card, UnitBase* sTarget) override;

    bool acceptsMoves = true;
    Outcome outcome = Outcome::Played;
    // "#7" for a unit card, "#7>other/2" or "#7>none" for a magic card at its target.
    std::vector<std::string> plays;
    int turnEnds = 0;
    std::function<void()> onTurnEnd;
    std::function<void()> onPlay;

private:
    bool Finish(Duelframe::Player& side, const RuntimeCardPtr& card);

    effect_test::EffectTestBattle& mBattle;
};

// The effect test battle with the computer moving the other side (empty decks, no mana) and the scoring
// constants set to plain numbers.
class AIFixture : public effect_test::EffectFixture {
protected:
    static constexpr float kKillWeight = 1.5f;
    static constexpr float kMyKillWeight = 0.5f;

    void SetUp() override;
    void TearDown() override;

    Duelframe::Player& Computer() { return battle->Other(); }
    void SetMana(std::int32_t mana);
    // A new card row of that type, with an index of its own (table.index).
    CardWappingTable& NewCard(CardType type, std::int16_t cost, std::int32_t atk = 0, std::int32_t hp = 0);
    RuntimeCardPtr InHand(const CardWappingTable& row) {
        return battle->AddToZone(Computer(), CardZoneType::Hand, row.table.index);
    }
    // The effect row with its scoring fields.
    SystemEffectTable& ScoredEffect(SystemEffectType type, bool good, StatType aiRef, float weight,
                                    float aiBase = 0);
    // An effect record aimed at objects of that kind, scored by the calculation type.
    static SystemEffectData Aimed(SystemEffectType type, TargetType target, std::int32_t value,
                                  SystemEffectAIType calculation = SystemEffectAIType::Calcurate_Basic);

    std::optional<TestAIDriver> driver;
    std::optional<AIPlayer> ai;

private:
    std::int64_t mNextCard = 500;
};

}  // namespace ai_test
