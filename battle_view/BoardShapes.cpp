/*
 * Builds the battle screen's boxes and texts, each as a component on a child object of its own.
 * AddBox and AddText go through AddChild, which places the object that AddObject made and put on a
 * layer. The returned references let callers restyle or toggle a shape later.
 */
#include "battle_view/BoardShapes.h"

#include <cmath>
#include <memory>

#include "battle_view/WorldText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"

namespace BoardShapes {

namespace {

// One shared untextured sprite: the renderer's size and colour make every box.
const std::shared_ptr<const engine::Sprite>& PlainSprite() {
    // Built on the first call and shared by every box after that, so it stays const: changing it
    // would change them all.
    static const auto sprite = [] {
        auto plain = std::make_shared<engine::Sprite>();
        plain->name = "plain";
        plain->rect = {0, 0, 1, 1};
        plain->pixelsPerUnit = 1;
        return std::shared_ptr<const engine::Sprite>(std::move(plain));
    }();
    return sprite;
}

engine::GameObject& AddChild(engine::GameObject& parent, std::string name, engine::Vector3 localPosition) {
    engine::GameObject& child = AddObject(std::move(name), &parent);
    child.GetTransform().SetLocalPosition(localPosition);
    return child;
}

}  // namespace

engine::GameObject& AddObject(std::string name, engine::GameObject* parent) {
    engine::GameObject& object = engine::GameObject::Create(std::move(name), parent);
    // The layer is copied once, at creation, so a parent needs its own layer before children are
    // added.
    object.SetLayer(parent ? parent->GetLayer() : kBattleLayer);
    return object;
}

engine::SpriteRenderer& AddBox(engine::GameObject& parent, std::string name, engine::Vector3 localPosition,
                               engine::Vector2 size, engine::Color color, int order) {
    auto& box = AddChild(parent, std::move(name), localPosition).AddComponent<engine::SpriteRenderer>();
    box.SetSprite(PlainSprite());
    box.SetSize(size);
    box.SetColor(color);
    box.SetSortingOrder(order);
    return box;
}

WorldText& AddText(engine::GameObject& parent, std::string name, engine::Vector3 localPosition, float height,
                   engine::Color color, int order) {
    auto& text = AddChild(parent, std::move(name), localPosition).AddComponent<WorldText>();
    text.SetHeight(height);
    text.SetColor(color);
    text.SetSortingOrder(order);
    return text;
}

// Half the size reaches each way: a 48 by 40 box centred on (-55, -72) covers x from -79 to -31
// and y from -92 to -52.
bool BoxContains(engine::Vector3 centre, engine::Vector2 size, engine::Vector3 point) {
    return std::fabs(point.x - centre.x) <= size.x / 2 && std::fabs(point.y - centre.y) <= size.y / 2;
}

}  // namespace BoardShapes
