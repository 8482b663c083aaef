// The UI framework's per-frame costs: a long recycling list scrolled a whole pool per frame, and a pooled
// modal window opened and closed in a busy band.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "tables/GameTableManager.h"
#include "ui/UIListView.h"
#include "ui/UIManager.h"
#include "ui/UIResource.h"
#include "ui/UIWindowTemplate.h"

namespace {

constexpr const char* kDataFolder = "ui-framework-bench-data";

// Moves the list by its full pool height each iteration, so that rows are rebound in bulk. The
// engine is not stepped in the loop: the cost measured is that of MoveRelative and whatever it
// triggers.
void BM_ListScrolledOnePoolHeightPerFrame(benchmark::State& state) {
    auto engine = MakeBenchEngine(kDataFolder);
    engine::Resources::RegisterTemplate("bench/list_item", [](engine::GameObject& root) {
        root.AddComponent<engine::ui::Widget>().SetSize({200, 100});
        engine::GameObject::Create("Label", &root).AddComponent<engine::ui::Label>();
    });
    engine::GameObject& object = engine::GameObject::Create("ScrollView");
    object.AddComponent<engine::ui::Panel>().SetClipRegion({0, 0}, {640, 900});
    auto& scrollView = object.AddComponent<engine::ui::ScrollView>();
    scrollView.SetMovement(engine::ui::ScrollView::Movement::Vertical);
    auto& list = object.AddComponent<UIListView>();
    list.SetScrollView(&scrollView);
    list.SetItemTemplate("bench/list_item");
    // Child 0 is the label the template above creates, the root's only child; another child added
    // before it would break this lookup.
    list.OnUpdateItem = [](int index, engine::GameObject& item) {
        item.GetChild(0)->GetComponent<engine::ui::Label>()->SetText(std::to_string(index));
    };
    list.Init(0, 0, 2);
    const int itemCount = static_cast<int>(state.range(0));
    list.SetItemCount(itemCount, false, true);
    // Three 200 wide items fit across 640, so 33 items are 11 rows, two more than the nine that
    // fill a height of 900. The error does not return; it makes the timed loop below run no
    // iterations.
    if (list.GetMaxItemCount() != 33)
        state.SkipWithError("the pool is not 33 items");

    const float poolHeight = 100.0f * static_cast<float>(list.GetRowCount());
    // Rounds up to whole rows of three: 10000 items give 10002 / 3 = 3334 rows, a height of
    // 333400.
    const float listHeight = 100.0f * static_cast<float>((itemCount + 2) / 3);
    float scrolled = 0;
    float direction = 1;
    for (auto _ : state) {
        // Turns round before a step would leave the list. With 11 rows a step is 1100, so 303
        // steps reach 333300 and the next one goes back.
        if (scrolled + poolHeight * direction > listHeight || scrolled + poolHeight * direction < 0)
            direction = -direction;
        scrolled += poolHeight * direction;
        scrollView.MoveRelative({0, poolHeight * direction, 0});
        benchmark::DoNotOptimize(list.GetItems().front().mIndex);
    }
    state.counters["pool"] = list.GetMaxItemCount();
}
BENCHMARK(BM_ListScrolledOnePoolHeightPerFrame)->Arg(10000);

// Both windows are empty classes that borrow names UIResource has an entry for, since
// RegisterWindow looks up the template's path by that name and dereferences the result.
class BandWindow : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowRank";
};
class ModalWindow : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowDeck";
};

template <class Window>
void RegisterWindow() {
    engine::Resources::RegisterTemplate(
        UIResource::GetPrefabData(Window::kWindowName)->GetPath(), [](engine::GameObject& root) {
            UIWindowTemplate::AddWindow<Window>(root, SortingLayerType::Default);
        });
}

// The tables are loaded before the window manager is initialised, and both templates are
// registered before the first window opens. Nineteen modeless windows and the modal make the band
// of twenty.
void BM_PooledModalOpenAndCloseInABandOfTwenty(benchmark::State& state) {
    auto engine = MakeBenchEngine(kDataFolder);
    GameTableManager& tables = GameTableManager::Instance();
    tables.SetBundleTextSource(TextAssetSources::FromFolder(std::string(CLIENT_DATA_DIR) + "/bundles"));
    tables.LoadBundleTablesNow("en");
    tables.LoadResourcesTablesNow("en");
    UIManager& ui = UIManager::Instance();
    ui.Initialize();
    RegisterWindow<BandWindow>();
    RegisterWindow<ModalWindow>();
    for (int i = 0; i < 19; ++i)
        ui.OpenModelessWindow<BandWindow>();
    ModalWindow* modal = ui.OpenModalWindow<ModalWindow>();
    if (!modal || ui.GetBands().GetWindows(SortingLayerType::Default, LayerInOrderType::Default).size() != 20)
        state.SkipWithError("the band does not hold 20 windows");
    for (auto _ : state) {
        // The pointer is never renewed, so the loop relies on the pool giving back the same window
        // on each reopening. A null modal does not get here, as the error above stops the loop.
        modal->Close();
        benchmark::DoNotOptimize(ui.OpenModalWindow<ModalWindow>());
    }
    // The engine is a local that dies when the function returns, so the windows and tables are
    // dropped while it is still alive.
    UIManager::DestroyInstanceForTests();
    GameTableManager::DestroyInstanceForTests();
}
BENCHMARK(BM_PooledModalOpenAndCloseInABandOfTwenty);

}  // namespace
