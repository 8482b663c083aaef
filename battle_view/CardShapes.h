#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
}  // namespace engine

// The plain shapes the card templates are built from: mesh quads (what the stencil cuts), card-shaped masks,
// borders, and a colour read from an asset name so that every card's art looks its own.
namespace CardShapes {

// A plain material of its own; every quad gets a new one, as a template's renderers own theirs.
std::shared_ptr<engine::Material> PlainMaterial();
engine::MeshRenderer& AddQuad(engine::GameObject& parent, std::string name, engine::Vector3 localPosition,
                              engine::Vector2 size, engine::Color color, int order);
// A mask quad: its material carries "_StencilRef" and no comparison, so it writes its reference.
engine::MeshRenderer& AddMask(engine::GameObject& parent, engine::Vector3 localPosition, engine::Vector2 size,
                              int order);
// A frame of four bars inside the size's edge.
void AddBorder(engine::GameObject& parent, std::string_view name, engine::Vector3 localPosition,
               engine::Vector2 size, float thickness, engine::Color color, int order);
// A stable, fairly saturated colour for a name.
engine::Color ColorOfName(std::string_view name);
// Puts the object and everything under it on that layer.
void SetLayerRecursively(engine::GameObject& root, int layer);
// Adds delta to the sorting order of every renderer under root, hidden ones included.
void ShiftSortingOrders(engine::GameObject& root, int delta);

}  // namespace CardShapes
