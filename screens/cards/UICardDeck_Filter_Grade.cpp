/*
 * Keeps the chosen grade, draws its caption and the popup's buttons, and reports clicks and arrow
 * steps. Choosing a grade does not close the popup here; the grid does that from its callback by
 * calling HidePopup.
 */
#include "screens/cards/UICardDeck_Filter_Grade.h"

#include <string>

#include "screens/cards/CardFilterSteps.h"
#include "screens/cards/OnOffPairs.h"

void UICardDeck_Filter_Grade::Init(CardGradeType grade, SelectGrade onSelect, CardListType page) {
    onSelectGrade = std::move(onSelect);
    eCardListType = page;
    eCurrentGradeType = grade;
    DrawLabel();
}

void UICardDeck_Filter_Grade::ShowPopup(CardGradeType grade) {
    eCurrentGradeType = grade;
    if (engine::GameObject* popup = mPopup.Get())
        popup->SetActive(true);
    // Button position equals the grade's numeric value, so position 3 lights for grade 3, with no
    // shift by one as in the cost buttons.
    DrawOnOffPairs(lGradeBtnList, [grade](int pair) { return pair == static_cast<int>(grade); });
}

void UICardDeck_Filter_Grade::HidePopup() {
    // A popup with no buttons listed is left as it is.
    if (engine::GameObject* popup = mPopup.Get(); popup && !lGradeBtnList.empty())
        popup->SetActive(false);
}

bool UICardDeck_Filter_Grade::IsPopupShown() const {
    const engine::GameObject* popup = mPopup.Get();
    return popup && popup->IsActiveSelf();
}

void UICardDeck_Filter_Grade::DrawLabel() {
    if (engine::ui::Label* label = selectGradeText.Get()) {
        const bool isGrade =
            eCurrentGradeType != CardGradeType::ALL && CardFilterSteps::IsGrade(eCurrentGradeType);
        label->SetText(isGrade ? std::to_string(static_cast<int>(eCurrentGradeType)) : std::string("A"));
    }
}

void UICardDeck_Filter_Grade::OnClickGrade(int pair) {
    const bool onPair = pair >= 0 && pair < static_cast<int>(lGradeBtnList.size());
    // A position outside the button list selects ALL.
    eCurrentGradeType = onPair ? CardFilterSteps::GradeAfterClick(pair) : CardGradeType::ALL;
    DrawLabel();
    if (onSelectGrade)
        onSelectGrade(eCurrentGradeType);
}

void UICardDeck_Filter_Grade::Arrow(CardGradeType next) {
    if (!CardFilterSteps::IsGrade(eCurrentGradeType))
        return;
    eCurrentGradeType = next;
    if (onSelectGrade)
        onSelectGrade(next);
    DrawLabel();
}

void UICardDeck_Filter_Grade::OnClickPrevious() {
    // The flag tells the step function whether this is the upgrade page, which is why Init has to
    // receive the page.
    Arrow(CardFilterSteps::GradePrevious(eCurrentGradeType, eCardListType == CardListType::CardGradeUp_Page));
}

void UICardDeck_Filter_Grade::OnClickNext() {
    Arrow(CardFilterSteps::GradeNext(eCurrentGradeType, eCardListType == CardListType::CardGradeUp_Page));
}
