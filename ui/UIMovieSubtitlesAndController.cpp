/*
 * Opens and closes the seek bar on a tap and moves the bottom subtitle line out of its way. The
 * line's resting place is read before the move and handed to the controller in a callback that
 * puts it back.
 */
#include "ui/UIMovieSubtitlesAndController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void UIMovieSubtitlesAndController::OnClickControll() {
    UIMovieController* controller = mController.Get();
    if (!controller)
        return;
    if (controller->IsOpen()) {
        controller->Close();
        return;
    }
    // The bar is closed, so the bottom line is at rest.
    engine::ui::Label* bottom = GetBottomLabel();
    const engine::Vector3 rest =
        bottom ? bottom->GetGameObject().GetTransform().GetLocalPosition() : engine::Vector3{};
    // The black margin already gives the line some room, so it rises only by what is lacking: a
    // margin of 140 raises it 320 - 140 = 180, and one of 320 or more leaves it in place.
    if (bottom && mDifferWidth < mControllerWidth) {
        engine::Vector3 raised = rest;
        raised.y += static_cast<float>(mControllerWidth - mDifferWidth);
        bottom->GetGameObject().GetTransform().SetLocalPosition(raised);
    }
    // The callback may run after the label is gone, so it holds a Ref and checks it.
    const engine::Ref<engine::ui::Label> label(bottom);
    controller->SetMovieClip(GetPlayer(), [label, rest] {
        if (engine::ui::Label* resting = label.Get())
            resting->GetGameObject().GetTransform().SetLocalPosition(rest);
    });
}
