// Costs of the battle values: stat operations, the next-actor choice and the sync value of a position; and
// whole headless battles of the computer against itself, fought and replayed on the engine clock.
#include <benchmark/benchmark.h>

#include <bit>
#include <map>
#include <memory>
#include <vector>

#include "battle/BattleSideFactory.h"
#include "battle/BattleStageManager.h"
#include "battle/BattleStateHash.h"
#include "battle/BattleTables.h"
#include "battle/BoardUnitBase.h"
#include "battle/Player.h"
#include "battle/StatManager.h"
#include "battle/UnitBaseManager.h"
#include "bench/BenchEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tables/GameTableManager.h"
#include "tables/TextAssetSource.h"
#include "tests/battle/ComputerSidesFactory.h"
#include "tests/support/HeapCounter.h"

namespace {

constexpr const char* kDataFolder = "battle-bench-data";

using Duelframe::Modifier;
using Duelframe::Stat;

constexpr std::int64_t kAvatar = 1;
constexpr std::int64_t kUnit = 2;

// A card table of one avatar and one unit card, a stage-less battle.
class BenchTables final : public BattleTables {
public:
    BenchTables() {
        mConfiguration.maxMana = 10;
        mConfiguration.maxCardOnHand = 10;
        mConfiguration.maxCard = 30;
        Add(kAvatar, CardType::player, 0, 30, 3);
        Add(kUnit, CardType::unit, 3, 4, 5);
        mPrevious = Install(this);
    }
    ~BenchTables() override { Install(mPrevious); }

    const CardWappingTable* GetCard(std::int64_t index) const override {
        const auto found = mCards.find(index);
        return found == mCards.end() ? nullptr : &found->second;
    }
    const SystemEffectTable* GetSystemEffect(SystemEffectType) const override { return nullptr; }
    const StageTable* GetStage(std::int32_t) const override { return nullptr; }
    const BEConfiguration& GetConfiguration() const override { return mConfiguration; }
    std::string GetTextById(std::int32_t) const override { return {}; }

private:
    void Add(std::int64_t index, CardType type, std::int16_t cost, std::int32_t hp, std::int32_t speed) {
        CardWappingTable& card = mCards[index];
        card.table.index = static_cast<std::int32_t>(index);
        card.table.type = type;
        card.table.cost = cost;
        card.table.atk = 2;
        card.table.hp = hp;
        card.table.speed = speed;
        card.QuickAction = 1;
    }

    std::map<std::int64_t, CardWappingTable> mCards;
    BEConfiguration mConfiguration;
    const BattleTables* mPrevious = nullptr;
};

Modifier Buff(std::int32_t value, std::int32_t duration) {
    Modifier modifier;
    modifier.value = value;
    modifier.duration = duration;
    modifier.isGood = value > 0;
    modifier.eBuffDecreaseTimingType = BuffDecreaseTimingType::End_Turn;
    return modifier;
}

// A unit card's stats with a permanent modifier on each, as a buffed unit carries them.
std::unique_ptr<StatManager> MakeUnitStats() {
    auto stats = std::make_unique<StatManager>();
    for (const StatType type :
         {StatType::MANA_COST, StatType::ATK, StatType::HP, StatType::AGI, StatType::Stun}) {
        stats->AddStat(std::make_shared<Stat>(static_cast<std::int32_t>(type), 5, 0, 999));
        stats->GetStat(type)->AddModifier(Buff(1, Modifier::PERMANENT), true);
    }
    return stats;
}

void BM_StatManagerGetStatValue(benchmark::State& state) {
    const auto stats = MakeUnitStats();
    for (auto _ : state) {
        benchmark::DoNotOptimize(stats->GetAtk() + stats->GetHp() + stats->GetAgi() + stats->GetCost() +
                                 stats->GetStatValue(StatType::Stun));
    }
}
BENCHMARK(BM_StatManagerGetStatValue);

// One blow on a shielded side and its heal; the argument is the number of value-changed subscribers.
void BM_StatManagerAddHpThroughShield(benchmark::State& state) {
    StatManager stats;
    stats.AddStat(std::make_shared<Stat>(static_cast<std::int32_t>(StatType::HP), 30, 0, 30));
    stats.AddStat(std::make_shared<Stat>(static_cast<std::int32_t>(StatType::Player_ShieldHP), 0, 0, 999));
    std::int64_t heard = 0;
    for (int i = 0; i < state.range(0); ++i) {
        for (const StatType type : {StatType::HP, StatType::Player_ShieldHP}) {
            stats.GetStat(type)->onValueChanged.Subscribe(
                [&heard](std::int32_t, std::int32_t to) { heard += to; });
        }
    }
    for (auto _ : state) {
        stats.AddPlayerShiledHP(3);
        benchmark::DoNotOptimize(stats.AddHP(nullptr, -5, SystemEffectType::none));
        benchmark::DoNotOptimize(stats.AddHP(nullptr, 2, SystemEffectType::none));
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_StatManagerAddHpThroughShield)->Arg(0)->Arg(1);

void BM_StatManagerBuffAndSpend(benchmark::State& state) {
    const auto stats = MakeUnitStats();
    for (auto _ : state) {
        stats->AddBuff(StatType::ATK, Buff(2, 2), nullptr, true);
        stats->AddBuff(StatType::Stun, Buff(1, 1), nullptr, true);
        benchmark::DoNotOptimize(stats->SpendBuffTurn(BuffDecreaseTimingType::End_Turn));
        benchmark::DoNotOptimize(stats->SpendBuffTurn(BuffDecreaseTimingType::End_Turn));
    }
}
BENCHMARK(BM_StatManagerBuffAndSpend);

void BM_StatManagerClone(benchmark::State& state) {
    const auto stats = MakeUnitStats();
    stats->AddBuff(StatType::ATK, Buff(2, 3), nullptr, true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(stats->Clone());
    }
}
BENCHMARK(BM_StatManagerClone);

// A board unit whose sync share is (ATK + HP + AGI) times its slot.
class BenchUnit final : public BoardUnitBase {
public:
    std::int32_t GetTurnSpeed() const override { return statManager->GetAgi(); }
    std::int64_t GetSyncData() const override {
        return static_cast<std::int64_t>(statManager->GetAtk() + statManager->GetHp() +
                                         statManager->GetAgi()) *
               slot;
    }
    void AddSleepBuff(std::int32_t) override {}

    std::int32_t slot = 0;
};

// Two sides with 30-card decks, 5 cards in hand each, and up to 5 units a side.
struct BattlePosition {
    explicit BattlePosition(int unitsPerSide) {
        for (const bool team : {true, false}) {
            auto& side = engine::GameObject::Create(team ? "my" : "other").AddComponent<Duelframe::Player>();
            std::vector<CardData> deck(30);
            for (CardData& card : deck) {
                card.mIndex = kUnit;
                card.mAtk = 2;
                card.mHP = 4;
            }
            side.SetInfo(team, team ? 1 : 2, static_cast<std::int32_t>(kAvatar), deck, team ? 1000 : 2000);
            std::int32_t burnt = 0;
            side.StartingCardOnHandZone(5, CardZoneType::HandZone_Ani_Postion, true, burnt);
            scheduler.AddTurnBaseObjet(side);
            for (int slot = 1; slot <= unitsPerSide; ++slot) {
                auto card = RuntimeCard::Create();
                card->SetInfo(kUnit, side.playerInfo->TakeCardInstanceId(), side.playerInfo);
                card->statManager->GetStat(StatType::AGI)->SetBaseValue(slot % 3);
                auto& unit = engine::GameObject::Create("unit").AddComponent<BenchUnit>();
                unit.runtimeCard = card;
                unit.slot = slot;
                unit.SetInfo(team, 0, card->statManager);
                scheduler.AddTurnBaseObjet(unit);
            }
        }
    }

    UnitBaseManager scheduler;
};

void BM_UnitBaseManagerRoundOfActors(benchmark::State& state) {
    auto engine = MakeBenchEngine(kDataFolder);
    BenchTables tables;
    BattlePosition position(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        position.scheduler.ResetUsedTurn(true, false);
        while (UnitBase* actor = position.scheduler.UpdateCurrentTurn(true)) {
            actor->UsedTurn();
        }
    }
    state.SetItemsProcessed(state.iterations() * (state.range(0) + 1));
}
BENCHMARK(BM_UnitBaseManagerRoundOfActors)->Arg(0)->Arg(5);

void BM_UnitBaseManagerSyncValue(benchmark::State& state) {
    auto engine = MakeBenchEngine(kDataFolder);
    BenchTables tables;
    BattlePosition position(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(position.scheduler.GetAllUnitSyncData());
    }
}
BENCHMARK(BM_UnitBaseManagerSyncValue)->Arg(0)->Arg(5);

constexpr std::int32_t kSamplePveStage = 101;
constexpr int kMaxBattleFrames = 60 * 60 * 60;
// Lets the effects still running at the end finish before the state is compared.
constexpr double kSettleSeconds = 10.0;

// The sample tables and a driver for headless stage battles and their replays.
class HeadlessBattle {
public:
    HeadlessBattle() : mEngine(MakeBenchEngine(kDataFolder)) {
        GameTableManager& tables = GameTableManager::Instance();
        tables.SetBundleTextSource(TextAssetSources::FromFolder(std::string(CLIENT_DATA_DIR) + "/bundles"));
        tables.LoadBundleTablesNow("en");
        mDriver = BattleStageManager::Instance();
        mDriver->SetUserState(mUserState);
        mDriver->SetSideFactory(std::make_unique<ComputerSidesFactory>(*mDriver));
        mDriver->SetBattleRecording(true);
        mUserState->userKey = 77;
        for (const std::int64_t index : {2001, 2002, 2003, 2004, 2005, 3001, 3002, 3004}) {
            for (int copy = 0; copy < 2; ++copy) {
                CardData card;
                card.mCardSN = static_cast<std::int64_t>(mUserState->lastSelectDeck.size()) + 1;
                card.mIndex = index;
                mUserState->lastSelectDeck.push_back(card);
            }
        }
    }
    ~HeadlessBattle() {
        mDriver->OnExitScene();
        mEngine.reset();
        GameTableManager::DestroyInstanceForTests();
    }
    HeadlessBattle(const HeadlessBattle&) = delete;
    HeadlessBattle& operator=(const HeadlessBattle&) = delete;

    // Fights one battle from that seed to its end; returns the game seconds it took.
    double Fight(std::uint64_t seed, float timeScale, engine::Pacing pacing) {
        engine::Random::InitState(seed);
        mUserState->mCurrentPlayStageMode = StageModeType::PVE;
        mUserState->mCurrentPlayStageIndex = kSamplePveStage;
        return RunToTheEnd(timeScale, pacing);
    }
    // Replays the record on its stage; true when it reached its end in the recorded state.
    bool Replay(const Duelframe::ReplayGameData& record, std::uint64_t expectedHash, float timeScale,
                engine::Pacing pacing) {
        mUserState->mCurrentPlayStageMode = StageModeType::REPLAY;
        mUserState->mCurrentPlayStageIndex = record.stageIndex;
        mUserState->mReplayGameData = record;
        RunToTheEnd(timeScale, pacing);
        return BattleStateHash::Compute(*mDriver) == expectedHash &&
               mUserState->mReplayGameData->nPlayActionNum ==
                   static_cast<std::int32_t>(record.actionData.size());
    }
    // Sets a stage battle up until both sides stand, then leaves it and lets its objects go; true when
    // the sides stood.
    bool SetUpAndTearDown(std::uint64_t seed) {
        engine::Random::InitState(seed);
        mUserState->mCurrentPlayStageMode = StageModeType::PVE;
        mUserState->mCurrentPlayStageIndex = kSamplePveStage;
        mDriver->OnEnterScene();
        constexpr int kSetUpFrames = 60 * 10;
        for (int frame = 0; frame < kSetUpFrames && mDriver->GetPlayers().size() < 2; ++frame) {
            mEngine->Step();
        }
        const bool stood = mDriver->GetPlayers().size() == 2;
        mDriver->OnExitScene();
        mEngine->Step();
        return stood;
    }
    const Duelframe::ReplayGameData& GetRecord() const { return *mDriver->GetBattleRecord(); }
    bool IsOver() const { return mDriver->GetGameOver(); }
    std::uint64_t GetStateHash() const { return BattleStateHash::Compute(*mDriver); }
    engine::Engine& GetEngine() { return *mEngine; }

private:
    double RunToTheEnd(float timeScale, engine::Pacing pacing) {
        constexpr int kFramesPerCheck = 15;
        const double start = engine::Time::GameTime();
        mDriver->OnEnterScene();
        engine::Time::SetTimeScale(timeScale);
        for (std::int64_t frame = 0; frame < kMaxBattleFrames && !mDriver->GetGameOver();) {
            frame += mEngine->RunFrames(kFramesPerCheck, pacing);
        }
        // The end resets the time scale of a replay.
        engine::Time::SetTimeScale(timeScale);
        mEngine->RunSeconds(kSettleSeconds / timeScale, pacing);
        return engine::Time::GameTime() - start;
    }

    std::unique_ptr<engine::Engine> mEngine;
    std::shared_ptr<BattleUserState> mUserState = std::make_shared<BattleUserState>();
    BattleStageManager* mDriver = nullptr;
};

// The heap blocks one battle takes, counted over a few battles after the timed ones, so that counting costs
// the timed ones nothing.
template <class Battle>
double CountAllocationsPerBattle(Battle&& battle) {
    constexpr int kCountedBattles = 16;
    const HeapCounter heap;
    for (int i = 0; i < kCountedBattles; ++i) {
        battle();
    }
    return static_cast<double>(heap.Allocations()) / kCountedBattles;
}

// A 32-bit checksum (exact as a counter) of the end states, game times and frame counts of battles of fixed
// seeds on an engine of their own: both sides of a comparison fight the same ones from the same clock, so a
// change that alters a battle shows here.
double StateChecksum(float timeScale, engine::Pacing pacing) {
    constexpr std::uint64_t kFirstSeed = 1'000'001;
    constexpr int kCheckedBattles = 16;
    HeadlessBattle battle;
    std::uint64_t sum = 0;
    for (int i = 0; i < kCheckedBattles; ++i) {
        const double gameSeconds =
            battle.Fight(kFirstSeed + static_cast<std::uint64_t>(i), timeScale, pacing);
        for (const std::uint64_t part : {battle.GetStateHash(), std::bit_cast<std::uint64_t>(gameSeconds),
                                         static_cast<std::uint64_t>(engine::Time::FrameCount())}) {
            sum = sum * 1'000'003 + part;
        }
    }
    return static_cast<double>((sum ^ (sum >> 32)) & 0xffff'ffffU);
}

// Whole battles at that time scale (game seconds per frame of 1/60 s), stepped in that pacing.
void RunHeadlessBattles(benchmark::State& state, engine::Pacing pacing) {
    auto timed = std::make_unique<HeadlessBattle>();
    HeadlessBattle& battle = *timed;
    const auto timeScale = static_cast<float>(state.range(0));
    double gameSeconds = 0;
    std::uint64_t seed = 1;
    std::size_t actions = 0;
    for (auto _ : state) {
        gameSeconds += battle.Fight(seed++, timeScale, pacing);
        if (!battle.IsOver()) {
            state.SkipWithError("a battle did not end");
            break;
        }
        actions += battle.GetRecord().actionData.size();
    }
    state.counters["actions_per_battle"] =
        benchmark::Counter(static_cast<double>(actions), benchmark::Counter::kAvgIterations);
    state.counters["allocations_per_battle"] =
        CountAllocationsPerBattle([&] { battle.Fight(seed++, timeScale, pacing); });
    timed.reset();  // one engine at a time
    state.counters["state_checksum"] = StateChecksum(timeScale, pacing);
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["battles_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Wall microseconds per action: the inverse rate of actions, scaled.
    state.counters["us_per_action"] = benchmark::Counter(
        static_cast<double>(actions) / 1e6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_HeadlessBattle(benchmark::State& state) {
    RunHeadlessBattles(state, engine::Pacing::AsFastAsPossible);
}
BENCHMARK(BM_HeadlessBattle)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_HeadlessBattleSkipping(benchmark::State& state) {
    RunHeadlessBattles(state, engine::Pacing::SkipIdleFrames);
}
BENCHMARK(BM_HeadlessBattleSkipping)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

// What a battle costs before its first turn and after its end: the sides, decks and board made and let go.
void BM_BattleSetUpAndTearDown(benchmark::State& state) {
    HeadlessBattle battle;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        if (!battle.SetUpAndTearDown(seed++)) {
            state.SkipWithError("the sides were not set up");
            break;
        }
    }
    state.counters["allocations_per_battle"] =
        CountAllocationsPerBattle([&] { battle.SetUpAndTearDown(seed++); });
}
BENCHMARK(BM_BattleSetUpAndTearDown)->Unit(benchmark::kMicrosecond);

// One frame stepped with nothing to do, the ended battle's objects and behaviours still in the scene.
void BM_IdleBattleFrame(benchmark::State& state) {
    HeadlessBattle battle;
    battle.Fight(1, 1, engine::Pacing::AsFastAsPossible);
    engine::Engine& engine = battle.GetEngine();
    for (auto _ : state) {
        engine.Step();
    }
}
BENCHMARK(BM_IdleBattleFrame)->Unit(benchmark::kNanosecond);

// Replays one recorded battle and checks it reached the recorded end state.
void RunReplayVerification(benchmark::State& state, engine::Pacing pacing) {
    HeadlessBattle battle;
    const auto timeScale = static_cast<float>(state.range(0));
    battle.Fight(1, timeScale, engine::Pacing::AsFastAsPossible);
    const Duelframe::ReplayGameData record = battle.GetRecord();
    const std::uint64_t expected = battle.GetStateHash();
    std::int64_t verified = 0;
    for (auto _ : state) {
        verified += battle.Replay(record, expected, timeScale, pacing) ? 1 : 0;
    }
    if (verified != static_cast<std::int64_t>(state.iterations())) {
        state.SkipWithError("a replay did not reach the recorded state");
    }
    state.counters["replays_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ReplayVerification(benchmark::State& state) {
    RunReplayVerification(state, engine::Pacing::AsFastAsPossible);
}
BENCHMARK(BM_ReplayVerification)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_ReplayVerificationSkipping(benchmark::State& state) {
    RunReplayVerification(state, engine::Pacing::SkipIdleFrames);
}
BENCHMARK(BM_ReplayVerificationSkipping)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
