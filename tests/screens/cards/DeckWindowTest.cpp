// The deck screen in the whole client, in a real window against the web stand-in: the player signs in by the
// form, presses Deck in the lobby, opens deck slot 2, adds cards from the grid, closes the editor and
// confirms the save; the player's decks then come again from the same stand-in and slot 2 shows the count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Texture.h"
#include "engine/ui/Button.h"
#include "screens/cards/UICardDeck_SelectableCardItem.h"
#include "screens/cards/UIWindowDeck.h"
#include "screens/lobby/UIWindowLobby.h"
#include "shell/UserManager.h"
#include "tests/support/ClientWindowFixture.h"
#include "ui/UIManager.h"
#include "ui/UIWindowDialogCommon.h"

namespace {

// Counted from 1, as in the part name "SaveDeckList/Slot2" that the test clicks, so the two must
// change together. The list of slot views counts from 0 and is read at kSlot - 1.
constexpr int kSlot = 2;
constexpr int kCardsToAdd = 3;

class DeckWindowTest : public engine::testing::ClientWindowFixture {
protected:
    // The add buttons of the cells the grid shows now, top to bottom.
    static std::vector<engine::GameObject*> ShownAddButtons(UIWindowDeck& deck) {
        std::vector<engine::GameObject*> buttons;
        for (const ListViewItem& item : deck.MyCardListUI->mCardListView->GetItems()) {
            engine::GameObject* cell = item.mObject.Get();
            // A list item may have no cell object or one that is switched off; both give a null
            // view and are skipped, so a caller gets only buttons that can be clicked.
            auto* view =
                cell && cell->IsActiveSelf() ? cell->GetComponent<UICardDeck_SelectableCardItem>() : nullptr;
            if (view && view->addBtn && view->addBtn->IsActiveSelf())
                buttons.push_back(view->addBtn.Get());
        }
        return buttons;
    }
    // Gives -1 when the player holds no deck under the key, which keeps a missing deck apart from
    // an empty one with 0 cards.
    static int DeckCount(int key) {
        const UserManager& user = UserManager::Instance();
        const auto deck = user.mUserData.mUserCardDeckDatas.GetData(key);
        return deck ? deck->GetDeckCount(user.mUserData.mUserCards) : -1;
    }
};

TEST_F(DeckWindowTest, ACardAddedFromTheGridIsSavedAndComesBackFromTheServer) {
    UIWindowLogin* login = WaitForLoginForm();
    ASSERT_NE(login, nullptr) << LogTail();
    FillSignInForm(*login);
    ASSERT_TRUE(SignInAndEnter(*login)) << LogTail();
    UIWindowLobby* lobby = WaitForLobby();
    ASSERT_NE(lobby, nullptr) << LogTail();
    ASSERT_EQ(Topmost(), lobby) << LogTail();

    Click(Part(*lobby, "Menu/Deck"));
    UIWindowDeck* deck = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        deck = UIManager::Instance().FindUIWindow<UIWindowDeck>(true);
        return deck != nullptr;
    })) << LogTail();
    RunPacedFrames(5);
    ASSERT_TRUE(ReadBack("deck-screen"));
    // The later checks are relative to this count, so the test does not depend on how full the
    // deck is: 5 cards before would mean 8 afterwards.
    const int before = DeckCount(kSlot);
    ASSERT_GE(before, 0) << "the account owns deck 2";

    Click(Part(*deck, "SaveDeckList/Slot2"));
    ASSERT_TRUE(RunUntil([&] { return deck->IsEditMode() && !ShownAddButtons(*deck).empty(); })) << LogTail();
    RunPacedFrames(5);
    ASSERT_TRUE(ReadBack("deck-edit"));
    for (int added = 0; added < kCardsToAdd; ++added) {
        // The buttons are listed again in each round because adding a card can change the cells,
        // and pointers from the round before might no longer fit the grid.
        const std::vector<engine::GameObject*> buttons = ShownAddButtons(*deck);
        ASSERT_FALSE(buttons.empty());
        Click(*buttons.front());
        RunPacedFrames(5);
    }
    EXPECT_EQ(DeckCount(kSlot), before + kCardsToAdd);
    const auto added = ReadBack("deck-cards-added");
    ASSERT_TRUE(added);
    EXPECT_GT(GlyphPixels(*added, *deck->SaveDeckListUI->lSaveDeckList[kSlot - 1]->CountText), 30)
        << "the slot counts while editing";

    Click(Part(*deck, "Close"));
    UIWindowDialogCommon* question = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        question = UIManager::Instance().FindUIWindow<UIWindowDialogCommon>(true);
        return question != nullptr;
    })) << "a changed deck asks first"
        << LogTail();
    RunPacedFrames(5);
    ASSERT_TRUE(ReadBack("deck-save-question"));
    Click(Part(*question, "Buttons/Button0"));
    // Edit mode ends only once the save is answered, so the local decks must not be cleared before
    // this wait is over.
    ASSERT_TRUE(RunUntil([&] { return !deck->IsEditMode(); })) << "the save did not come back" << LogTail();

    // A fresh copy of the decks, from the same stand-in.
    UserManager::Instance().mUserData.mUserCardDeckDatas.DeleteAll();
    // The last send time goes back to zero before the press, so that an earlier refresh does not
    // count against this one.
    UserManager::Instance().mLastSendPacketTime_CardRefresh = 0;
    Click(Part(*deck, "Refresh"));
    ASSERT_TRUE(RunUntil([&] { return DeckCount(kSlot) == before + kCardsToAdd; })) << LogTail();
    RunPacedFrames(5);
    const auto reloaded = ReadBack("deck-reloaded");
    ASSERT_TRUE(reloaded);
    auto& count = *deck->SaveDeckListUI->lSaveDeckList[kSlot - 1]->CountText;
    // The label shows the reloaded count against 30, so a deck that had 5 cards would now read
    // "8/30".
    EXPECT_EQ(count.GetText(), std::to_string(before + kCardsToAdd) + "/30");
    EXPECT_GT(GlyphPixels(*reloaded, count), 30);
    for (const engine::LogEntry& entry : Log().Entries())
        EXPECT_NE(entry.type, engine::LogType::Error) << entry.message;
}

}  // namespace
