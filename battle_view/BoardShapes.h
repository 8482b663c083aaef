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

// The layer the battle screen draws on; only the board camera looks at it.
inline constexpr int kBattleLayer = 8;

// A child on its parent's layer (the battle layer without a parent), so the board camera alone draws it.
engine::GameObject& AddObject(std::string name, engine::GameObject* parent);

engine::SpriteRenderer& AddBox(engine::GameObject& parent, std::string name, engine::Vector3 localPosition,
                               engine::Vector2 size, engine::Color color, int order);
WorldText& AddText(engine::GameObject& parent, std::string name, engine::Vector3 localPosition, float height,
                   engine::Color color, int order);

// Whether a board point lies on the box of that size around centre, edges included; depth is not looked at.
bool BoxContains(engine::Vector3 centre, engine::Vector2 size, engine::Vector3 point);

}  // namespace BoardShapes
