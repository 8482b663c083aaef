// The owned-card grid's costs for a large collection: a rebuild (filter and order) of 10,000 cards with six
// full decks, per order; and the deck screen's grid scrolled one page a frame, cell binding and draw list.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchEngine.h"
#include "engine/core/Camera.h"
#include "engine/core/DrawList.h"
#include "engine/core/Engine.h"
#include "engine/core/RenderPipeline.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UICamera.h"
#include "screens/cards/CardListFilter.h"
#include "screens/cards/CardScreens.h"
#include "screens/cards/UIWindowDeck.h"
#include "services/TimeManager.h"
#include "shell/UserManager.h"
#include "tests/support/SampleTables.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kDataFolder = "cards-bench-data";

constexpr int kCards = 10000;
constexpr int kDecks = 6;
// The decks take kDecks * kDeckSize = 180 different cards, so this product must not exceed kCards.
constexpr int kDeckSize = 30;

// 10,000 owned cards over the sample's unit and magic rows, some locked or limited, and six full decks.
std::vector<int64_t> FillCollection() {
    // Starts from an empty player: the singleton could still hold the cards of an earlier run.
    UserManager::DestroyInstanceForTests();
    GameTableManager& tables = engine::testing::LoadSampleBundleTables();
    tables.LoadResourcesTablesNow("en");
    std::vector<int64_t> indices;
    // Collects the indices the cards cycle through. At least one unit or magic row is needed,
    // because the list's size is the divisor of the remainder below.
    for (const auto& [index, row] : tables.CardWappingTables()) {
        if (row.table.type == CardType::unit || row.table.type == CardType::magic)
            indices.push_back(index);
    }
    UserData& data = UserManager::Instance().mUserData;
    std::vector<int64_t> serials;
    for (int i = 0; i < kCards; ++i) {
        CardData card;
        // Serials run from 1000 to 10999 without gaps or repeats, so each card is a separate entry
        // even where the table index repeats.
        card.mCardSN = 1000 + i;
        card.mIndex = indices[i % indices.size()];
        // The divisors 7, 11, 13 and 17 share no factor, so the properties mix instead of falling
        // on the same cards. 770 cards are locked, 589 are limited, and 46 are both.
        card.mAtk = i % 7;
        card.mHP = i % 11;
        card.mCardLock = i % 13 == 0;
        card.mLimitedTime = i % 17 == 0 ? 1 : 0;
        data.mUserCards.SetData(card);
        serials.push_back(card.mCardSN);
    }
    for (int key = 1; key <= kDecks; ++key) {
        UserCardDeckData deck;
        deck.mDeckKey = key;
        // Deck 1 takes positions 0 to 29, deck 2 positions 30 to 59, and deck 6 positions 150 to
        // 179. No card is in two decks.
        for (int i = 0; i < kDeckSize; ++i)
            deck.mDeckCardList.push_back(serials[(key - 1) * kDeckSize + i]);
        data.mUserCardDeckDatas.SetData(deck);
    }
    return serials;
}

void BM_GridRebuildOf10000CardsPerOrder(benchmark::State& state) {
    auto engine = MakeBenchEngine(kDataFolder);
    const std::vector<int64_t> serials = FillCollection();
    CardFilterData filter;
    // The benchmark's argument is cast straight to the sort order, so the range registered below
    // must follow the values of CardSortType.
    filter.sortType = static_cast<CardSortType>(state.range(0));
    filter.showLocked = false;  // the status pass has work to do
    const UserManager& user = UserManager::Instance();
    // Filter, collection and tables are prepared once; the loop times MakeFilterList and the
    // release of the list it returns.
    const CardListFilter::Context context{filter,
                                          CardListType::MyCardList_Page,
                                          nullptr,
                                          user.mUserData.mUserCards,
                                          user.mUserData.mUserCardDeckDatas,
                                          GameTableManager::Instance(),
                                          0};
    std::size_t shown = 0;
    for (auto _ : state) {
        shown = CardListFilter::MakeFilterList(serials, context).size();
        benchmark::DoNotOptimize(shown);
    }
    state.counters["shown"] = static_cast<double>(shown);
    // Both singletons outlive this function, so they are cleared for the next benchmark, which
    // fills its own collection.
    UserManager::DestroyInstanceForTests();
    GameTableManager::DestroyInstanceForTests();
}
// Order 8 is no order: the filter alone.
BENCHMARK(BM_GridRebuildOf10000CardsPerOrder)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

void BM_DeckGridScrolledOnePagePerFrame(benchmark::State& state) {
    auto engine = MakeBenchEngine(kDataFolder);
    FillCollection();
    // The camera and the UI camera exist before the UI manager is initialized, and the card
    // screens are registered before one of them is opened.
    engine::GameObject& eye = engine::GameObject::Create("camera");
    eye.AddComponent<engine::Camera>().SetOrthographicSize(960);
    eye.AddComponent<engine::ui::UICamera>();
    UIManager::Instance().Initialize();
    RegisterCardScreens();
    UIWindowDeck* window = UIManager::Instance().OpenModalWindow<UIWindowDeck>();
    if (!window) {
        state.SkipWithError("the deck screen does not open");
        return;
    }
    window->OnClickEditDeck(1);
    // Lets the list lay out its cells; the check below and the page size both read what these
    // frames built.
    engine->RunFrames(4);
    UIListView* list = window->MyCardListUI->mCardListView.Get();
    engine::ui::ScrollView* scroll = list->GetGameObject().GetComponent<engine::ui::ScrollView>();
    if (list->GetItems().empty() || !scroll) {
        state.SkipWithError("the grid built no cells");
        return;
    }
    // A row is 280 units high. The row count includes spare rows beyond the page, which are taken
    // off: with 5 rows left, a page is 1400 units.
    const float page = 280.0f * static_cast<float>(list->GetRowCount() - UIListView::kDefaultAddRowOrColumn);
    // Division rounded up, so a part-filled last row counts as a row: 10 cards in 4 columns give
    // (10 + 3) / 4 = 3 rows.
    const int rows =
        (static_cast<int>(window->MyCardListUI->GetFilterList().size()) + list->GetColumnCount() - 1) /
        list->GetColumnCount();
    const float height = 280.0f * static_cast<float>(rows);
    float scrolled = 0;
    float direction = 1;
    engine::DrawList drawList;
    for (auto _ : state) {
        // Turns round when the next step would leave the range from 0 to height - page. With a
        // page of 1000 and a height of 3500 the positions go 1000, 2000, 1000, 0, 1000. Without
        // the turn a long run would scroll past the cards and measure an empty grid.
        if (scrolled + page * direction > height - page || scrolled + page * direction < 0)
            direction = -direction;
        scrolled += page * direction;
        scroll->MoveRelative({0, page * direction, 0});
        engine::RenderPipeline::BuildFrame(drawList);
        benchmark::DoNotOptimize(drawList.Vertices().data());
    }
    state.counters["cells"] = static_cast<double>(list->GetItems().size());
    state.counters["vertices"] = static_cast<double>(drawList.Vertices().size());
    // The windows go first, before the player data and tables that their screens show.
    UIManager::DestroyInstanceForTests();
    UserManager::DestroyInstanceForTests();
    GameTableManager::DestroyInstanceForTests();
}
BENCHMARK(BM_DeckGridScrolledOnePagePerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
