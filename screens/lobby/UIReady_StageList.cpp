/*
 * Fills a list view with the stages of one mode and reacts when a row is chosen. OnEnable copies
 * the keys from Stages() into mStageIndexList, and the list view then asks OnScrollUpdateItem to
 * fill each row by its position in that copy. A click comes back through OnSelectStage, which
 * stores the choice in the shared user data and redraws whatever depends on it. The tutorial list
 * adds a film preview, drawn on enable and after each choice.
 */
#include "screens/lobby/UIReady_StageList.h"

#include "battle_view/TemplateParts.h"
#include "screens/cards/LabelParts.h"
#include "screens/lobby/UIScrollItemStage.h"
#include "screens/lobby/UIWindowReady.h"
#include "services/MoviePlayerManager.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tables/StageTable.h"

namespace {

// Gives StagesOf something to return by reference when there is no table; the static map outlives
// each caller's loop.
const StageIndex::StageMap& NoStages() {
    static const StageIndex::StageMap kNone;
    return kNone;
}

const StageIndex::StageMap& StagesOf(StageModeType mode) {
    const StageIndex::StageMap* stages =
        GameTableManager::IsInstance()
            ? GameTableManager::Instance().GetStageTable(static_cast<int32_t>(mode))
            : nullptr;
    return stages ? *stages : NoStages();
}

}  // namespace

void UIReady_StageList::SetParts(UIWindowReady* window, UIListView* slotListView) {
    uiWindowReady = window;
    mSlotListView = slotListView;
    // The template and the callback are in place before OnEnable starts filling the list, since
    // the rows are drawn through them.
    if (slotListView) {
        slotListView->SetItemTemplate(kItemTemplatePath);
        slotListView->OnUpdateItem = [this](int index, engine::GameObject& row) {
            OnScrollUpdateItem(index, row);
        };
    }
}

void UIReady_StageList::OnEnable() {
    // The keys are rebuilt on each enable, so positions from an earlier showing are not mixed with
    // the new ones.
    mStageIndexList.clear();
    for (const auto& [key, stage] : Stages()) {
        mStageIndexList.push_back(key);
    }
    if (UIListView* list = mSlotListView.Get()) {
        mFilled = true;
        StartCoroutine(mListRefresh.Run(*list, static_cast<int>(mStageIndexList.size())));
    }
}

void UIReady_StageList::ReDrawSlotList() {
    UIListView* list = mSlotListView.Get();
    // A redraw needs a list that was filled once and whose refresh no longer has its first setup
    // to do; until then the call does nothing.
    if (list && mFilled && !mListRefresh.NeedsInit()) {
        list->SetItemCount(static_cast<int>(mStageIndexList.size()), false, true);
    }
}

void UIReady_StageList::OnScrollUpdateItem(int index, engine::GameObject& row) {
    auto* item = row.GetComponent<UIScrollItemStage>();
    // A position outside the key list, or a row without the stage item component, is left undrawn.
    if (index < 0 || index >= static_cast<int>(mStageIndexList.size()) || !item) {
        return;
    }
    item->SetInfo(mStageIndexList[index], [this](int32_t stageIndex) { OnSelectStage(stageIndex); });
}

void UIReady_StageList::OnSelectStage(int32_t stageIndex) {
    // The choice is stored first because the preview and the rows both read mLastSelectStageIndex
    // when they redraw.
    UserManager::Instance().mUserData.mLastSelectStageIndex = stageIndex;
    OnStageChosen();
    ReDrawSlotList();
    if (UIWindowReady* window = uiWindowReady.Get()) {
        window->DrawCommonUI();
    }
}

const StageIndex::StageMap& UIReady_PVEStage::Stages() const {
    return StagesOf(StageModeType::PVE);
}

const StageIndex::StageMap& UIReady_TutorialStage::Stages() const {
    return StagesOf(StageModeType::Tutorial);
}

void UIReady_TutorialStage::SetPreviewParts(engine::GameObject* videoPanel, engine::VideoPlayer* player,
                                            engine::ui::Label* title, engine::ui::Label* desc) {
    mTutorialVideoPanel = videoPanel;
    videoPlayer = player;
    mTutorialVideoTitleText = title;
    mTutorialVideoDescText = desc;
}

void UIReady_TutorialStage::OnEnable() {
    UIReady_StageList::OnEnable();
    DrawUI();
}

void UIReady_TutorialStage::OnDisable() {
    TemplateParts::SetShown(mTutorialVideoPanel, false);
    TemplateParts::SetShown(videoPlayer, false);
}

void UIReady_TutorialStage::DrawUI() {
    const StageTable* stage =
        GameTableManager::GetRow<StageTable>(UserManager::Instance().mUserData.mLastSelectStageIndex);
    // A stage index without a row leaves the preview as it was.
    if (!stage) {
        return;
    }
    // A stage without a film hides the player and the panel and empties both labels, so the film
    // and texts of the stage chosen before do not linger.
    if (stage->movie.empty()) {
        TemplateParts::SetShown(videoPlayer, false);
        TemplateParts::SetShown(mTutorialVideoPanel, false);
        LabelParts::SetText(mTutorialVideoTitleText, {});
        LabelParts::SetText(mTutorialVideoDescText, {});
        return;
    }
    TemplateParts::SetShown(mTutorialVideoPanel, true);
    TemplateParts::SetShown(videoPlayer, true);
    if (MoviePlayerManager::IsInstance()) {
        MoviePlayerManager::Instance()->BundlePlayVideo(videoPlayer.Get(), stage->movie);
    }
    LabelParts::SetText(mTutorialVideoTitleText, GameTableManager::GetText(stage->title));
    LabelParts::SetText(mTutorialVideoDescText, GameTableManager::GetText(stage->desc));
}

bool UIReady_TutorialStage::IsVideoPanelShown() const {
    return mTutorialVideoPanel && mTutorialVideoPanel->IsActiveSelf();
}

std::string UIReady_TutorialStage::GetVideoTitle() const {
    return LabelParts::GetText(mTutorialVideoTitleText);
}
