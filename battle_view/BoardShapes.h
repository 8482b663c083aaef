#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine
class WorldText;

// The plain shapes the battle screen is drawn with: filled boxes and texts, each on its own child object at a
// local position, drawn in the given sorting order.
namespace BoardShapes {

engine::SpriteRenderer& AddBox(engine::GameObject& parent, std::string name, engine::Vector3 localPosition,
                               engine::Vector2 size, engine::Color color, int order);
WorldText& AddText(engine::GameObject& parent, std::string name, engine::Vector3 localPosition, float height,
                   engine::Color color, int order);

}  // namespace BoardShapes
