/*
 * Applies visibility and text to optional template parts, treating a null pointer as nothing to
 * draw.
 */
#include "battle_view/TemplateParts.h"

#include <utility>

#include "battle_view/WorldText.h"
#include "engine/core/GameObject.h"

namespace TemplateParts {

void SetShown(engine::GameObject* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void SetShown(engine::Component* part, bool shown) {
    // A null part becomes a null object, which the overload above skips.
    SetShown(part ? &part->GetGameObject() : nullptr, shown);
}

void SetText(WorldText* label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

}  // namespace TemplateParts
