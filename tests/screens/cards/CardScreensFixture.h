/*
 * Sets up the card screens for a test and gives it short ways to write the player's cards and
 * decks and to read back the dialog or toast on show. The helpers write straight into the
 * UserManager singleton that the screens use, so data is normally added before the window that
 * shows it is opened.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/CardData.h"
#include "net/UserCardDeckData.h"
#include "screens/cards/CardScreens.h"
#include "shell/UserManager.h"
#include "tests/support/UIFixture.h"
#include "ui/UIManager.h"
#include "ui/UIWindowDialogCommon.h"
#include "ui/UIWindowToastBase.h"

namespace cards_test {

// The card screens over the sample tables, with a player whose cards and decks each test writes.
class CardScreensFixture : public engine::testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        RegisterCardScreens();
        // Drops any player left by an earlier test, so each test starts without cards or decks.
        UserManager::DestroyInstanceForTests();
    }
    void TearDown() override {
        UIFixture::TearDown();
        UserManager::DestroyInstanceForTests();
    }

    // Returns the record held in the player's data, not the local one, so changes made through the
    // reference are changes to the player's card.
    static CardData& AddCard(int64_t cardSN, int64_t cardIndex, int32_t atk = 1, int32_t hp = 1) {
        CardData card;
        card.mCardSN = cardSN;
        card.mIndex = cardIndex;
        card.mAtk = atk;
        card.mHP = hp;
        UserManager::Instance().mUserData.mUserCards.SetData(card);
        return *UserManager::Instance().mUserData.mUserCards.GetData(cardSN);
    }
    static UserCardDeckData& AddDeck(int32_t deckKey, std::vector<int64_t> cards = {},
                                     std::string name = {}) {
        UserCardDeckData deck;
        deck.mDeckKey = deckKey;
        deck.mDeckName = std::move(name);
        deck.mDeckCardList = std::move(cards);
        UserManager::Instance().mUserData.mUserCardDeckDatas.SetData(deck);
        return *UserManager::Instance().mUserData.mUserCardDeckDatas.GetData(deckKey);
    }

    static const UIWindowDialogCommon* ShownDialog() {
        return UIManager::Instance().FindUIWindow<UIWindowDialogCommon>(true);
    }
    // Gives an empty string when no toast shows and also when the toast has no label, so an empty
    // result does not tell the two apart.
    static std::string ShownToast() {
        const auto* toast = UIManager::Instance().FindUIWindow<UIWindowToast>(true);
        const engine::ui::Label* label = toast ? toast->GetLabel() : nullptr;
        return label ? label->GetText() : std::string{};
    }
};

}  // namespace cards_test
