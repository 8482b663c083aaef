/*
 * Builds coloured quads, masks and borders in code, and offers helpers that apply a layer or an
 * order shift to a whole object tree. AddQuad is the base: AddMask is a white quad with a stencil
 * number, and AddBorder is four quads under one frame object. Colour lives in the mesh vertices,
 * not in the material.
 */
#include "battle_view/CardShapes.h"

#include <cstdint>
#include <vector>

#include "battle_view/BoardShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/Mesh.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Renderer.h"
#include "engine/core/Transform.h"

namespace CardShapes {
namespace {

constexpr const char* kShader = "Sprites/Default";

// The quad is centred on its object, so a size of 180 by 200 spans -90 to 90 and -100 to 100.
// Corners run clockwise from the top left, with texture v 0 at the top, and the two triangles
// share the diagonal from corner 0 to corner 2.
std::shared_ptr<const engine::Mesh> QuadMesh(engine::Vector2 size, engine::Color color) {
    auto mesh = std::make_shared<engine::Mesh>();
    const float x = size.x / 2;
    const float y = size.y / 2;
    mesh->SetVertices({{-x, y, 0}, {x, y, 0}, {x, -y, 0}, {-x, -y, 0}});
    mesh->SetUv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetColors({color, color, color, color});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

}  // namespace

std::shared_ptr<engine::Material> PlainMaterial() {
    return std::make_shared<engine::Material>(kShader);
}

engine::MeshRenderer& AddQuad(engine::GameObject& parent, std::string name, engine::Vector3 localPosition,
                              engine::Vector2 size, engine::Color color, int order) {
    engine::GameObject& object = BoardShapes::AddObject(std::move(name), &parent);
    object.GetTransform().SetLocalPosition(localPosition);
    auto& quad = object.AddComponent<engine::MeshRenderer>();
    quad.SetMesh(QuadMesh(size, color));
    quad.SetSharedMaterial(PlainMaterial());
    quad.SetSortingOrder(order);
    return quad;
}

engine::MeshRenderer& AddMask(engine::GameObject& parent, engine::Vector3 localPosition, engine::Vector2 size,
                              int order) {
    engine::MeshRenderer& mask =
        AddQuad(parent, "CardMask", localPosition, size, engine::Color::White(), order);
    // Setting the number on the shared material touches this mask alone, because AddQuad gives
    // each quad a new material.
    mask.GetSharedMaterial()->SetFloat("_StencilRef", 0);
    return mask;
}

void AddBorder(engine::GameObject& parent, std::string_view name, engine::Vector3 localPosition,
               engine::Vector2 size, float thickness, engine::Color color, int order) {
    engine::GameObject& frame = BoardShapes::AddObject(std::string(name), &parent);
    frame.GetTransform().SetLocalPosition(localPosition);
    // Bars are centred half a thickness inside the edge. For 180 by 200 and thickness 10, x is 85
    // and y is 95, so the outer sides end exactly at 90 and 100. The bars overlap in the corners.
    const float x = (size.x - thickness) / 2;
    const float y = (size.y - thickness) / 2;
    AddQuad(frame, "Top", {0, y, 0}, {size.x, thickness}, color, order);
    AddQuad(frame, "Bottom", {0, -y, 0}, {size.x, thickness}, color, order);
    AddQuad(frame, "Left", {-x, 0, 0}, {thickness, size.y}, color, order);
    AddQuad(frame, "Right", {x, 0, 0}, {thickness, size.y}, color, order);
}

engine::Color ColorOfName(std::string_view name) {
    // FNV-1a: the same name gives the same colour in every run.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // The cast keeps bytes above 127 from being sign-extended, so the hash does not depend on
        // whether char is signed.
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    }
    const auto channel = [hash](int shift) {
        // Maps a hash byte to 0.25 for 0 up to 0.95 for 255, so no channel gets fully dark or
        // fully bright.
        return 0.25f + static_cast<float>((hash >> shift) & 0xFF) / 255.0f * 0.7f;
    };
    return {channel(0), channel(8), channel(16), 1};
}

void SetLayerRecursively(engine::GameObject& root, int layer) {
    root.SetLayer(layer);
    for (int i = 0; i < root.GetChildCount(); ++i) {
        SetLayerRecursively(*root.GetChild(i), layer);
    }
}

void ShiftSortingOrders(engine::GameObject& root, int delta) {
    if (delta == 0) {
        return;
    }
    for (engine::Renderer* renderer : root.GetComponentsInChildren<engine::Renderer>(true)) {
        // Adding the same delta to each renderer keeps their order among themselves.
        renderer->SetSortingOrder(renderer->GetSortingOrder() + delta);
    }
}

}  // namespace CardShapes
