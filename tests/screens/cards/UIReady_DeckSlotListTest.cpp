/*
 * Drives the ready screen's deck pane through a recording host and checks which decks it lists,
 * which cell carries the select mark and what it tells the host about the start button. A test
 * first gives the player cards and decks in the UserManager singleton, then calls ShowPane, since
 * the pane fills itself from that data. Taps are made by calling the cells' click handlers
 * directly. Results are read from the host's call list and from the cells' view parts.
 */
#include "screens/cards/UIReady_DeckSlotList.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "screens/cards/ReadyDeckPaneTemplate.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tests/screens/cards/PlayerDecks.h"
#include "tests/support/UIFixture.h"
#include "ui/UIManager.h"
#include "ui/UIWindowToastBase.h"

namespace {

using testing_decks::CardRun;
using testing_decks::CompleteDeck;
using testing_decks::GiveDeck;

struct StartButtonCall {
    bool active;
    bool sound;
    bool operator==(const StartButtonCall&) const = default;
};

// Keeps the start button calls in order, so a test reads the latest with back() or proves with
// empty() that a tap caused none.
class RecordingHost final : public ReadyDeckPaneHost {
public:
    void DrawStartBtn(bool bActive, bool bSound) override { calls.push_back({bActive, bSound}); }
    std::vector<StartButtonCall> calls;
};

class UIReady_DeckSlotListTest : public engine::testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        ReadyDeckPaneTemplate::RegisterTemplates();
        // Deck 1 counts as the deck chosen last, so the pane opens with it already marked when it
        // is listed.
        UserManager::Instance().mUserData.mLastSelectCardDeckKey = 1;
    }
    void TearDown() override {
        // The player's data lives in a process-wide singleton, so without this the next test would
        // start with the cards and decks of this one.
        UserManager::DestroyInstanceForTests();
        UIFixture::TearDown();
    }

    // The pane as the ready window holds it, shown and filled.
    UIReady_DeckSlotList& ShowPane() {
        engine::GameObject& window = engine::GameObject::Create("Window");
        // The window stays inactive until the pane has its host. The start button call made while
        // the pane first fills is then recorded instead of lost.
        window.SetActive(false);
        UIReady_DeckSlotList& pane = ReadyDeckPaneTemplate::AddDeckPane(window, {}, [] {});
        pane.SetHost(&mHost);
        window.SetActive(true);
        StepFrames(3);
        return pane;
    }

    // A fixture member and not a local of ShowPane, because the pane keeps calling it through the
    // pointer after ShowPane has returned.
    RecordingHost mHost;
};

TEST_F(UIReady_DeckSlotListTest, WithoutACompleteDeckTheQuickDeckPanelShowsAndStartIsDimmedSilently) {
    // One card short of the thirty that make a complete deck.
    GiveDeck(1, {{2001, 29}});
    UIReady_DeckSlotList& pane = ShowPane();
    EXPECT_TRUE(pane.IsQuickDeckShown());
    EXPECT_TRUE(pane.GetListedDecks().empty());
    ASSERT_FALSE(mHost.calls.empty());
    EXPECT_EQ(mHost.calls.back(), (StartButtonCall{false, false}));
}

TEST_F(UIReady_DeckSlotListTest, ChoosingDecksMovesTheMarkAndLightsStartOnlyForACompleteDeck) {
    // The keys are given as 3, 1, 2, so the ascending list expected below cannot come from the
    // order of insertion. Decks 2 and 3 are incomplete, yet they are listed because deck 1 is
    // complete.
    GiveDeck(3, {{2001, 12}});
    GiveDeck(1, CompleteDeck());
    GiveDeck(2, {{2002, 5}});
    UIReady_DeckSlotList& pane = ShowPane();
    ASSERT_FALSE(pane.IsQuickDeckShown());
    std::vector<int32_t> keys;
    for (const auto& deck : pane.GetListedDecks()) {
        keys.push_back(deck->mDeckKey);
    }
    EXPECT_EQ(keys, (std::vector<int32_t>{1, 2, 3}));
    ASSERT_FALSE(mHost.calls.empty());
    EXPECT_EQ(mHost.calls.back(), (StartButtonCall{true, false})) << "the bound chosen deck lights start";

    UIReady_SaveDeck_Item* complete = pane.FindItem(1);
    UIReady_SaveDeck_Item* incomplete = pane.FindItem(2);
    ASSERT_NE(complete, nullptr);
    ASSERT_NE(incomplete, nullptr);
    incomplete->OnClickSelect();
    // The second value is true because this call comes from a tap. The call made while the pane
    // was filling had no sound.
    EXPECT_EQ(mHost.calls.back(), (StartButtonCall{false, true}));
    EXPECT_TRUE(incomplete->ViewParts().selectNoComplete->IsActiveSelf());
    EXPECT_FALSE(complete->IsSelectMarkShown());

    mHost.calls.clear();
    incomplete->OnClickSelect();
    EXPECT_TRUE(mHost.calls.empty()) << "tapping the chosen deck changes nothing";

    complete->OnClickSelect();
    EXPECT_EQ(mHost.calls.back(), (StartButtonCall{true, true}));
    EXPECT_TRUE(complete->ViewParts().selectComplete->IsActiveSelf());
    EXPECT_FALSE(incomplete->IsSelectMarkShown());
    EXPECT_EQ(UserManager::Instance().mUserData.mLastSelectCardDeckKey, 1);
}

// A cell that scrolled away and came back bound to another deck is still the marked cell.
TEST_F(UIReady_DeckSlotListTest, ATapOnTheMarkedCellRecycledToAnotherDeckMarksItAndRedrawsStart) {
    GiveDeck(1, CompleteDeck());
    GiveDeck(2, {{2002, 5}});
    UIReady_DeckSlotList& pane = ShowPane();
    UIReady_SaveDeck_Item* marked = pane.FindItem(1);
    ASSERT_NE(marked, nullptr);
    ASSERT_TRUE(marked->IsSelectMarkShown());

    // Rebinding by hand does what scrolling would: the cell marked for deck 1 now holds deck 2.
    // The callback leads back into the pane, so the tap takes the pane's normal path. If the pane
    // took "this cell is marked" to mean "this deck is chosen", it would ignore the tap and leave
    // start lit.
    marked->SetInfo(UserManager::Instance().mUserData.mUserCardDeckDatas.GetData(2),
                    [&pane](UIReady_SaveDeck_Item& item, int32_t key) { pane.OnClickSelectDeck(item, key); });
    mHost.calls.clear();
    marked->OnClickSelect();
    ASSERT_FALSE(mHost.calls.empty());
    EXPECT_EQ(mHost.calls.back(), (StartButtonCall{false, true})) << "start must not stay lit for deck 2";
    EXPECT_TRUE(marked->ViewParts().selectNoComplete->IsActiveSelf());
}

// The runs are the deck given to the player. The two counts are what the cell should show, which
// leaves out cards without a card row.
struct CellCase {
    const char* name;
    std::vector<CardRun> runs;
    int units;
    int magics;
    bool complete;
};

TEST_F(UIReady_DeckSlotListTest, ACellCountsOwnedCardsWithRowsAndDrawsItsCurve) {
    // Ten units and ten magics make 20 of 30, so that deck is incomplete. The last deck holds
    // thirty owned cards but counts 0, because no card row exists for their index.
    const CellCase cases[] = {
        {"units only", {{2001, 30}}, 30, 0, true},
        {"units and magics", {{2001, 10}, {3002, 10}}, 10, 10, false},
        {"cards without rows", {{999999, 30}}, 0, 0, false},
    };
    for (const CellCase& cell : cases) {
        SCOPED_TRACE(cell.name);
        // Drops the cards and the deck of the former case, which would otherwise still be owned.
        UserManager::DestroyInstanceForTests();
        GiveDeck(1, cell.runs);
        UIReady_DeckSlotList& pane = ShowPane();
        const UIReady_SaveDeck_Item* item = pane.FindItem(1);
        if (!cell.complete) {
            // An incomplete deck alone is not listed; draw a cell by hand.
            engine::GameObject* object = engine::Instantiate(UIReady_DeckSlotList::kItemTemplatePath);
            ASSERT_NE(object, nullptr);
            auto* drawn = object->GetComponent<UIReady_SaveDeck_Item>();
            // This cell is never tapped, so it gets an empty select callback.
            drawn->SetInfo(UserManager::Instance().mUserData.mUserCardDeckDatas.GetData(1), {});
            item = drawn;
        }
        ASSERT_NE(item, nullptr);
        const auto& parts = item->ViewParts();
        EXPECT_EQ(item->GetTotalCardCount(), cell.units + cell.magics);
        // Both sliders are measured against a full deck of thirty: 10 units give 10 / 30, about
        // 0.33, however many cards the deck holds.
        EXPECT_NEAR(parts.unitSlider->GetValue(), cell.units / 30.0f, 1e-5);
        EXPECT_NEAR(parts.magicSlider->GetValue(), cell.magics / 30.0f, 1e-5);
        EXPECT_EQ(item->IsCompleteMarkShown(), cell.complete);
        EXPECT_EQ(parts.noComplete->IsActiveSelf(), !cell.complete);
        const engine::Color total = parts.totalCount->GetColor();
        // The green channel alone tells the two colours apart.
        EXPECT_NEAR(total.g, cell.complete ? 192 / 255.0f : 50 / 255.0f, 1e-5)
            << "yellow when complete, red when not";
    }
}

// Bars are scaled to the tallest cost, not to the deck size. Cost 2 with 10 cards fills its bar,
// and cost 1 with 5 cards reaches 5 / 10 = 0.5. The full bar writes its number in the under label
// and leaves the top one empty; the half bar does the opposite.
TEST_F(UIReady_DeckSlotListTest, TheTallestCostCarriesItsNumberInsideItsBar) {
    // Costs 1, 2 and 3 counted 5, 10 and 2 times; a complete deck beside it lists both.
    GiveDeck(1, {{2001, 5}, {2002, 10}, {2004, 2}});
    GiveDeck(2, CompleteDeck());
    UIReady_DeckSlotList& pane = ShowPane();
    const UIReady_SaveDeck_Item* item = pane.FindItem(1);
    ASSERT_NE(item, nullptr);
    const UICardCostProgress* full = item->GetCostBar(2);
    EXPECT_FLOAT_EQ(full->GetValue(), 1.0f);
    EXPECT_TRUE(full->GetTopNumber().empty());
    EXPECT_EQ(full->GetUnderNumber(), "10");
    const UICardCostProgress* half = item->GetCostBar(1);
    EXPECT_FLOAT_EQ(half->GetValue(), 0.5f);
    EXPECT_EQ(half->GetTopNumber(), "5");
    EXPECT_TRUE(half->GetUnderNumber().empty());
    EXPECT_EQ(item->GetCostBar(0)->GetTopNumber(), "0") << "a zero count is written too";
    EXPECT_FLOAT_EQ(item->GetCostBar(0)->GetValue(), 0.0f);
}

TEST_F(UIReady_DeckSlotListTest, DetailsOfAnEmptyDeckShowTheEmptyDeckToast) {
    // The complete deck is here so that the pane lists its decks at all. Without one, the quick
    // deck panel would show and FindItem(2) would have no cell to return.
    GiveDeck(1, CompleteDeck());
    GiveDeck(2, {});
    UIReady_DeckSlotList& pane = ShowPane();
    UIReady_SaveDeck_Item* empty = pane.FindItem(2);
    ASSERT_NE(empty, nullptr);
    empty->OnClickDeckInfo();
    const auto* toast = UIManager::Instance().FindUIWindow<UIWindowToast>(true);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->GetLabel()->GetText(),
              GameTableManager::GetText(UIReady_SaveDeck_Item::kEmptyDeckToastText));
}

}  // namespace
