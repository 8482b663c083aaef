#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Label.h"
#include "tables/StageIndex.h"
#include "ui/UIListRefresh.h"
#include "ui/UIListView.h"

class UIWindowReady;

// A stage list of the ready window: the stages of one dictionary of the stage table, in its order. Choosing a
// stage makes it the player's stage and redraws the window around it.
class UIReady_StageList : public engine::Behaviour {
public:
    static constexpr const char* kItemTemplatePath = "UI/UIScrollItemStage";

    void SetParts(UIWindowReady* window, UIListView* slotListView);

    void OnEnable() override;
    // Redraws the shown rows without moving the list; nothing before the list was first filled.
    void ReDrawSlotList();
    void OnSelectStage(int32_t stageIndex);

    const std::vector<int32_t>& GetStageIndexList() const { return mStageIndexList; }
    UIListView* GetListView() const { return mSlotListView.Get(); }

protected:
    virtual const StageIndex::StageMap& Stages() const = 0;
    virtual void OnStageChosen() {}

    engine::Ref<UIWindowReady> uiWindowReady;

private:
    void OnScrollUpdateItem(int index, engine::GameObject& row);

    engine::Ref<UIListView> mSlotListView;
    std::vector<int32_t> mStageIndexList;
    UIListRefresh mListRefresh;
    bool mFilled = false;
};

// The practice stages: the computer's and the friend-match stages together.
class UIReady_PVEStage final : public UIReady_StageList {
protected:
    const StageIndex::StageMap& Stages() const override;
};

// The tutorial stages, with the chosen stage's preview film.
class UIReady_TutorialStage final : public UIReady_StageList {
public:
    void SetPreviewParts(engine::GameObject* videoPanel, engine::VideoPlayer* videoPlayer,
                         engine::ui::Label* title, engine::ui::Label* desc);
    void OnEnable() override;
    void OnDisable() override;
    void DrawUI();

    bool IsVideoPanelShown() const;
    std::string GetVideoTitle() const;

protected:
    const StageIndex::StageMap& Stages() const override;
    void OnStageChosen() override { DrawUI(); }

private:
    engine::Ref<engine::GameObject> mTutorialVideoPanel;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::ui::Label> mTutorialVideoTitleText;
    engine::Ref<engine::ui::Label> mTutorialVideoDescText;
};
