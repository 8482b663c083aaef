#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battle/BoardUnit.h"
#include "battle/Player.h"
#include "engine/core/Object.h"
#include "tests/battle/BattleTestTables.h"
#include "tests/battle/TestBattleSide.h"
#include "tests/support/EngineFixture.h"

using Duelframe::Player;

namespace {

constexpr std::int64_t kUnit = 31;
constexpr std::int32_t kAtk = 3;
constexpr std::int32_t kHp = 4;

struct UnitViewLog {
    std::vector<std::pair<std::int32_t, std::int32_t>> stats;  // atk, hp
    std::vector<bool> sleeping;
    int buffRedraws = 0;
    int hides = 0;
};

class RecordingUnitView final : public IBoardUnitView {
public:
    explicit RecordingUnitView(UnitViewLog& log) : mLog(log) {}
    void ShowStats(std::int32_t atk, std::int32_t hp) override { mLog.stats.emplace_back(atk, hp); }
    void DrawBuffUI(const StatManager& /*stats*/) override { ++mLog.buffRedraws; }
    void SetSleepingEnabled(bool enabled) override { mLog.sleeping.push_back(enabled); }
    void Hide() override { ++mLog.hides; }

private:
    UnitViewLog& mLog;
};

// A unit of a card on a side's board, made as a card play makes it: owner first, then the card.
class BoardUnitTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        tables.emplace();
        tables->AddCard(kUnit, CardType::unit, 2, kAtk, kHp, 1, 0);
        tables->AddStage(host->stageIndex).startingCard = 0;
        side = &engine::GameObject::Create("side").AddComponent<Player>();
        side->Bind(host, nullptr);
        side->SetInfo(true, 1, static_cast<std::int32_t>(BattleTestTables::kAvatar), {}, 1000);
    }
    void TearDown() override {
        tables.reset();
        EngineFixture::TearDown();
    }

    BoardUnit& PlaceUnit(std::unique_ptr<IBoardUnitView> view) {
        card = RuntimeCard::Create();
        card->SetInfo(kUnit, side->playerInfo->TakeCardInstanceId(), side->playerInfo);
        side->GetZone(CardZoneType::Board)->AddCard(card, true);
        auto& unit = engine::GameObject::Create("unit").AddComponent<BoardUnit>();
        unit.SetView(std::move(view));
        unit.ownerPlayer = side;
        unit.Init(card);
        side->playerBoardCards.emplace_back(&unit);
        return unit;
    }

    std::optional<BattleTestTables> tables;
    std::shared_ptr<battle_test::TestBattleHost> host = std::make_shared<battle_test::TestBattleHost>();
    Player* side = nullptr;
    RuntimeCardPtr card;
};

TEST_F(BoardUnitTest, AGivenViewFollowsEveryStatChangeAndTheSleep) {
    UnitViewLog log;
    BoardUnit& unit = PlaceUnit(std::make_unique<RecordingUnitView>(log));
    ASSERT_FALSE(log.stats.empty());
    EXPECT_EQ(log.stats.back(), std::make_pair(kAtk, kHp));

    unit.statManager->AddStatValue(StatType::ATK, 2);
    EXPECT_EQ(log.stats.back(), std::make_pair(kAtk + 2, kHp));
    unit.statManager->AddHP(nullptr, -1, SystemEffectType::none);
    EXPECT_EQ(log.stats.back(), std::make_pair(kAtk + 2, kHp - 1));

    unit.AddSleepBuff(1);
    ASSERT_FALSE(log.sleeping.empty());
    EXPECT_TRUE(log.sleeping.back());
    const int redraws = log.buffRedraws;
    unit.DrawBuffUI();
    EXPECT_EQ(log.buffRedraws, redraws + 1);

    unit.statManager->AddHP(nullptr, -kHp, SystemEffectType::none);
    EXPECT_TRUE(unit.bDead);
    EXPECT_EQ(log.hides, 1);
}

// Without a view of its own the unit skips what only a view would read; the rules must not notice.
TEST_F(BoardUnitTest, ABareUnitStillSleepsAndDiesByItsStats) {
    BoardUnit& unit = PlaceUnit(nullptr);
    unit.AddSleepBuff(1);
    EXPECT_TRUE(unit.GetSleep());
    unit.statManager->AddHP(nullptr, -kHp, SystemEffectType::none);
    EXPECT_TRUE(unit.bDead);
    EXPECT_TRUE(side->GetZone(CardZoneType::Board)->GetCards().empty());
}

// A unit set up again with another card listens to that card alone: the first card's fall is no longer its
// own, with or without a view.
TEST_F(BoardUnitTest, AUnitSetUpAgainFollowsOnlyItsNewCard) {
    for (const bool shown : {false, true}) {
        UnitViewLog log;
        BoardUnit& unit = PlaceUnit(shown ? std::make_unique<RecordingUnitView>(log) : nullptr);
        const RuntimeCardPtr first = card;
        const RuntimeCardPtr second = RuntimeCard::Create();
        second->SetInfo(kUnit, side->playerInfo->TakeCardInstanceId(), side->playerInfo);
        unit.Init(second);
        const std::size_t shownBefore = log.stats.size();

        first->statManager->AddStatValue(StatType::ATK, 2);
        first->statManager->AddHP(nullptr, -kHp, SystemEffectType::none);
        EXPECT_FALSE(unit.bDead) << shown;
        EXPECT_EQ(log.stats.size(), shownBefore) << shown;

        second->statManager->AddHP(nullptr, -kHp, SystemEffectType::none);
        EXPECT_TRUE(unit.bDead) << shown;
    }
}

// A bare unit does not listen to its attack; one given its view later must still redraw on every change.
TEST_F(BoardUnitTest, AViewGivenAfterTheCardFollowsAttackChanges) {
    BoardUnit& unit = PlaceUnit(nullptr);
    UnitViewLog log;
    unit.SetView(std::make_unique<RecordingUnitView>(log));
    const std::size_t before = log.stats.size();
    unit.statManager->AddStatValue(StatType::ATK, 2);
    ASSERT_GT(log.stats.size(), before);
    EXPECT_EQ(log.stats.back(), std::make_pair(kAtk + 2, kHp));
    const std::size_t perChange = log.stats.size() - before;
    unit.SetView(std::make_unique<RecordingUnitView>(log));
    const std::size_t again = log.stats.size();
    unit.statManager->AddStatValue(StatType::ATK, 1);
    EXPECT_EQ(log.stats.size() - again, perChange) << "a second view must not add a second handler";
}

// A battle skips its walks that redraw every unit's buff icons while no unit draws any: a unit must count
// from the view it gets until it loses it or is gone, or a shown battle would miss its redraws.
TEST_F(BoardUnitTest, AUnitCountsAsDrawingBuffsExactlyWhileItHasAView) {
    ASSERT_FALSE(BoardUnitBase::AnyDrawsBuffs());
    BoardUnit& bare = PlaceUnit(nullptr);
    EXPECT_FALSE(BoardUnitBase::AnyDrawsBuffs());

    UnitViewLog log;
    bare.SetView(std::make_unique<RecordingUnitView>(log));
    EXPECT_TRUE(BoardUnitBase::AnyDrawsBuffs());
    bare.DrawBuffUI();
    EXPECT_EQ(log.buffRedraws, 1);
    bare.SetView(nullptr);
    EXPECT_FALSE(BoardUnitBase::AnyDrawsBuffs());
    bare.DrawBuffUI();
    EXPECT_EQ(log.buffRedraws, 1);

    UnitViewLog shownLog;
    BoardUnit& shown = PlaceUnit(std::make_unique<RecordingUnitView>(shownLog));
    EXPECT_TRUE(BoardUnitBase::AnyDrawsBuffs());
    engine::Destroy(&shown.GetGameObject());
    StepFrames(1);
    EXPECT_FALSE(BoardUnitBase::AnyDrawsBuffs());
}

// A unit that goes while its card stays must take its handlers off the card's stats, or every unit a card
// ever stood as would stay listed on them.
TEST_F(BoardUnitTest, AUnitGoneBeforeItsCardLeavesNoHandlerOnTheCardsStats) {
    BoardUnit& unit = PlaceUnit(nullptr);
    const Duelframe::StatPtr atk = card->statManager->GetStat(StatType::ATK);
    const Duelframe::StatPtr hp = card->statManager->GetStat(StatType::HP);
    ASSERT_TRUE(atk && hp);
    ASSERT_TRUE(hp->onValueChanged.HasSubscribers());
    engine::Destroy(&unit.GetGameObject());
    StepFrames(1);
    EXPECT_FALSE(atk->onValueChanged.HasSubscribers());
    EXPECT_FALSE(hp->onValueChanged.HasSubscribers());
}

}  // namespace
