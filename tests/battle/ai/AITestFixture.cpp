/*
 * Lets tests run the computer player against a scripted driver and build the card and effect rows
 * it scores. The driver logs each play as text, and changes zones and mana only when the outcome
 * is Played. Both kinds of play end in Finish, which charges the cost, runs the test's hook and
 * reports whether the play was taken. The fixture builds battle, driver and player in that order,
 * each on the one before.
 */
#include "tests/battle/ai/AITestFixture.h"

using Duelframe::Player;

namespace ai_test {

void TestAIDriver::SendTurnEnd(UnitBase* /*sUnitBase*/) {
    ++turnEnds;
    if (onTurnEnd) {
        onTurnEnd();
    }
}

bool TestAIDriver::PlayCardAction(Player& side, const RuntimeCardPtr& card, const BoardSlot& touchPoint) {
    plays.push_back("#" + std::to_string(card->instanceId));
    // Under the other outcomes the card stays in the hand, though the play is already logged. The
    // touch point must name an existing slot, since the result is dereferenced unchecked.
    if (outcome == Outcome::Played) {
        BoardSlot* slot = mBattle.mSlots.FindUnitTouchPoint(touchPoint.bIsMyTeam, touchPoint.unitSlot);
        side.GetZone(CardZoneType::Hand)->RemoveCard(card, true);
        mBattle.PlaceCardOnSlot(side, card, *slot);
    }
    return Finish(side, card);
}

bool TestAIDriver::UseMagicCard(Player& side, const RuntimeCardPtr& card, UnitBase* sTarget) {
    plays.push_back("#" + std::to_string(card->instanceId) + ">" +
                    (sTarget ? mBattle.mPresenter.Name(*sTarget) : "none"));
    if (outcome == Outcome::Played) {
        side.GetZone(CardZoneType::Hand)->RemoveCard(card, true);
        side.GetZone(CardZoneType::Dead)->AddCard(card, false);
    }
    return Finish(side, card);
}

bool TestAIDriver::Finish(Player& side, const RuntimeCardPtr& card) {
    // Paid before the hook runs, so onPlay sees the mana left: 3 with a card of cost 2 gives 1.
    if (outcome == Outcome::Played) {
        side.ManaStat->SetBaseValue(side.ManaStat->GetBaseValue() - card->GetStatManager().GetCost());
    }
    if (onPlay) {
        onPlay();
    }
    // TakenButNotPlayed also returns true, although no card moved and no mana was spent.
    return outcome != Outcome::Refused;
}

void AIFixture::SetUp() {
    EffectFixture::SetUp();
    battle->tables.Configuration().aiKillWeight = kKillWeight;
    battle->tables.Configuration().aiMyKillWeight = kMyKillWeight;
    driver.emplace(*battle);
    ai.emplace(*driver);
    // Passing the turn stops the player's routine through this hook, so ai must still exist
    // whenever the driver ends a turn.
    driver->onTurnEnd = [this] { ai->OnEndTurn(Computer()); };
}

void AIFixture::TearDown() {
    // Reverse order of construction: the player refers to the driver, and the driver to the
    // battle.
    ai.reset();
    driver.reset();
    EffectFixture::TearDown();
}

void AIFixture::SetMana(std::int32_t mana) {
    Computer().ManaStat->SetBaseValue(mana);
}

CardWappingTable& AIFixture::NewCard(CardType type, std::int16_t cost, std::int32_t atk, std::int32_t hp) {
    // The counter gives each new row its own index, so one test can add several.
    return battle->tables.AddCard(mNextCard++, type, cost, atk, hp, 1);
}

SystemEffectTable& AIFixture::ScoredEffect(SystemEffectType type, bool good, StatType aiRef, float weight,
                                           float aiBase) {
    SystemEffectTable& row = battle->tables.AddSystemEffect(type, good ? 1 : 0, 0);
    row.aiRef = static_cast<std::int32_t>(aiRef);
    row.weight = weight;
    row.aiBase = aiBase;
    return row;
}

SystemEffectData AIFixture::Aimed(SystemEffectType type, TargetType target, std::int32_t value,
                                  SystemEffectAIType calculation) {
    SystemEffectData data = Record(type, value);
    data.eSkillTargetType = target;
    data.nTargetCount = 1;
    data.nAICalculateType = static_cast<std::int32_t>(calculation);
    return data;
}

}  // namespace ai_test
