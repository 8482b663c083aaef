#include "engine/ui/CameraFit.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "engine/ui/UIDrawSource.h"

namespace engine::ui {

void CameraFit::Fit() {
    Camera* camera = GetGameObject().GetComponent<Camera>();
    const float size = Root::GetVisibleSize().y / 2;
    if (!camera || camera->GetOrthographicSize() == size) {
        return;
    }
    camera->SetOrthographicSize(size);
    // Sprites keep their lines a pixel wide for the pixel size they were filled at.
    for (Panel* panel : UIDrawSource::Get().GetPanels()) {
        panel->RebuildAllDrawCalls();
    }
}

}  // namespace engine::ui
