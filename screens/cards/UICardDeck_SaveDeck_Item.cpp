/*
 * Draws one deck slot in one of three states and passes its click to the host. The edit and sale
 * states each store their own callback and clear the other, so a click after either one has a
 * single meaning. Names, counts and grades are read from UserManager at drawing time, using the
 * key the slot holds.
 */
#include "screens/cards/UICardDeck_SaveDeck_Item.h"

#include <string>

#include "foundation/Text.h"
#include "screens/cards/DeckRules.h"
#include "screens/cards/UIWindowChangeDeckNamePopup.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "ui/UIManager.h"

namespace {

using GameCore::Utils::Text;

// Labels and sprites are components, so their game object is switched; the overload below takes
// plain objects. Both accept parts that the template lacks.
void SetShown(engine::Component* part, bool shown) {
    if (part)
        part->GetGameObject().SetActive(shown);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void SetFrame(engine::ui::AtlasSprite* sprite, const std::string& name) {
    if (sprite)
        sprite->SetSpriteName(name);
}

}  // namespace

void UICardDeck_SaveDeck_Item::EnableEditDeck(int32_t deckKey, DeckCallback callEditDeck) {
    mDeckKey = deckKey;
    mHasDeck = true;
    SetShown(DeckNameText.Get(), true);
    SetShown(CountText.Get(), true);
    SetShown(glowleftPanel.Get(), true);
    SetShown(glowRightPanel.Get(), true);
    SetShown(linePanel.Get(), true);
    SetShown(newPanel.Get(), false);
    onEditDeck = std::move(callEditDeck);
    onOpenDeck = nullptr;
    // Needs mDeckKey, which was set at the top, to find the deck record.
    DrawDeckNameUI();
    const UserManager& user = UserManager::Instance();
    const auto deck = user.mUserData.mUserCardDeckDatas.GetData(deckKey);
    // The weakest card's grade picks the art: a minimum grade of 3 gives "slot_deck_3" with
    // "slot_deck_light_3" on both sides. Without a deck record the grade is 0.
    const int grade = deck ? deck->GetMinCardGrade(user.mUserData.mUserCards) : 0;
    SetFrame(frame.Get(), Text::Format("slot_deck_{0}", grade));
    SetFrame(glowleftPanel.Get(), Text::Format("slot_deck_light_{0}", grade));
    SetFrame(glowRightPanel.Get(), Text::Format("slot_deck_light_{0}", grade));
}

// Shows the slot as one for sale: the deck's texts and glows are hidden, and the price comes from
// DeckRules. The key is the one the new deck would take, and a click hands it to callOpenDeck.
void UICardDeck_SaveDeck_Item::EnablLockDeck(int32_t nDeckKey, DeckCallback callOpenDeck) {
    mDeckKey = nDeckKey;
    mHasDeck = false;
    SetShown(DeckNameText.Get(), false);
    SetShown(CountText.Get(), false);
    SetShown(glowleftPanel.Get(), false);
    SetShown(glowRightPanel.Get(), false);
    SetShown(newPanel.Get(), true);
    SetShown(linePanel.Get(), true);
    if (engine::ui::Label* price = openGoldText.Get())
        price->SetText(std::to_string(DeckRules::SlotAddCost()));
    onOpenDeck = std::move(callOpenDeck);
    onEditDeck = nullptr;
    SetFrame(frame.Get(), "slot_deck_1");
}

void UICardDeck_SaveDeck_Item::EnableEmptyDeck() {
    mHasDeck = false;
    SetShown(DeckNameText.Get(), false);
    SetShown(CountText.Get(), false);
    SetShown(glowleftPanel.Get(), false);
    SetShown(glowRightPanel.Get(), false);
    SetShown(newPanel.Get(), false);
    SetShown(linePanel.Get(), false);
    SetFrame(frame.Get(), "slot_deck_1");
}

void UICardDeck_SaveDeck_Item::DrawDeckNameUI() {
    const UserManager& user = UserManager::Instance();
    const auto deck = user.mUserData.mUserCardDeckDatas.GetData(mDeckKey);
    // Without a record the old texts stay.
    if (!deck)
        return;
    if (engine::ui::Label* name = DeckNameText.Get()) {
        // A deck without a name shows a table text with its key filled in.
        name->SetText(deck->mDeckName.empty()
                          ? Text::Format(GameTableManager::GetText(kUnnamedDeckText), mDeckKey)
                          : deck->mDeckName);
    }
    SetCountText(DeckRules::CountText(deck->GetDeckCount(user.mUserData.mUserCards)));
}

// Lets the edit pane show a count that the saved deck record does not hold yet; the next
// DrawDeckNameUI replaces it with the recorded one.
void UICardDeck_SaveDeck_Item::SetCountText(const std::string& text) {
    if (engine::ui::Label* count = CountText.Get())
        count->SetText(text);
}

void UICardDeck_SaveDeck_Item::OnClickDeck() {
    if (onEditDeck)
        onEditDeck(mDeckKey);
    else if (onOpenDeck)
        onOpenDeck(mDeckKey);
}

void UICardDeck_SaveDeck_Item::OnClickChangeDeckName() {
    // The popup can answer after this slot is gone, so the callback holds a Ref and tests it
    // before drawing.
    engine::Ref<UICardDeck_SaveDeck_Item> self(this);
    UIWindowChangeDeckNamePopup::OpenFor(mDeckKey, [self] {
        if (self)
            self->DrawDeckNameUI();
    });
}
