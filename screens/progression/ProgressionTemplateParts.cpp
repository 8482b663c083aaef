/*
 * Builds one button as two full buttons stacked in a holder, bright On and dimmed Off, and returns
 * both looks with their labels without hiding either, so the code that uses them must choose which
 * shows.
 */
#include "screens/progression/ProgressionTemplateParts.h"

#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/UIWindowTemplate.h"

namespace ProgressionTemplateParts {

UIOnOffLabel AddOnOffButton(engine::GameObject& parent, std::string name, const std::string& caption,
                            engine::Vector2 position, engine::Vector2 size,
                            std::function<void(const engine::GameObject*)> action, OffLook offLook,
                            engine::GameObject** holderOut) {
    using namespace UIWindowTemplate;
    engine::GameObject& holder = AddChild(parent, std::move(name), position);
    // Lets the caller switch the whole button and not just one look.
    if (holderOut)
        *holderOut = &holder;
    UIOnOffLabel looks;
    engine::ui::Label* label = nullptr;
    for (const bool isOn : {true, false}) {
        engine::ui::Button& look = AddButton(holder, isOn ? "On" : "Off", &label, {}, size);
        look.GetGameObject().GetComponentInChildren<engine::ui::AtlasSprite>(true)->SetColor(
            isOn ? kOnColor : kOffColor);
        label->SetText(caption);
        // The press handler keeps this pointer and its own copy of the action, so one action
        // shared by several buttons can tell which look was pressed.
        engine::GameObject* object = &look.GetGameObject();
        if (isOn || offLook == OffLook::TakesPress)
            look.GetOnClick().push_back([action, object] { action(object); });
        (isOn ? looks.on : looks.off) = object;
        (isOn ? looks.onText : looks.offText) = label;
    }
    return looks;
}

}  // namespace ProgressionTemplateParts
