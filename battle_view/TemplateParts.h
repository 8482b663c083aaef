#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine
class WorldText;

// A view's parts are set by its template and only observed: one may be left out of a template or gone with
// its object, and a draw then skips that part instead of failing.
namespace TemplateParts {

void SetShown(engine::GameObject* object, bool shown);
// Shows or hides the part's own object.
void SetShown(engine::Component* part, bool shown);
void SetText(WorldText* label, std::string text);

inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    SetShown(object.Get(), shown);
}
template <std::derived_from<engine::Component> Part>
void SetShown(const engine::Ref<Part>& part, bool shown) {
    SetShown(static_cast<engine::Component*>(part.Get()), shown);
}
inline void SetText(const engine::Ref<WorldText>& label, std::string text) {
    SetText(label.Get(), std::move(text));
}

}  // namespace TemplateParts
