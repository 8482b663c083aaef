/*
 * Opens or closes an overlay panel according to a table switch and the player's tutorial progress.
 * DrawUI makes that decision on enable and on each EventTutorial; Open and Close act only when the
 * panel's state really changes. Completions are recorded through TutorialManager after the panel
 * has switched, so a redraw they cause finds the new state and does not open or close it twice.
 */
#include "screens/lobby/UITutorial.h"

#include "shell/TutorialManager.h"
#include "tables/GameTableManager.h"
#include "ui/UIEventBase.h"

void UITutorial::SetParts(engine::GameObject* panel, engine::ui::Widget* faded) {
    rootPanel = panel;
    widget = faded;
}

void UITutorial::Awake() {
    RegisterMessage(kShowInvoke, [this] { ShowUI(); });
    mTutorialEvent = UIEvent::AddEvent<EventTutorial>([this](const IEvent*) { DrawUI(); });
}

void UITutorial::OnEnable() {
    DrawUI();
}

void UITutorial::OnDisable() {
    Close();
}

void UITutorial::OnDestroy() {
    UIEvent::RemoveEvent<EventTutorial>(mTutorialEvent);
}

int32_t UITutorial::Switch() const {
    return GameTableManager::Instance().GetContentsTutorialWappingTableValue(tutorialIndex);
}

void UITutorial::DrawUI() {
    if (Switch() <= 0 || TutorialManager::Instance().IsCompleteStep(tutorialIndex)) {
        Close();
    } else {
        Open();
    }
}

void UITutorial::Open() {
    engine::GameObject* panel = rootPanel.Get();
    if (!panel || panel->IsActiveSelf()) {
        return;
    }
    // The widget is made transparent before the panel is activated, so nothing shows until ShowUI
    // runs, at once or after showDelayTime.
    if (engine::ui::Widget* faded = widget.Get()) {
        faded->SetAlpha(0);
    }
    panel->SetActive(true);
    if (!OpenCompleteTutorialIndex.empty()) {
        TutorialManager::Instance().AddCompleteTutorial(OpenCompleteTutorialIndex);
    }
    if (showDelayTime > 0) {
        Invoke(kShowInvoke, showDelayTime);
    } else {
        ShowUI();
    }
}

void UITutorial::ShowUI() {
    if (engine::ui::Widget* faded = widget.Get()) {
        faded->SetAlpha(1);
    }
}

void UITutorial::Close() {
    engine::GameObject* panel = rootPanel.Get();
    if (!panel || !panel->IsActiveSelf()) {
        return;
    }
    // A delayed ShowUI may still be waiting; it is cancelled so that it cannot act on a closed
    // panel.
    CancelInvoke(kShowInvoke);
    panel->SetActive(false);
    if (Switch() > 0 && !CloseCompleteTutorialIndex.empty()) {
        TutorialManager::Instance().AddCompleteTutorial(CloseCompleteTutorialIndex);
    }
}

void UITutorial::OnClickClose() {
    if (Switch() > 0) {
        // The overlay's own index must be in the list before Close, which completes the whole
        // list. Closing without this click completes only the tutorials already listed.
        CloseCompleteTutorialIndex.push_back(tutorialIndex);
    }
    Close();
}
