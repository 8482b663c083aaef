#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "ui/UIOnOff.h"
#include "ui/UIWindowTemplate.h"

// The parts the lobby screens' templates share beyond the framework's: buttons captioned from the text
// table, and two-faced choices.
namespace LobbyTemplateParts {

// A button with the text of `textId` as its caption, running onClick.
engine::ui::Button& AddTextButton(engine::GameObject& parent, std::string name, int32_t textId,
                                  engine::Vector2 position, std::function<void()> onClick,
                                  engine::Vector2 size = UIWindowTemplate::kButtonSize);
// A choice with an "On" face (the lit button) and an "Off" face (the dimmed one) at one place; a press on
// either face runs onPress with the pressed face.
UIOnOff AddChoice(engine::GameObject& parent, std::string name, int32_t textId, engine::Vector2 position,
                  std::function<void(const engine::GameObject&)> onPress,
                  engine::Vector2 size = UIWindowTemplate::kButtonSize);

}  // namespace LobbyTemplateParts

// The lobby hub with its top bar and gold counter.
void BuildLobbyWindow(engine::GameObject& root);
// The settings popup.
void BuildSettingPopup(engine::GameObject& root);
