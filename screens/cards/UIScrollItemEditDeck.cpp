/*
 * Fills one edit-list row from an owned card and its table row, and handles the row's two buttons.
 * The row stores the card's serial and the deck's key rather than the objects, and looks both up
 * again on a click. Removing edits the stored deck first and then tells the list, which updates
 * its own copies.
 */
#include "screens/cards/UIScrollItemEditDeck.h"

#include <algorithm>
#include <string>

#include "shell/UserManager.h"
#include "tables/GameTableManager.h"

namespace {

constexpr engine::Color Rgb(int r, int g, int b) {
    // The casts keep the division in floats: 54 / 255 is about 0.21, but whole numbers would give
    // 0.
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1};
}

}  // namespace

engine::Color UIScrollItemEditDeck::GradeColor(int grade) {
    constexpr engine::Color kGrades[] = {Rgb(54, 54, 58),  Rgb(75, 91, 121),  Rgb(236, 244, 244),
                                         Rgb(0, 187, 119), Rgb(31, 187, 255), Rgb(215, 66, 255),
                                         Rgb(255, 190, 0)};
    // Entry 0 is the fallback, and grades 1 to 6 use their own entry: grade 6 gives (255, 190, 0),
    // while 7 or -1 gives (54, 54, 58).
    return grade >= 1 && grade <= 6 ? kGrades[grade] : kGrades[0];
}

void UIScrollItemEditDeck::SetInfo(int64_t cardSN, int32_t deckKey, CardCallback callRemove,
                                   CardCallback callSelect) {
    mCardSN = cardSN;
    mDeckKey = deckKey;
    onDeckCardRemoved = std::move(callRemove);
    onDeckCardSelect = std::move(callSelect);
    const auto card = UserManager::Instance().mUserData.mUserCards.GetData(cardSN);
    const CardWappingTable* row =
        card ? GameTableManager::Instance().GetCardWappingTable(card->mIndex) : nullptr;
    // The row is looked up only when the card exists, so this one check also covers the reads of
    // card below.
    if (!row)
        return;
    if (engine::ui::Label* label = cardNameText.Get())
        label->SetText(GameTableManager::GetText(row->table.name));
    if (engine::ui::Label* label = manaCostText.Get())
        label->SetText(std::to_string(row->table.cost));
    const bool unit = row->table.type == CardType::unit;
    // The stat labels are filled for every type; hiding the panel is what keeps them out of sight
    // for cards that are not units.
    if (engine::GameObject* panel = statPanel.Get())
        panel->SetActive(unit);
    if (engine::ui::Label* label = atkText.Get())
        label->SetText(std::to_string(card->mAtk));
    if (engine::ui::Label* label = hpText.Get())
        label->SetText(std::to_string(card->mHP));
    if (engine::ui::AtlasSprite* bar = gradeBG.Get())
        bar->SetColor(GradeColor(row->table.grade));
}

void UIScrollItemEditDeck::OnClickRemoveBtn() {
    UserManager& user = UserManager::Instance();
    const auto deck = user.mUserData.mUserCardDeckDatas.GetData(mDeckKey);
    const auto card = user.mUserData.mUserCards.GetData(mCardSN);
    // When any of these fails, neither the deck nor the list is touched and the callback is not
    // made.
    if (!deck || !card || deck->GetDeckCount(user.mUserData.mUserCards) <= 0)
        return;
    // A reference, so the erase changes the stored deck itself. It comes before the callback,
    // which therefore finds the card already gone from the deck.
    auto& list = deck->mDeckCardList;
    if (const auto found = std::find(list.begin(), list.end(), mCardSN); found != list.end())
        list.erase(found);
    if (onDeckCardRemoved)
        onDeckCardRemoved(*card);
}

// The card is fetched at click time, so the handler gets its current data, and a card no longer
// owned causes no call.
void UIScrollItemEditDeck::OnClickSelectBtn() {
    const auto card = UserManager::Instance().mUserData.mUserCards.GetData(mCardSN);
    if (card && onDeckCardSelect)
        onDeckCardSelect(*card);
}
