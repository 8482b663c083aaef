// Costs of the battle screen: a frame's drawing with a full board (ten units with buffs, a full hand, a
// unit's tooltip, both avatars, 20 bullets in flight) on the null backend, its software render at 540 x 960,
// and making a hand card's view from its templates.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battle/BattleSideFactory.h"
#include "battle/BattleStageManager.h"
#include "battle/BattleTables.h"
#include "battle/BoardUnitBase.h"
#include "battle/Modifier.h"
#include "battle/Player.h"
#include "battle_view/BattleScreen.h"
#include "battle_view/BattleTouchInput.h"
#include "battle_view/HandZoneView.h"
#include "battle_view/LaunchObject.h"
#include "battle_view/TouchSurfaceView.h"
#include "battle_view/UICardInfoTooltipManager.h"
#include "bench/BenchEngine.h"
#include "bench/SoftwareFrameLoop.h"
#include "engine/core/DrawList.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RenderPipeline.h"
#include "engine/core/Screen.h"
#include "engine/render/SoftwareRenderTarget.h"
#include "foundation/AutoKillPooled.h"
#include "services/EffectManager.h"
#include "tables/GameTableManager.h"
#include "tests/support/SampleTables.h"

namespace {

constexpr std::int64_t kUnitCard = 2002;  // four hit points: no unit falls during the set-up

// The instance id is taken from the same playerInfo that becomes the card's owner, so all cards
// made for one side draw their ids from one source.
RuntimeCardPtr NewCard(Duelframe::Player& side, std::int64_t cardIndex) {
    RuntimeCardPtr card = RuntimeCard::Create();
    card->SetInfo(cardIndex, side.playerInfo->TakeCardInstanceId(), side.playerInfo);
    return card;
}

// A sample stage battle entered on the battle screen, its board full and the local hand full.
struct FullBoard {
    // Owns the engine, while the two pointers below own nothing. Members are destroyed after the
    // destructor's body has run, so the tables go while the engine still exists.
    std::unique_ptr<engine::Engine> engine;
    BattleStageManager* driver = nullptr;
    BattleScreen* screen = nullptr;

    // The order matters: tables before the battle that reads them, user state and stage before the
    // screen, and units before the buffs and the tooltip that need them.
    FullBoard() {
        engine = MakeBenchEngine("battle-view-bench-data");
        engine::testing::LoadSampleBundleTables();
        driver = BattleStageManager::Instance();
        auto user = std::make_shared<BattleUserState>();
        user->userKey = 77;
        user->mCurrentPlayStageIndex = 101;
        user->mCurrentPlayStageMode = StageModeType::PVE;
        driver->SetUserState(user);
        driver->SetStageBattleStart({3, true});
        screen = &BattleScreen::Build(*driver, std::make_unique<BattleSideFactory>());
        driver->OnEnterScene();
        // Runs the entered battle on before the board is touched, so the cards below join a battle
        // already under way.
        engine->RunSeconds(8);
        for (Duelframe::Player* side : driver->GetPlayers()) {
            // Slots are numbered from 1 and slotMax is included. A slotMax of 5 gives each side
            // slots 1 to 5, which makes the ten units of a full board.
            for (std::int32_t slot = 1; slot <= BattleTables::GetSystemConf().slotMax; ++slot) {
                const RuntimeCardPtr card = NewCard(*side, kUnitCard);
                // The card enters the zone first, then the same card gets its unit at the touch
                // point of this side and slot.
                side->GetZone(CardZoneType::Board)->AddCard(card, true);
                side->AddUnitToPlayerBoardZone(
                    nullptr, card,
                    driver->GetTouchPointManager().FindTouchPoint(InGameTouchPointAreaType::Unit_Slot,
                                                                  side->isMyteam, slot));
            }
        }
        Duelframe::Player& local = *driver->GetPlayerByTeam(true);
        // Cards the battle has already dealt count too: with a limit of 10 and 4 in hand, 6 are
        // added. The loop relies on AddCard raising the hand count, since nothing else ends it.
        while (local.GetHandCount() < BattleTables::GetSystemConf().maxCardOnHand) {
            local.GetZone(CardZoneType::Hand)->AddCard(NewCard(local, kUnitCard), false);
        }
        AddBuffs();
        LaunchBullets();
        engine->RunFrames(2);
        const Duelframe::Player& other = *driver->GetPlayerByTeam(false);
        // The tooltip shows the opposing side's first unit. With no tooltip manager or no such
        // unit the step is skipped, and the frame is then measured without a tooltip.
        if (UICardInfoTooltipManager* tooltips = screen->GetTouchInput().GetScene().tooltips.Get();
            tooltips && !other.playerBoardCards.empty()) {
            tooltips->ShowCardInfo(InGameCardInfoTooltipType::BoardUnit, nullptr,
                                   other.playerBoardCards.front()->runtimeCard);
        }
        // Gives the tooltip a few frames on screen before a benchmark starts its clock.
        engine->RunFrames(3);
    }

    // Two buffs a unit, with icons and a shared looping effect.
    void AddBuffs() {
        for (Duelframe::Player* side : driver->GetPlayers()) {
            for (const engine::Ref<BoardUnitBase>& unit : side->playerBoardCards) {
                // The two buffs go to different stats of the unit, so each stat receives one
                // modifier.
                for (const auto& [stat, type] : {std::pair{StatType::ATK, SystemEffectType::U_Atk_Add},
                                                 std::pair{StatType::AGI, SystemEffectType::U_Poison}}) {
                    Duelframe::Modifier buff;
                    buff.eSystemEffectType = type;
                    buff.duration = 3;
                    unit->statManager->GetStat(stat)->AddModifier(buff, true);
                }
            }
        }
        // One redraw after the loops covers the buffs of all units, instead of one redraw for each
        // buff added.
        driver->DrawAllUnitBuffUI();
    }
    // Bolts flying across the board for longer than any measure lasts.
    void LaunchBullets() {
        constexpr std::int32_t kBoltEffect = 6;
        // A million seconds is more than eleven days of game time, so no bullet lands during a run
        // and the number in flight stays steady.
        constexpr float kFlightSeconds = 1e6f;
        EffectManager& effects = *EffectManager::Instance();
        for (int i = 0; i < kBulletsInFlight; ++i) {
            // Starts run from x = -600 to x = 540 in steps of 60. Each target mirrors its start,
            // so bullet 0 goes from (-600, -300) to (600, 300), and the straight line between the
            // two points crosses the middle of the board.
            const float x = -600.0f + 60.0f * static_cast<float>(i);
            engine::GameObject* bullet =
                effects.ShowEffect(kBoltEffect, engine::Vector3{x, -300, 0}, nullptr);
            LaunchObject* launch = bullet ? bullet->GetComponent<LaunchObject>() : nullptr;
            // An effect that does not appear, or has no LaunchObject, is left out of the count, so
            // bulletsInFlight can end below kBulletsInFlight.
            if (!launch) {
                continue;
            }
            // The kill time is set to twice the flight time, so it cannot run out before the
            // flight does.
            bullet->GetOrAddComponent<AutoKillPooled>().time = 2 * kFlightSeconds;
            launch->Init(kFlightSeconds);
            launch->Launch({-x, 300, 0}, kFlightSeconds, nullptr);
            ++bulletsInFlight;
        }
    }
    // The tables are a singleton that would outlive the board. Dropping them here lets the next
    // FullBoard load its own.
    ~FullBoard() { GameTableManager::DestroyInstanceForTests(); }

    static constexpr int kBulletsInFlight = 20;
    int bulletsInFlight = 0;
};

// The library may call this function several times while it looks for a fitting iteration count.
// Each call builds a new board, outside the timed loop.
void BM_FullBoardFrame(benchmark::State& state) {
    FullBoard board;
    // The board as the measure starts; the battle goes on while it runs.
    std::size_t units = 0;
    for (const Duelframe::Player* side : board.driver->GetPlayers()) {
        units += side->playerBoardCards.size();
    }
    state.counters["units"] = static_cast<double>(units);
    state.counters["handCards"] = static_cast<double>(board.screen->HandView(true)->Cards().size());
    state.counters["bulletsInFlight"] = static_cast<double>(board.bulletsInFlight);
    engine::DrawList frame;
    for (auto _ : state) {
        // Both the game step and the building of the draw list are timed, so the result is the
        // whole frame short of rasterizing.
        board.engine->RunFrames(1);
        engine::RenderPipeline::BuildFrame(frame);
        benchmark::DoNotOptimize(frame.Commands().size());
    }
    // The list is declared outside the loop, so it still holds the last frame here and the counter
    // describes that frame alone.
    state.counters["drawCommands"] = static_cast<double>(frame.Commands().size());
}
BENCHMARK(BM_FullBoardFrame)->Unit(benchmark::kMicrosecond);

void BM_FullBoardSoftwareRender(benchmark::State& state) {
    FullBoard board;
    // Set once the board is built, and equal to the size given to RunSoftwareFrames, so layout and
    // target agree.
    engine::Screen::SetSize(540, 960);
    RunSoftwareFrames(state, 540, 960);
    // The screen size is static and outlasts the board; left at 540 x 960 it would change the
    // benchmarks that run next.
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}
BENCHMARK(BM_FullBoardSoftwareRender)->Unit(benchmark::kMillisecond);

// The card goes straight to the hand's view and not into the player's hand zone, so the time is
// that of the view alone, with the hand already full.
void BM_HandCardView(benchmark::State& state) {
    FullBoard board;
    Duelframe::Player& local = *board.driver->GetPlayerByTeam(true);
    HandZoneView& hand = *board.screen->HandView(true);
    const RuntimeCardPtr card = NewCard(local, kUnitCard);
    for (auto _ : state) {
        hand.AddCard(card, 10);
        // Removal and the frame after it are untimed. They bring the hand back to its former size,
        // so each iteration adds the same card to the same hand.
        state.PauseTiming();
        hand.RemoveCard(*card);
        board.engine->RunFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HandCardView)->Unit(benchmark::kMicrosecond);

}  // namespace
