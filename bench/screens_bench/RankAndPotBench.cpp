// The rankings and the reward pot as a player pages through them: a new page of a hundred ranked players
// applied and the list refilled, up to the frame's draw list (goal under 2 ms); the pot's today page with
// its bar for every tier drawn, each time for a player in the next tier, up to the draw list (under 1 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ScreensBenchScene.h"
#include "engine/core/DrawList.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RenderPipeline.h"
#include "screens/progression/PotTiers.h"
#include "screens/progression/ProgressionScreens.h"
#include "screens/progression/UIWindowPot.h"
#include "screens/progression/UIWindowPot_Reward.h"
#include "screens/progression/UIWindowRank.h"
#include "shell/UserManager.h"
#include "ui/UIInfoPotUIData.h"
#include "ui/UIManager.h"

namespace {

constexpr std::int64_t kOwnKey = 100001;
constexpr int kPageRows = 100;

// A page of ranked players from rank `first`, their points falling with the rank.
std::vector<RankData> PageFrom(int first) {
    std::vector<RankData> ranks;
    for (int rank = first; rank < first + kPageRows; ++rank) {
        ranks.push_back({rank, 900000 + rank, "Player " + std::to_string(rank), 3000 - rank});
    }
    return ranks;
}

// One iteration: the other season's page shown (its record applied, the list refilled in the next frame)
// and the frame's draw list built.
void BM_RankPageAppliedAndRefilled(benchmark::State& state) {
    ScreensBenchScene scene(&RegisterProgressionScreens);
    UserManager::Instance().mUserData.mInfo.mUserKey = kOwnKey;
    RankTabData& ranks = UserManager::Instance().mRankTabData;
    ranks.mSeasonID = 2;
    ranks.mPrevSeasonID = 1;
    ranks.mLastRankNumber = 250;
    ranks.mPrevLastRankNumber = 200;
    ranks.mlRankData = PageFrom(1);
    ranks.mlPrevSeasonRankData = PageFrom(101);
    ranks.mMyRankData = {57, kOwnKey, "tester01", 2943};
    ranks.mCurrentSeasonRankPage = 1;
    ranks.mPrevSeasonRankPage = 2;
    UIWindowRank* window = UIManager::Instance().OpenModalWindow<UIWindowRank>();
    for (int i = 0; i < 4; ++i)
        scene.Engine().Step();
    if (!window || !window->mRankListView || window->mRankListView->GetItems().empty()) {
        state.SkipWithError("the ranking has no rows");
        return;
    }
    engine::DrawList frame;
    std::size_t tab = 0;
    for (auto _ : state) {
        tab = 1 - tab;
        window->onClickTab(window->lTabBtnList[tab].off.Get());
        scene.Engine().Step();
        engine::RenderPipeline::BuildFrame(frame);
        benchmark::DoNotOptimize(frame.Commands().size());
    }
    state.counters["pool"] = static_cast<double>(window->mRankListView->GetMaxItemCount());
    state.counters["commands"] = static_cast<double>(frame.Commands().size());
}
BENCHMARK(BM_RankPageAppliedAndRefilled)
    ->Name("rank/page_applied_and_refilled")
    ->Unit(benchmark::kMicrosecond);

// One iteration: the player's point moved into the next tier, the today page drawn with its bar for every
// tier, and the frame's draw list built.
void BM_PotTodayPageOverEveryTier(benchmark::State& state) {
    ScreensBenchScene scene(&RegisterProgressionScreens);
    ArenaData& arena = UserManager::Instance().mUserData.mArenaData;
    arena.mWinCount = 10;  // ranked
    PotTabData& pot = UserManager::Instance().mPotTabData;
    pot.completeMainMission = true;
    UIWindowPot* window = UIManager::Instance().OpenModalWindow<UIWindowPot>(
        std::make_unique<UIInfoPotUIData>(PotTabType::Today_Pot));
    for (int i = 0; i < 4; ++i)
        scene.Engine().Step();
    const std::vector<TierTable> tiers = PotTiers::RankedTiers(true);
    engine::GameObject* page =
        window ? window->lTabOpenPageList[static_cast<std::size_t>(PotTabType::Today_Pot)].Get() : nullptr;
    UIWindowPot_Reward* today = page ? page->GetComponent<UIWindowPot_Reward>() : nullptr;
    if (!today || tiers.empty()) {
        state.SkipWithError("the pot has no today page or no tiers");
        return;
    }
    engine::DrawList frame;
    std::size_t tier = 0;
    for (auto _ : state) {
        tier = (tier + 1) % tiers.size();
        pot.bestTierPoint = tiers[tier].wpMin;
        today->DrawUI();
        engine::RenderPipeline::BuildFrame(frame);
        benchmark::DoNotOptimize(frame.Commands().size());
    }
    state.counters["tiers"] = static_cast<double>(tiers.size());
    state.counters["commands"] = static_cast<double>(frame.Commands().size());
}
BENCHMARK(BM_PotTodayPageOverEveryTier)->Name("pot/today_over_every_tier")->Unit(benchmark::kMicrosecond);

}  // namespace
