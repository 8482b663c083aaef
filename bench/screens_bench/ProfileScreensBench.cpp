// The battle log's cost per frame: its 50 rows scrolled a whole pool height each frame, every row that comes
// into view bound again (both players, points, tiers and the replay mark). The goal is under 100 us.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ScreensBenchScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "screens/progression/ProgressionScreens.h"
#include "screens/progression/UIWindowBattleLog.h"
#include "shell/UserManager.h"
#include "ui/UIInfoBattleLogData.h"
#include "ui/UIManager.h"

namespace {

// One key serves as the signed-in user, the user whose log is shown and a player in each log, so
// the three have to agree.
constexpr std::int64_t kOwnKey = 100001;
constexpr int kLogCount = 50;

// Varies the rows so that neighbours differ when bound. Log 0 has build 0.0.9 and a win for the
// own key; log 1 has build 0.1.0, rival 200001 as winner, and points 101 against 54. Every third
// log carries the older build, 17 of the 50.
ArenaBattleLogDatas FiftyLogs() {
    ArenaBattleLogDatas logs;
    for (int i = 0; i < kLogCount; ++i) {
        ArenaBattleLogData log;
        log.mLogSN = 1000 + i;
        log.mBuildVersion = i % 3 == 0 ? "0.0.9" : "0.1.0";
        log.mWinUserKey = i % 2 == 0 ? kOwnKey : 200000 + i;
        // The casts are needed because braces reject narrowing a computed int; the largest value,
        // 50 + 4 * 49 = 246, fits easily.
        log.mArenaBattleLogUserDataList = {
            {kOwnKey, "tester01", static_cast<std::int16_t>(100 + i), 10, 20},
            {200000 + i, "rival" + std::to_string(i), static_cast<std::int16_t>(50 + 4 * i), -10, 20}};
        logs.lArenaBattleLog.push_back(std::move(log));
    }
    return logs;
}

void BM_BattleLogScrolledOnePoolHeightPerFrame(benchmark::State& state) {
    ScreensBenchScene scene(&RegisterProgressionScreens);
    engine::Engine& engine = scene.Engine();
    // Set before the window opens, so its rows are first bound with the own key known.
    UserManager::Instance().mUserData.mInfo.mUserKey = kOwnKey;

    auto data = std::make_unique<UIInfoBattleLogData>();
    data->mShowUserKey = kOwnKey;
    data->mArenaBattleLogDatas = FiftyLogs();
    UIWindowBattleLog* window = UIManager::Instance().OpenModalWindow<UIWindowBattleLog>(std::move(data));
    // Lets the list create and size its rows before the first one is measured.
    for (int i = 0; i < 4; ++i)
        engine.Step();
    UIListView* list = window ? window->mRecordListView.Get() : nullptr;
    auto* scrollView = list ? list->GetGameObject().GetComponent<engine::ui::ScrollView>() : nullptr;
    if (!scrollView || list->GetItems().empty()) {
        state.SkipWithError("the battle log has no rows");
        return;
    }
    const float rowHeight = list->GetItems().front().mObject->GetComponent<engine::ui::Widget>()->GetSize().y;
    const float poolHeight = rowHeight * static_cast<float>(list->GetRowCount());
    // Taken from the number of logs, not from the pooled items, which may be fewer.
    const float listHeight = rowHeight * kLogCount;
    float scrolled = 0;
    float direction = 1;
    for (auto _ : state) {
        // Reverses when the next step would pass either end, so a step is a full pool height in
        // one direction or the other and never a shortened one.
        if (scrolled + poolHeight * direction > listHeight - poolHeight ||
            scrolled + poolHeight * direction < 0)
            direction = -direction;
        scrolled += poolHeight * direction;
        scrollView->MoveRelative({0, poolHeight * direction, 0});
        benchmark::DoNotOptimize(list->GetItems().front().mIndex);
    }
    state.counters["pool"] = static_cast<double>(list->GetMaxItemCount());
}
BENCHMARK(BM_BattleLogScrolledOnePoolHeightPerFrame)
    ->Name("battle_log/scrolled_a_pool_height")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
