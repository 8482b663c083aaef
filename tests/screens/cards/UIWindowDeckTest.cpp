/*
 * Exercises the deck screen and the rename popup: the six save slots, buying a slot, editing
 * within the deck limits, leaving an edit, re-syncing and checking a typed name. Tests stock the
 * player's cards and decks, open the window and call its click handlers directly. Adding or
 * removing a card changes the player's own deck data at once, so DeckList sees it before any save.
 * An edit that is dropped therefore has to put the former list back. Refusals and questions are
 * read from the shown toast and dialog.
 */
#include "screens/cards/UIWindowDeck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "screens/cards/UIWindowChangeDeckNamePopup.h"
#include "tables/GameTableManager.h"
#include "tests/screens/cards/CardScreensFixture.h"

namespace {

// Ten units of distinct base cards, three copies each: a full deck of thirty at the copy limit.
constexpr int64_t kUnitIndices[] = {2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010};

class UIWindowDeckTest : public cards_test::CardScreensFixture {
protected:
    UIWindowDeck& Open() {
        auto* window = UIManager::Instance().OpenModalWindow<UIWindowDeck>();
        // EXPECT and not ASSERT, because a failed ASSERT returns without a value and cannot be
        // used in a function that returns a reference.
        EXPECT_NE(window, nullptr);
        StepFrames(3);
        return *window;
    }

    // Deck keys start at 1 and the list at 0, so key 1 is entry 0. The key must lie between 1 and
    // the list's size.
    static UICardDeck_SaveDeck_Item& Slot(UIWindowDeck& window, int key) {
        return *window.SaveDeckListUI->lSaveDeckList[key - 1];
    }
    // Looks at the part's own active flag and ignores its parents. A missing part counts as not
    // shown.
    static bool Shown(const engine::Component* part) { return part && part->GetGameObject().IsActiveSelf(); }
    static bool Shown(const engine::GameObject* object) { return object && object->IsActiveSelf(); }
    // Returns a copy, so a list already taken does not change with later edits. The deck must
    // exist, since the result of GetData is dereferenced unchecked.
    static std::vector<int64_t> DeckList(int32_t key) {
        return UserManager::Instance().mUserData.mUserCardDeckDatas.GetData(key)->mDeckCardList;
    }
    // Passing false closes the dialog, which counts as refusing. A failed ASSERT in here ends just
    // this helper, and the calling test goes on.
    static void AnswerDialog(bool confirm) {
        auto* dialog = UIManager::Instance().FindUIWindow<UIWindowDialogCommon>(true);
        ASSERT_NE(dialog, nullptr);
        confirm ? dialog->OnConfirmClick() : dialog->OnClose();
    }
    static std::string Text(int32_t id) { return GameTableManager::GetText(id); }
};

TEST_F(UIWindowDeckTest, SlotsShowTheOwnedDecksThenTheSlotForSaleThenEmptySlots) {
    AddCard(11, 2001);
    AddDeck(1, {11}, "Alpha");
    AddDeck(2);
    UIWindowDeck& window = Open();

    EXPECT_EQ(Slot(window, 1).DeckNameText->GetText(), "Alpha");
    EXPECT_EQ(Slot(window, 1).CountText->GetText(), "1/30");
    EXPECT_EQ(Slot(window, 2).DeckNameText->GetText(), "Deck 2") << "an unnamed deck is named by its key";
    EXPECT_FALSE(Shown(Slot(window, 2).newPanel.Get()));
    EXPECT_TRUE(Shown(Slot(window, 3).newPanel.Get())) << "the slot after the owned decks is for sale";
    EXPECT_EQ(Slot(window, 3).openGoldText->GetText(), "100");
    EXPECT_FALSE(Shown(Slot(window, 3).DeckNameText.Get()));
    for (int key = 4; key <= 6; ++key) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(Shown(Slot(window, key).newPanel.Get()));
        EXPECT_FALSE(Shown(Slot(window, key).linePanel.Get()));
    }
}

TEST_F(UIWindowDeckTest, BuyingASlotChecksTheLimitAndTheGoldFirst) {
    AddDeck(1);
    UIWindowDeck& window = Open();
    // The slot costs 100, so 99 is one short and 100 below is the smallest amount that passes.
    UserManager::Instance().SetGold(99);
    Slot(window, 2).OnClickDeck();
    EXPECT_EQ(ShownToast(), Text(UIWindowDeck::kNotEnoughGoldToast));
    EXPECT_EQ(ShownDialog(), nullptr);

    UserManager::Instance().SetGold(100);
    Slot(window, 2).OnClickDeck();
    ASSERT_NE(ShownDialog(), nullptr) << "gold equal to the price passes";
    EXPECT_EQ(ShownDialog()->GetDescription(), Text(UIWindowDeck::kBuySlotDialog));
    // Refusing clears the dialog away, so the last check of this test cannot find this one by
    // mistake.
    AnswerDialog(false);

    for (int key = 2; key <= 6; ++key)
        AddDeck(key);
    // The handler is called directly because there is no seventh slot to tap. The gold still
    // covers the price, so only the slot limit can hold the dialog back.
    window.OnClickOpenDeck(7);
    EXPECT_EQ(ShownDialog(), nullptr) << "every slot is owned";
}

TEST_F(UIWindowDeckTest, AddingStopsAtTheCopyLimitWithAToastAndAtAFullDeckSilently) {
    std::vector<int64_t> full;
    // Copies are the outer loop, so serials 100 to 109 are the first copies, 110 to 119 the second
    // and 120 to 129 the third. The first twenty serials thus hold exactly two of each card.
    for (int copy = 0; copy < 3; ++copy) {
        for (int64_t index : kUnitIndices) {
            const int64_t serial = 100 + static_cast<int64_t>(full.size());
            AddCard(serial, index);
            full.push_back(serial);
        }
    }
    const CardData& fourthScout = AddCard(500, 2001);
    const CardData& extra = AddCard(501, 2011);
    AddDeck(1, {full.begin(), full.begin() + 20});  // two copies of each
    AddDeck(2, full);
    UIWindowDeck& window = Open();

    window.OnClickEditDeck(1);
    StepFrames(3);
    // Serial 120 is the third copy of 2001, which brings the deck from 20 cards to 21.
    window.AddCardDeckFromCardListSlot(*UserManager::Instance().mUserData.mUserCards.GetData(120));
    EXPECT_EQ(DeckList(1).size(), 21u) << "the third copy goes in";
    // The deck now holds 2001 under serials 100, 110 and 120, so serial 500 would be the fourth
    // copy.
    window.AddCardDeckFromCardListSlot(fourthScout);
    EXPECT_EQ(ShownToast(), "At most 3 copies of one card.");
    EXPECT_EQ(DeckList(1).size(), 21u);
    EXPECT_EQ(window.ScrollEditDeckListUI->GetEditCardList().size(), 21u);
    EXPECT_EQ(Slot(window, 1).CountText->GetText(), "21/30") << "the slot counts while editing";
    window.OnClickCancel();

    window.OnClickEditDeck(2);
    // Card 2011 is not in deck 2, so the copy limit cannot be what stops it; the deck already has
    // its thirty cards.
    window.AddCardDeckFromCardListSlot(extra);
    EXPECT_EQ(DeckList(2).size(), 30u);
    EXPECT_FALSE(window.IsModified()) << "a full deck takes nothing";
}

TEST_F(UIWindowDeckTest, LeavingEditModeAsksOnlyAfterAChangeEvenOneUndone) {
    const CardData& scout = AddCard(11, 2001);
    AddCard(12, 3002);
    AddDeck(1, {12});
    UIWindowDeck& window = Open();

    window.OnClickEditDeck(1);
    StepFrames(3);
    EXPECT_TRUE(Shown(window.ScrollEditDeckListUI.Get()));
    // In edit mode, close leaves the edit and not the window, which is why the same window can
    // start another edit below.
    window.OnClickClose();
    EXPECT_EQ(ShownDialog(), nullptr);
    EXPECT_FALSE(window.IsEditMode()) << "an unchanged deck leaves at once";
    EXPECT_FALSE(Shown(window.ScrollEditDeckListUI.Get()));

    window.OnClickEditDeck(1);
    window.AddCardDeckFromCardListSlot(scout);
    EXPECT_EQ(window.ScrollEditDeckListUI->GetEditCardList(), (std::vector<int64_t>{11, 12}))
        << "units first";
    // The deck is back to its first list, but the window still counts it as modified. What matters
    // is that an edit was made, not whether the lists differ.
    window.RemoveCardDeckFromCardListSlot(scout);
    EXPECT_EQ(DeckList(1), std::vector<int64_t>{12});
    window.OnClickClose();
    ASSERT_NE(ShownDialog(), nullptr) << "add then remove still asks";
    EXPECT_EQ(ShownDialog()->GetDescription(), Text(UIWindowDeck::kSaveDialog));
    AnswerDialog(false);
    EXPECT_FALSE(window.IsEditMode());
    EXPECT_EQ(DeckList(1), std::vector<int64_t>{12});
}

TEST_F(UIWindowDeckTest, AReSyncWhileEditingLeavesEditModeFirstAndAHiddenScreenPutsTheDeckBack) {
    const CardData& scout = AddCard(11, 2001);
    AddCard(12, 3002);
    AddDeck(1, {12});
    UIWindowDeck& window = Open();

    window.OnClickEditDeck(1);
    window.AddCardDeckFromCardListSlot(scout);
    window.OnClickRefresh();
    ASSERT_NE(ShownDialog(), nullptr) << "the reply would replace the deck under the edit";
    EXPECT_TRUE(window.IsEditMode());
    // Refusing to save ends the edit and restores the list from before it, so card 11 is gone
    // again.
    AnswerDialog(false);
    EXPECT_FALSE(window.IsEditMode());
    EXPECT_EQ(DeckList(1), std::vector<int64_t>{12});

    window.OnClickEditDeck(1);
    window.AddCardDeckFromCardListSlot(scout);
    // Takes the screen away without a press on close, so no dialog gets a chance to ask. The
    // window has to restore the deck itself while it is being hidden.
    UIManager::Instance().RemoveUI(SortingLayerType::Back, SortingLayerType::Middle);
    StepFrames(1);
    EXPECT_EQ(DeckList(1), std::vector<int64_t>{12}) << "no unsaved edit stays in the player's deck";
}

TEST_F(UIWindowDeckTest, AReSyncWithinAMinuteIsRefusedAndTheButtonDimmed) {
    UIWindowDeck& window = Open();
    // A last send time at the largest value means a minute can never have passed since, whatever
    // the clock says. The 0 below puts it far in the past, which allows the re-sync again.
    UserManager::Instance().mLastSendPacketTime_CardRefresh = std::numeric_limits<int64_t>::max();
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(window.refreshIcon->GetAlpha(), UIWindowDeck::kRefreshDimmedAlpha);
    window.OnClickRefresh();
    EXPECT_EQ(ShownToast(), Text(UIWindowDeck::kResyncNotYetToast));

    UserManager::Instance().mLastSendPacketTime_CardRefresh = 0;
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(window.refreshIcon->GetAlpha(), 1);
}

class UIWindowChangeDeckNamePopupTest : public cards_test::CardScreensFixture {
protected:
    static UIWindowChangeDeckNamePopup& OpenFor(int32_t deckKey) {
        auto* popup = UIWindowChangeDeckNamePopup::OpenFor(deckKey, nullptr);
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    static void Type(UIWindowChangeDeckNamePopup& popup, const std::string& text) {
        // Setting the value runs the popup's live check at once, so a test can read the corrected
        // text straight afterwards.
        popup.mInput->SetValue(text);
    }
};

TEST_F(UIWindowChangeDeckNamePopupTest, TheLiveCheckTrimsAndRevertsToTheLastTextOfThisOpening) {
    AddDeck(1, {}, "Alpha");
    AddDeck(2, {}, "Gamma");
    UIWindowChangeDeckNamePopup& popup = OpenFor(1);
    Type(popup, "  Beta ");
    EXPECT_EQ(popup.mInput->GetValue(), "Beta");
    EXPECT_TRUE(popup.InputBG_fixed->IsActiveSelf());
    popup.Close();

    // The first opening ended with "Beta" as its last good text. If that were kept, the revert
    // below would bring back deck 1's text in deck 2's popup.
    UIWindowChangeDeckNamePopup& again = OpenFor(2);
    EXPECT_EQ(again.mInput->GetValue(), "Gamma");
    // The four escaped bytes are a single emoji in UTF-8.
    Type(again, "Gamma\xF0\x9F\x98\x80");
    EXPECT_EQ(again.mInput->GetValue(), "Gamma") << "an emoji goes back to this deck's text, not another's";
    // The three bytes are the ideographic space in UTF-8. It stands inside the name, where
    // trimming the ends does not reach it.
    Type(again, "Ga\xE3\x80\x80mma");
    EXPECT_EQ(again.mInput->GetValue(), "Gamma") << "the ideographic space too";
}

TEST_F(UIWindowChangeDeckNamePopupTest, ConfirmRefusesAnUnchangedOrEmptyName) {
    AddDeck(1, {}, "Alpha");
    UIWindowChangeDeckNamePopup& popup = OpenFor(1);
    // Nothing has been typed, so the field still holds the deck's present name. An empty field is
    // answered below with the placeholder's text as the toast.
    popup.OnConfirm();
    EXPECT_EQ(ShownToast(), GameTableManager::GetText(UIWindowChangeDeckNamePopup::kUnchangedText));
    Type(popup, "");
    popup.OnConfirm();
    EXPECT_EQ(ShownToast(), GameTableManager::GetText(UIWindowChangeDeckNamePopup::kPlaceholderText));
}

}  // namespace
