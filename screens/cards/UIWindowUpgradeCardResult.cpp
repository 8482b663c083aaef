/*
 * Takes a result record, copies its two cards and redraws the comparison from the copies. Drawing
 * first hides each change label and star, then turns on those that apply, so the window can be
 * filled again without leftovers. A preview, or a record without an after card, stops once the
 * panels are filled.
 */
#include "screens/cards/UIWindowUpgradeCardResult.h"

#include <cstdlib>
#include <string>

#include "screens/cards/CardViewTemplates.h"
#include "tables/GameTableManager.h"

// The fields are copied and drawn before the base call, because moving the record away leaves it
// null here.
void UIWindowUpgradeCardResult::SetInfo(std::unique_ptr<IUIInfoData> record) {
    CardViewTemplates::Ensure();
    // The cast yields null for a null record or one of another type; the window then falls back to
    // an empty preview.
    if (const auto* result = dynamic_cast<const UIInfoCardUpgradeResultData*>(record.get())) {
        mPreView = result->mPreView;
        mBeforeCardData = result->mBeforeCardData;
        mAfterCardData = result->mAfterCardData;
    } else {
        mPreView = true;
        mBeforeCardData.reset();
        mAfterCardData.reset();
    }
    DrawUI();
    UIBaseWindow::SetInfo(std::move(record));
}

bool UIWindowUpgradeCardResult::OnKeyEscapeExcute() {
    Close();
    return true;
}

void UIWindowUpgradeCardResult::DrawChange(int before, int after, engine::ui::Label* increase,
                                           engine::ui::Label* decrease) {
    // The label carries the direction and the text only the size: 120 to 95 shows 25 on the
    // decrease label. Equal values pick no label, so both stay hidden.
    engine::ui::Label* shown = before < after ? increase : before > after ? decrease : nullptr;
    if (!shown)
        return;
    shown->SetText(std::to_string(std::abs(after - before)));
    shown->GetGameObject().SetActive(true);
}

void UIWindowUpgradeCardResult::DrawUI() {
    if (UICardDetailInfo* before = mBeforeUI.Get())
        before->SetInfo(mBeforeCardData, false);
    if (UICardDetailInfo* after = mAfterUI.Get())
        after->SetInfo(mAfterCardData, mPreView);
    for (const auto* label : {&increaseAtkText, &decreaseAtkText, &increaseHPText, &decreaseHPText}) {
        if (engine::ui::Label* l = label->Get())
            l->GetGameObject().SetActive(false);
    }
    for (const auto& star : lStarLightListPanel) {
        if (engine::GameObject* s = star.Get())
            s->SetActive(false);
    }
    if (engine::GameObject* light = lightPanel.Get())
        light->SetActive(!mPreView);
    if (!mAfterCardData || mPreView)
        return;
    const CardWappingTable* row = GameTableManager::Instance().GetCardWappingTable(mAfterCardData->mIndex);
    if (!row)
        return;
    // Only units compare attack and HP; cards of other types still get their star below.
    if (row->table.type == CardType::unit && mBeforeCardData) {
        DrawChange(mBeforeCardData->mAtk, mAfterCardData->mAtk, increaseAtkText.Get(), decreaseAtkText.Get());
        DrawChange(mBeforeCardData->mHP, mAfterCardData->mHP, increaseHPText.Get(), decreaseHPText.Get());
    }
    // Position 0 stands for no grade and is never lit.
    const int grade = row->table.grade;
    // The bound also guards the index: with six entries, grades 1 to 5 light a star and grade 6
    // lights none.
    if (grade >= 1 && grade < static_cast<int>(lStarLightListPanel.size())) {
        if (engine::GameObject* star = lStarLightListPanel[grade].Get())
            star->SetActive(true);
    }
}
