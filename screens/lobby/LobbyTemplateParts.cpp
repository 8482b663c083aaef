/*
 * Builds captioned buttons and two-faced choices on top of the framework's template helpers. A
 * choice is a parent object holding two text buttons at the same offset, and the returned pair
 * lets the caller show one and hide the other.
 */
#include "screens/lobby/LobbyTemplateParts.h"

#include <utility>

#include "tables/GameTableManager.h"

namespace LobbyTemplateParts {

using namespace UIWindowTemplate;

namespace {

constexpr float kDimmedAlpha = 0.45f;

}  // namespace

engine::ui::Button& AddTextButton(engine::GameObject& parent, std::string name, int32_t textId,
                                  engine::Vector2 position, std::function<void()> onClick,
                                  engine::Vector2 size) {
    engine::ui::Label* caption = nullptr;
    engine::ui::Button& button = AddButton(parent, std::move(name), &caption, position, size);
    caption->SetText(GameTableManager::GetText(textId));
    // An empty handler is kept out of the click list; AddChoice passes nullptr and attaches its
    // own handler afterwards.
    if (onClick) {
        button.GetOnClick().push_back(std::move(onClick));
    }
    return button;
}

UIOnOff AddChoice(engine::GameObject& parent, std::string name, int32_t textId, engine::Vector2 position,
                  std::function<void(const engine::GameObject&)> onPress, engine::Vector2 size) {
    engine::GameObject& choice = AddChild(parent, std::move(name), position);
    UIOnOff faces;
    for (const bool lit : {true, false}) {
        engine::ui::Button& face = AddTextButton(choice, lit ? "On" : "Off", textId, {}, nullptr, size);
        engine::GameObject& object = face.GetGameObject();
        if (!lit) {
            // The dimming applies to the off face alone and is skipped if the background or its
            // sprite is not found.
            if (auto* background = object.GetTransform().Find("Background")) {
                if (auto* sprite = background->GetGameObject().GetComponent<engine::ui::AtlasSprite>()) {
                    sprite->SetSpriteName("button_off");
                    sprite->SetAlpha(kDimmedAlpha);
                }
            }
        }
        // onPress is copied because both faces need it. The captured reference names the face's
        // own game object, not a loop local, so it stays usable after the loop.
        face.GetOnClick().push_back([onPress, &object] { onPress(object); });
        (lit ? faces.on : faces.off) = &object;
    }
    return faces;
}

}  // namespace LobbyTemplateParts
