// The road into and out of a battle: the ready window with fifty stage rows, matching, mulligan and the
// result, each reopened from its pool (the built window) and built from its template, up to a drawn frame;
// and the ready window's stage list scrolled.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battle_view/BattleWindows.h"
#include "battle_view/UIMulliganWindowData.h"
#include "engine/core/Engine.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "screens/cards/CardScreens.h"
#include "screens/lobby/LobbyScreens.h"
#include "screens/lobby/UIInfoMatchingResultData.h"
#include "screens/lobby/UIReady_StageList.h"
#include "screens/lobby/UIWindowGameResult.h"
#include "screens/lobby/UIWindowMatching.h"
#include "screens/lobby/UIWindowReady.h"
#include "screens/lobby/UIWindowStageMulligan.h"
#include "services/TimeManager.h"
#include "shell/UserManager.h"
#include "ui/UIInfoRecord.h"
#include "ui/UIManager.h"
#include "ui/UIWindowCallBackData.h"

#include "ScreensBenchScene.h"

namespace {

constexpr int kStageRows = 50;

// Fifty practice stages after the sample's first.
std::string WithStageRows(std::string_view path, std::string text) {
    // Only the stage table is extended: other tables, and any path containing "Mode", pass through
    // unchanged.
    if (path.find("stage.csv") == std::string_view::npos || path.find("Mode") != std::string_view::npos) {
        return text;
    }
    for (int row = 0; row < kStageRows; ++row) {
        // Rows take the indices 1000 to 1049. The first is appended straight onto the text, so the
        // table has to end in a line break already.
        text += std::to_string(1000 + row) +
                ",PVE,0,0,1,3400111,3400112,,1,{2},200,0,0,0,0,3,4,3004,1,1,1,1,0,0,1,field_plains,{101}\n";
    }
    return text;
}

void RegisterRoadScreens() {
    RegisterCardScreens();
    RegisterLobbyScreens();
}

// The sample with fifty practice stages, a server time and the first practice stage chosen.
struct Road {
    // As a member, the scene is built before the constructor body runs, so the managers are filled
    // in only once the scene and its tables exist.
    ScreensBenchScene scene{&RegisterRoadScreens, &WithStageRows};

    Road() {
        TimeManager::Instance()->SetRealServerTime(1'800'000'000);
        UserData& data = UserManager::Instance().mUserData;
        data.mLastSelectStageMode = StageModeType::PVE;
        // The same stage that the window benchmarks pass to SetCurrentPlayStage.
        data.mLastSelectStageIndex = 101;
    }
    engine::Engine& Engine() { return scene.Engine(); }
};

std::unique_ptr<IUIInfoData> ReadyRecord() {
    return std::make_unique<UIWindowCallBackData>([] {});
}
std::unique_ptr<IUIInfoData> MatchingRecord() {
    auto record = std::make_unique<UIInfoMatchingResultData>();
    record->waitSec = 20;
    return record;
}
// The thirty cards share one card index and differ only by serial, 1 to 30. The deadline lies 30
// past the server time that Road sets, so it is still ahead when the window opens.
std::unique_ptr<IUIInfoData> MulliganRecord() {
    UIMulliganPopupData data;
    for (int serial = 1; serial <= 30; ++serial) {
        CardData card;
        card.mCardSN = serial;
        card.mIndex = 2001;
        data.lMulliganCardData.push_back(card);
    }
    data.firstAttackTeam = true;
    data.mulliganTime = 1'800'000'030;
    return std::make_unique<UIMulliganWindowData>(data, [](std::vector<CardData>) {});
}
std::unique_ptr<IUIInfoData> ResultRecord() {
    UIGameReultData data;
    data.stageIndex = 201;
    data.mResult = GameResultType::WIN;
    data.prevTierPoint = 100;
    return std::make_unique<UIInfoRecord<UIGameReultData>>(data);
}

using MakeRecord = std::unique_ptr<IUIInfoData> (*)();

// Reopened: the pooled window shown again with a new record, and the frame after.
void Reopened(benchmark::State& state, const char* windowClass, MakeRecord record) {
    // The first opening and its frame come before the loop, so building the window from its
    // template is not counted and the loop sees only the pooled instance. The record is made
    // inside the loop, so its cost is part of the result.
    Road road;
    UserManager::Instance().SetCurrentPlayStage(101);
    UIBaseWindow* window = UIManager::Instance().OpenModalWindow(windowClass, record());
    if (!window) {
        state.SkipWithError("the window did not open");
        return;
    }
    road.Engine().Step();
    for (auto _ : state) {
        window->Close();
        // The returned pointer is kept because the next pass closes the window through it.
        window = UIManager::Instance().OpenModalWindow(windowClass, record());
        road.Engine().Step();
    }
}

// From the template: the window built anew each time, and its first frame.
void FromTemplate(benchmark::State& state, const char* windowClass, MakeRecord record) {
    // No window is opened ahead of the loop, so the first pass builds from the template like the
    // later ones.
    Road road;
    UserManager::Instance().SetCurrentPlayStage(101);
    for (auto _ : state) {
        UIBaseWindow* window = UIManager::Instance().OpenModalWindow(windowClass, record());
        road.Engine().Step();
        // Clean-up runs with the clock stopped. Removing the window keeps the next opening from
        // finding a pooled instance, and the extra step lets the removal finish before timing
        // resumes.
        state.PauseTiming();
        if (window) {
            UIManager::Instance().RemoveUI(window);
        }
        road.Engine().Step();
        state.ResumeTiming();
    }
}

// This and the seven functions below pair a window name with the function that makes its record;
// the measuring itself is in Reopened and FromTemplate.
void BM_ReadyFiftyStagesReopened(benchmark::State& state) {
    Reopened(state, UIWindowReady::kWindowName, &ReadyRecord);
}
void BM_ReadyFiftyStagesFromTemplate(benchmark::State& state) {
    FromTemplate(state, UIWindowReady::kWindowName, &ReadyRecord);
}
void BM_MatchingReopened(benchmark::State& state) {
    Reopened(state, UIWindowMatching::kWindowName, &MatchingRecord);
}
void BM_MatchingFromTemplate(benchmark::State& state) {
    FromTemplate(state, UIWindowMatching::kWindowName, &MatchingRecord);
}
void BM_MulliganReopened(benchmark::State& state) {
    Reopened(state, UIWindowStageMulligan::kWindowName, &MulliganRecord);
}
void BM_MulliganFromTemplate(benchmark::State& state) {
    FromTemplate(state, UIWindowStageMulligan::kWindowName, &MulliganRecord);
}
void BM_ResultReopened(benchmark::State& state) {
    Reopened(state, UIWindowGameResult::kWindowName, &ResultRecord);
}
void BM_ResultFromTemplate(benchmark::State& state) {
    FromTemplate(state, UIWindowGameResult::kWindowName, &ResultRecord);
}

// The practice list of the ready window scrolled by the height of its row pool each frame, back and forth
// over the fifty stage rows: every pooled row is redrawn for its new stage.
void BM_ReadyStageListScrolledOnePoolHeightPerFrame(benchmark::State& state) {
    Road road;
    UIWindowReady* window = UIManager::Instance().OpenModalWindow<UIWindowReady>(ReadyRecord());
    // A few frames run first so that the list has its rows and their sizes before they are read
    // below.
    for (int i = 0; i < 4; ++i) {
        road.Engine().Step();
    }
    // Each lookup passes a null on to the next, so a missing window, stage list or scroll view
    // ends in the single skip below. The item check also protects the front() calls.
    const UIReady_PVEStage* stages = window ? window->GetComponentInChildren<UIReady_PVEStage>() : nullptr;
    UIListView* list = stages ? stages->GetListView() : nullptr;
    auto* scrollView = list ? list->GetGameObject().GetComponent<engine::ui::ScrollView>() : nullptr;
    if (!scrollView || list->GetItems().empty()) {
        state.SkipWithError("the ready window lists no stages");
        return;
    }
    // The first row's height stands for all of them, so the distances below hold only while rows
    // are equally tall.
    const float rowHeight = list->GetItems().front().mObject->GetComponent<engine::ui::Widget>()->GetSize().y;
    const float poolHeight = rowHeight * static_cast<float>(list->GetRowCount());
    const float listHeight = rowHeight * static_cast<float>(stages->GetStageIndexList().size());
    float scrolled = 0;
    float direction = 1;
    for (auto _ : state) {
        // Turns around before a step would leave the list. With rows 100 high, a pool of 10 and 50
        // stages, the offset runs 0, 1000, up to 4000; the next step would reach 5000, past the
        // limit of 4000, so it goes back to 3000, and at 0 it turns again. This relies on a list
        // at least two pools tall.
        if (scrolled + poolHeight * direction > listHeight - poolHeight ||
            scrolled + poolHeight * direction < 0) {
            direction = -direction;
        }
        scrolled += poolHeight * direction;
        // Moves by the same signed distance that was just added to the offset, which keeps the
        // tracked position in step with the view.
        scrollView->MoveRelative({0, poolHeight * direction, 0});
        benchmark::DoNotOptimize(list->GetItems().front().mIndex);
    }
    // Reported beside the time, because the cost of a step depends on how many items the pool
    // holds; the second counter shows whether the added stages reached the list.
    state.counters["pool"] = static_cast<double>(list->GetMaxItemCount());
    state.counters["rows"] = static_cast<double>(stages->GetStageIndexList().size());
}

BENCHMARK(BM_ReadyFiftyStagesReopened);
BENCHMARK(BM_ReadyFiftyStagesFromTemplate);
BENCHMARK(BM_MatchingReopened);
BENCHMARK(BM_MatchingFromTemplate);
BENCHMARK(BM_MulliganReopened);
BENCHMARK(BM_MulliganFromTemplate);
BENCHMARK(BM_ResultReopened);
BENCHMARK(BM_ResultFromTemplate);
BENCHMARK(BM_ReadyStageListScrolledOnePoolHeightPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
