/*
 * Declares the grade filter, whose popup is drawn when shown and whose caption is drawn on every
 * change.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "screens/cards/CardListType.h"
#include "shell/CardFilterData.h"
#include "ui/UIOnOff.h"

// The grade popup (its own object) with one button per grade, the chosen grade's caption and arrows.
class UICardDeck_Filter_Grade : public engine::Behaviour {
public:
    using SelectGrade = std::function<void(CardGradeType)>;

    // Indexed by the numeric value of the grade.
    std::vector<UIOnOff> lGradeBtnList;
    engine::Ref<engine::ui::Label> selectGradeText;
    engine::Ref<engine::GameObject> mPopup;

    // Sets the state and caption without calling onSelect, so it also serves as a redraw.
    void Init(CardGradeType grade, SelectGrade onSelect, CardListType page);
    void ShowPopup(CardGradeType grade);
    void HidePopup();
    bool IsPopupShown() const;
    void OnClickGrade(int pair);
    void OnClickPrevious();
    void OnClickNext();
    CardGradeType GetCurrent() const { return eCurrentGradeType; }

private:
    void DrawLabel();
    void Arrow(CardGradeType next);

    CardGradeType eCurrentGradeType = CardGradeType::ALL;
    // Passed on to the arrow steps as "upgrade page or not".
    CardListType eCardListType = CardListType::MyCardList_Page;
    SelectGrade onSelectGrade;
};
