/*
 * Gives each renderer under a view a clip function that asks the panel for its current clip.
 */
#include "screens/cards/CardViewClip.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Renderer.h"
#include "engine/ui/Panel.h"

void CardViewClip::CutToPanel(engine::GameObject& view, const engine::ui::Panel& panel) {
    for (engine::Renderer* renderer : view.GetComponentsInChildren<engine::Renderer>(true)) {
        // This also makes repeated calls cheap, as renderers served earlier are skipped.
        if (renderer->HasClip())
            continue;
        renderer->SetClip(
            [panel = engine::Ref<const engine::ui::Panel>(&panel)](const engine::Camera& camera) {
                // Once the panel is gone, nothing is cut.
                return panel ? panel->GetScreenClip(camera) : std::nullopt;
            });
    }
}
