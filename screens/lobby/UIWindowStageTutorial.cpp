/*
 * Shows a tutorial step from its table row and moves along the chain of steps. Open puts the step
 * into a record, SetInfo copies it into the window and DrawTutorialUI applies the row.
 * CloseTutorial, reached by the timer, a used card or a missing row, reports the step to
 * TutorialManager and then either opens nextStep or closes. A chained step is drawn over the last
 * one, so DrawTutorialUI has to switch parts off as well as on.
 */
#include "screens/lobby/UIWindowStageTutorial.h"

#include <utility>

#include "battle_view/BattleScreen.h"
#include "battle_view/TemplateParts.h"
#include "engine/core/Object.h"
#include "screens/cards/LabelParts.h"
#include "shell/TutorialManager.h"
#include "tables/GameTableManager.h"
#include "tables/TutorialBETable.h"
#include "ui/UIManager.h"

namespace {

const TutorialBETable* StepRow(int32_t index) {
    return GameTableManager::GetRow<TutorialBETable>(index);
}

}  // namespace

void UIWindowStageTutorial::SetParts(const Parts& parts) {
    mRootPanel = parts.rootPanel;
    mMessageText = parts.messageText;
    mFrameBtn = parts.frameBtn;
    mScreenBtn = parts.screenBtn;
    mBuffIcon = parts.buffIcon;
    mPointerPanel = parts.pointerPanel;
    mArrowMessageList.assign(parts.arrowMessages.begin(), parts.arrowMessages.end());
}

UIWindowStageTutorial* UIWindowStageTutorial::FindOpen() {
    return UIManager::Instance().FindUIWindow<UIWindowStageTutorial>(true);
}

UIWindowStageTutorial* UIWindowStageTutorial::Open(int32_t tutorialIndex, engine::Transform* posTranfrom,
                                                   RuntimeCardPtr runtimeCard) {
    auto record = std::make_unique<UIWindowStageTutorialData>();
    record->mTutorialIndex = tutorialIndex;
    record->mRuntimeCard = std::move(runtimeCard);
    record->mPosTranfrom = posTranfrom;
    // An open window is reused, so a chained step replaces the shown one without closing it.
    if (UIWindowStageTutorial* open = FindOpen()) {
        open->SetInfo(std::move(record));
        return open;
    }
    return UIManager::Instance().OpenModalWindow<UIWindowStageTutorial>(std::move(record));
}

void UIWindowStageTutorial::AfterUseCardClosePopup() {
    UIWindowStageTutorial* open = FindOpen();
    if (!open) {
        return;
    }
    const TutorialBETable* row = StepRow(open->mTutorialIndex);
    // A step with a duration above 0 is left to its timer, even if the card is used earlier.
    if (!row || row->duration <= 0) {
        open->CloseTutorial();
    }
}

void UIWindowStageTutorial::Awake() {
    UIBaseWindow::Awake();
    // Binds the name that Invoke and CancelInvoke use; without it the timed close would have
    // nothing to call.
    RegisterMessage(kCloseInvoke, [this] { CloseTutorial(); });
}

void UIWindowStageTutorial::SetInfo(std::unique_ptr<IUIInfoData> record) {
    // Read while the record is still owned here. A record of another type leaves the last step in
    // place, and that one is drawn again.
    if (const auto* step = dynamic_cast<const UIWindowStageTutorialData*>(record.get())) {
        mTutorialIndex = step->mTutorialIndex;
        mRuntimeCard = step->mRuntimeCard;
        mPosTranfrom = step->mPosTranfrom;
    }
    UIBaseWindow::SetInfo(std::move(record));
    DrawTutorialUI();
}

void UIWindowStageTutorial::DrawTutorialUI() {
    // The last step's pending close would otherwise cut the new step short: a timer with 2 seconds
    // left would end it after 2.
    CancelInvoke(kCloseInvoke);
    const TutorialBETable* row = StepRow(mTutorialIndex);
    if (!row) {
        mIsTouchBlock = false;
        // Without a row CloseTutorial finds no next step either, so this ends in Close and cannot
        // loop.
        CloseTutorial();
        return;
    }
    TemplateParts::SetShown(mRootPanel, true);
    const bool icon = !row->icon.empty() && row->icon != "0";
    TemplateParts::SetShown(mBuffIcon, icon);
    if (engine::ui::AtlasSprite* sprite = mBuffIcon.Get(); sprite && icon) {
        sprite->SetSpriteName(row->icon);
    }
    DrawPointer(*row);
    // The same column drives this flag and mScreenBtn below, so the reported block and the shown
    // one agree.
    mIsTouchBlock = row->touchBlock > 0;
    TutorialManager::Instance().SetPassBtnLock(row->turnEndBlock > 0);
    TemplateParts::SetShown(mFrameBtn, row->desc > 0);
    TemplateParts::SetShown(mMessageText, row->desc > 0);
    LabelParts::SetText(mMessageText, GameTableManager::GetText(row->desc));
    TemplateParts::SetShown(mScreenBtn, row->touchBlock > 0);
    DrawArrowMessage(*row);
    if (row->duration > 0) {
        Invoke(kCloseInvoke, row->duration);
    }
}

void UIWindowStageTutorial::DrawPointer(const TutorialBETable& row) {
    engine::GameObject* pointer = mPointerPanel.Get();
    if (!pointer) {
        return;
    }
    // Only a battle screen knows where its cards and slots are drawn; elsewhere the pointer keeps its place.
    if (const auto* screen = engine::FindObjectOfType<BattleScreen>()) {
        screen->UpdateTutorialTransformPoint(row, mRuntimeCard.get(), mPosTranfrom.Get(),
                                             pointer->GetTransform());
    }
}

void UIWindowStageTutorial::DrawArrowMessage(const TutorialBETable& row) {
    for (const auto& balloon : mArrowMessageList) {
        TemplateParts::SetShown(balloon, false);
    }
    const int32_t direction = row.ballonDirection;
    // With four balloons, directions 0 to 3 show one, while -1 or 4 leaves them all hidden.
    if (direction < 0 || direction >= static_cast<int32_t>(mArrowMessageList.size())) {
        return;
    }
    if (UITutorialArrowMessage* balloon = mArrowMessageList[static_cast<std::size_t>(direction)].Get()) {
        balloon->mTutorialIndex = mTutorialIndex;
        TemplateParts::SetShown(balloon, true);
        // Shown again for a chained step, it was never hidden on screen: it draws the new step now.
        balloon->DrawUI();
    }
}

// DrawArrowMessage shows at most one balloon, so the first active one is the answer.
UITutorialArrowMessage* UIWindowStageTutorial::GetShownArrowMessage() const {
    for (const auto& balloon : mArrowMessageList) {
        if (balloon && balloon->GetGameObject().IsActiveSelf()) {
            return balloon.Get();
        }
    }
    return nullptr;
}

void UIWindowStageTutorial::CloseTutorial() {
    CancelInvoke(kCloseInvoke);
    TutorialManager& tutorial = TutorialManager::Instance();
    tutorial.AddBeCompleteTutorial(mTutorialIndex);
    if (const TutorialBETable* row = StepRow(mTutorialIndex)) {
        // Holds after the step is gone, unless a next step follows and sets the lock from its own
        // turnEndBlock.
        tutorial.SetPassBtnLock(row->turnEndBlockNext > 0);
        if (row->nextStep > 0) {
            // A next step without a row would leave its locks on: it ends the chain instead.
            if (StepRow(row->nextStep)) {
                Open(row->nextStep, mPosTranfrom.Get(), mRuntimeCard);
                // The window now shows the next step, so it must not run on into Close.
                return;
            }
        }
    }
    mIsTouchBlock = false;
    TemplateParts::SetShown(mRootPanel, false);
    Close();
}

// However the window closes, a pending timer must not call CloseTutorial later and open the next
// step.
void UIWindowStageTutorial::Close() {
    CancelInvoke(kCloseInvoke);
    UIBaseWindow::Close();
}

bool UIWindowStageTutorial::IsScreenBlockShown() const {
    return mScreenBtn && mScreenBtn->IsActiveSelf();
}

std::string UIWindowStageTutorial::GetMessage() const {
    return LabelParts::GetText(mMessageText);
}
