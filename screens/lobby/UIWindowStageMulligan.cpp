/*
 * Runs the opening card exchange. SetInfo resets the selection, fills the cells and starts
 * RemainTimer; the cells report back through the callbacks it hands them, which edit mMarkedCells
 * and redraw the counter. The confirm button and the deadline both lead to OnComplte, and
 * mSelectionEnd tells them apart: it is already true when the deadline calls. Marks are cell
 * indexes, which mOfferedPositions turns into places in lCardDataList, so the three must be reset
 * together.
 */
#include "screens/lobby/UIWindowStageMulligan.h"

#include <algorithm>
#include <utility>

#include "battle/BattleStageManager.h"
#include "battle_view/TemplateParts.h"
#include "foundation/Text.h"
#include "screens/cards/LabelParts.h"
#include "screens/cards/TableConfigurations.h"
#include "screens/lobby/BattleEntryRequests.h"
#include "screens/lobby/ServerNow.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tables/StageTable.h"
#include "ui/UIHost.h"

using GameCore::Utils::Text;

namespace {

const StageTable* CurrentStage() {
    return GameTableManager::GetRow<StageTable>(UserManager::Instance().mCurrentPlayStageIndex);
}

}  // namespace

void UIWindowStageMulligan::SetParts(const Parts& parts) {
    lMulligacCardList.clear();
    for (UIMulliganCardItem* cell : parts.cells) {
        lMulligacCardList.emplace_back(cell);
    }
    lastTeamAdvantagecard = parts.lastTeamAdvantagecard;
    firstTeamPanel = parts.firstTeamPanel;
    lastTeamPanel = parts.lastTeamPanel;
    remainTimeText = parts.remainTimeText;
    selectRemoveCountText = parts.selectRemoveCountText;
    onMulliganBtnPanel = parts.onMulliganBtnPanel;
    onMulliganCompletePanel = parts.onMulliganCompletePanel;
    offMulliganCompletePanel = parts.offMulliganCompletePanel;
    mulliganCompleteTextPanel = parts.mulliganCompleteTextPanel;
}

const std::vector<UIMulliganCardItem*> UIWindowStageMulligan::Cells() const {
    std::vector<UIMulliganCardItem*> cells;
    for (const auto& cell : lMulligacCardList) {
        cells.push_back(cell.Get());
    }
    return cells;
}

void UIWindowStageMulligan::SetInfo(std::unique_ptr<IUIInfoData> record) {
    std::unique_ptr<UIMulliganWindowData> mulligan(dynamic_cast<UIMulliganWindowData*>(record.get()));
    // Ownership has passed to mulligan, so record must let go or the object would be deleted
    // twice. A record of another type stays with record, and the window is left reset without a
    // timer.
    if (mulligan) {
        record.release();
    }
    UIBaseWindow::SetInfo(nullptr);
    // A timer left from an earlier record would run on beside the new one, since clearing
    // mSelectionEnd keeps its loop alive.
    StopCoroutine(mTimer);
    mSelectionEnd = false;
    mMarkedCells.clear();
    mOfferedPositions.clear();
    mRecord = std::move(mulligan);
    if (!mRecord) {
        return;
    }
    lCardDataList = mRecord->data.lMulliganCardData;
    firstAttackTeam = mRecord->data.firstAttackTeam;
    mRemainTime = mRecord->data.mulliganTime;
    TemplateParts::SetShown(onMulliganBtnPanel, true);
    TemplateParts::SetShown(mulliganCompleteTextPanel, false);
    const StageTable* stage = CurrentStage();
    if (!stage) {
        return;
    }
    startOnCardCount = firstAttackTeam ? stage->startingCard : stage->startingCardLater;
    // What the offer holds beyond the starting cards must go back: with a mulliganCount of 5 and a
    // startingCard of 3, exactly 2 are marked.
    selectRemoveMaxCount = SystemConfiguration().mulliganCount - startOnCardCount;
    TemplateParts::SetShown(firstTeamPanel, firstAttackTeam);
    TemplateParts::SetShown(lastTeamPanel, !firstAttackTeam);

    // Going second, deck position 0 is the extra card shown in lastTeamAdvantagecard, so cell 0
    // shows lCardDataList[1] and cell 1 shows lCardDataList[2]. Cells past the end of the deck are
    // hidden.
    const std::size_t offset = firstAttackTeam ? 0 : 1;
    for (std::size_t i = 0; i < lMulligacCardList.size(); ++i) {
        UIMulliganCardItem* cell = lMulligacCardList[i].Get();
        const bool offered = i + offset < lCardDataList.size();
        TemplateParts::SetShown(cell, offered);
        if (!cell || !offered) {
            continue;
        }
        mOfferedPositions.push_back(offset + i);
        cell->Init(
            lCardDataList[offset + i],
            [this](UIMulliganCardItem& item, const CardData& card) { OnRemoveMulligan(item, card); },
            [this](UIMulliganCardItem& item, const CardData& card) { OnCancelMulligan(item, card); });
    }
    DrawMulliganComplteBtn();
    UIMulliganCardItem* extra = lastTeamAdvantagecard.Get();
    TemplateParts::SetShown(extra, !firstAttackTeam && !lCardDataList.empty());
    if (extra && !firstAttackTeam && !lCardDataList.empty()) {
        extra->Init(lCardDataList[0], nullptr, nullptr);
    }
    mTimer = StartCoroutine(RemainTimer());
}

void UIWindowStageMulligan::Close() {
    StopCoroutine(mTimer);
    UIBaseWindow::Close();
}

bool UIWindowStageMulligan::IsMarked(const UIMulliganCardItem& cell) const {
    return std::any_of(mMarkedCells.begin(), mMarkedCells.end(),
                       [&](std::size_t index) { return lMulligacCardList[index].Get() == &cell; });
}

// Swaps the two confirm panels on an exact match, 2 / 2 and not 1 / 2; once the selection has
// ended both are hidden.
void UIWindowStageMulligan::DrawMulliganComplteBtn() {
    const int marked = static_cast<int>(mMarkedCells.size());
    LabelParts::SetText(selectRemoveCountText, Text::Format("{0} / {1}", marked, selectRemoveMaxCount));
    TemplateParts::SetShown(onMulliganCompletePanel, !mSelectionEnd && marked == selectRemoveMaxCount);
    TemplateParts::SetShown(offMulliganCompletePanel, !mSelectionEnd && marked != selectRemoveMaxCount);
}

// With a maximum of 2, a third card is refused until one is cancelled; marking the same cell twice
// does not count twice.
void UIWindowStageMulligan::OnRemoveMulligan(UIMulliganCardItem& cell, const CardData&) {
    if (mSelectionEnd || static_cast<int>(mMarkedCells.size()) >= selectRemoveMaxCount || IsMarked(cell)) {
        return;
    }
    for (std::size_t i = 0; i < lMulligacCardList.size(); ++i) {
        if (lMulligacCardList[i].Get() == &cell) {
            UIHost::Get().PlaySound(kMarkSound);
            mMarkedCells.push_back(i);
            DrawMulliganComplteBtn();
            cell.SetRemoveMark(true);
            return;
        }
    }
}

void UIWindowStageMulligan::OnCancelMulligan(UIMulliganCardItem& cell, const CardData&) {
    if (mSelectionEnd) {
        return;
    }
    const auto found = std::find_if(mMarkedCells.begin(), mMarkedCells.end(), [&](std::size_t index) {
        return lMulligacCardList[index].Get() == &cell;
    });
    if (found == mMarkedCells.end()) {
        return;
    }
    mMarkedCells.erase(found);
    DrawMulliganComplteBtn();
    cell.SetRemoveMark(false);
    UIHost::Get().PlaySound(kMarkSound);
}

void UIWindowStageMulligan::OnClickMulliganComplete() {
    if (!mSelectionEnd && static_cast<int>(mMarkedCells.size()) == selectRemoveMaxCount) {
        OnComplte();
    }
}

void UIWindowStageMulligan::OnComplte() {
    if (UserManager::Instance().IsNeworkGame()) {
        CompleteOnline();
    } else {
        CompleteOffline();
    }
}

void UIWindowStageMulligan::CompleteOnline() {
    if (mSelectionEnd) {
        return;  // the deadline ended it; the server keeps the hand
    }
    UIHost::Get().PlaySound(kConfirmSound);
    // Set before the request goes out, so marks, cancels and a second confirm are ignored while
    // the reply is pending.
    mSelectionEnd = true;
    StopCoroutine(mTimer);
    TemplateParts::SetShown(onMulliganBtnPanel, false);
    std::vector<int64_t> serials;
    // Goes from cell to deck position to card: for the second player, marked cell 2 is position 3,
    // and the mCardSN of lCardDataList[3] is sent.
    for (const std::size_t cell : mMarkedCells) {
        serials.push_back(lCardDataList[mOfferedPositions[cell]].mCardSN);
    }
    // The reply may come after the window is gone; the Ref then yields null and the result is
    // dropped.
    const engine::Ref<UIWindowStageMulligan> self(this);
    BattleEntryRequests::Get().RequestMulliganSelect(serials, [self](const RSCallBackData& result) {
        UIWindowStageMulligan* window = self.Get();
        if (!window) {
            return;
        }
        if (!result.success || result.code != 0) {
            TemplateParts::SetShown(window->onMulliganBtnPanel, true);
            window->mSelectionEnd = false;
            window->DrawMulliganComplteBtn();
            GameCore::Utils::UIUtils::ErrPopup(result.code);
            return;
        }
        TemplateParts::SetShown(window->onMulliganCompletePanel, false);
        TemplateParts::SetShown(window->offMulliganCompletePanel, false);
        TemplateParts::SetShown(window->mulliganCompleteTextPanel, true);
    });
}

// Rebuilds the deck with the hand in front. For a first player offered positions 0 to 4 with 3
// starting cards, marking cells 1 and 3 keeps 0, 2 and 4.
void UIWindowStageMulligan::CompleteOffline() {
    if (mSelectionEnd) {
        mMarkedCells.clear();  // the deadline gives nothing back
    }
    mSelectionEnd = true;
    UIHost::Get().PlaySound(kConfirmSound);
    // Taken out before Close, so it can still be completed afterwards, and a second call finds no
    // record to complete.
    std::unique_ptr<UIMulliganWindowData> record = std::move(mRecord);
    Close();
    if (!record) {
        return;
    }

    std::vector<std::size_t> kept;
    for (std::size_t cell = 0; cell < mOfferedPositions.size(); ++cell) {
        if (std::find(mMarkedCells.begin(), mMarkedCells.end(), cell) == mMarkedCells.end()) {
            kept.push_back(mOfferedPositions[cell]);
        }
    }
    // After the deadline nothing is marked, so the whole offer is kept and the surplus is cut from
    // the end: 0 to 4 becomes 0, 1, 2. The max keeps a negative count from turning into a huge
    // size.
    if (static_cast<int>(kept.size()) > startOnCardCount) {
        kept.resize(static_cast<std::size_t>(std::max(startOnCardCount, 0)));
    }
    // The extra card was never up for exchange. Inserted after the trim, it does not count against
    // startOnCardCount.
    if (!firstAttackTeam && !lCardDataList.empty()) {
        kept.insert(kept.begin(), 0);
    }
    // Holds what was not kept, the given-back cards included, in deck order. The shuffle touches
    // this remainder alone, so the hand stays in front.
    std::vector<CardData> rest;
    for (std::size_t position = 0; position < lCardDataList.size(); ++position) {
        if (std::find(kept.begin(), kept.end(), position) == kept.end()) {
            rest.push_back(lCardDataList[position]);
        }
    }
    const StageTable* stage = CurrentStage();
    if (stage && stage->shuffle > 0) {
        BattleStageManager::ShuffleCardDeck(rest);
    }
    std::vector<CardData> deck;
    for (const std::size_t position : kept) {
        deck.push_back(lCardDataList[position]);
    }
    deck.insert(deck.end(), rest.begin(), rest.end());
    record->Complete(std::move(deck));
}

// Compares against server time once a second. mRemainTime is a moment, not a length: at 970 with a
// deadline of 1000 the label shows 30.
engine::Routine UIWindowStageMulligan::RemainTimer() {
    while (!mSelectionEnd) {
        const int64_t now = ServerNow();
        if (now >= mRemainTime) {
            // Must be set before OnComplte, since both completions read it to recognise the
            // deadline.
            mSelectionEnd = true;
            OnComplte();
            co_return;
        }
        LabelParts::SetText(remainTimeText, std::to_string(mRemainTime - now));
        co_await engine::WaitForSecondsRealtime{1};
    }
}

// Reads the panel that DrawMulliganComplteBtn switches; false as well when no panel is set.
bool UIWindowStageMulligan::IsConfirmUsable() const {
    return onMulliganCompletePanel && onMulliganCompletePanel->IsActiveSelf();
}

std::string UIWindowStageMulligan::GetSelectRemoveCountText() const {
    return LabelParts::GetText(selectRemoveCountText);
}

std::string UIWindowStageMulligan::GetRemainTimeText() const {
    return LabelParts::GetText(remainTimeText);
}

bool UIWindowStageMulligan::IsCompleteTextShown() const {
    return mulliganCompleteTextPanel && mulliganCompleteTextPanel->IsActiveSelf();
}
