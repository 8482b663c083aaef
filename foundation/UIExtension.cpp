#include "foundation/UIExtension.h"

#include <algorithm>

#include "engine/core/BoxCollider2D.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/BasicSprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"

namespace GameCore::Utils {
namespace {

constexpr engine::Color kDisabledTint{0.5f, 0.5f, 0.5f, 1.0f};

bool IsListed(const std::span<const std::string>* names, const std::string& name) {
    return names && std::find(names->begin(), names->end(), name) != names->end();
}

}  // namespace

void UIExtension::SetOnClickEvent(engine::GameObject* go, std::function<void()> callback) {
    if (!engine::IsAlive(go)) {
        return;
    }
    if (go->GetName().find("startbutton") != std::string::npos) {
        engine::Debug::Log("Event being set to startbutton");
    }
    engine::ui::EventListener::Get(*go).SetOnClick(std::move(callback));
}

void UIExtension::OnClickEvent(engine::ui::Button* button, std::function<void()> callback) {
    if (!engine::IsAlive(button)) {
        return;
    }
    button->GetOnClick().clear();
    button->GetOnClick().push_back(std::move(callback));
}

void UIExtension::SetText(engine::ui::Label* label, std::string text) {
    if (engine::IsAlive(label)) {
        label->SetText(std::move(text));
    }
}

void UIExtension::SetSprite(engine::ui::BasicSprite* sprite, std::string spriteName, bool snap) {
    if (!engine::IsAlive(sprite)) {
        return;
    }
    if (auto* atlasSprite = dynamic_cast<engine::ui::AtlasSprite*>(sprite)) {
        atlasSprite->SetSpriteName(std::move(spriteName));
    }
    if (snap) {
        sprite->MakePixelPerfect();
    }
}

void UIExtension::SetColor(engine::ui::AtlasSprite* sprite, engine::Color color) {
    if (engine::IsAlive(sprite)) {
        sprite->SetColor(color);
    }
}

void UIExtension::SetButtonEnable(engine::ui::Button* button, bool enable,
                                  const std::span<const std::string>* notApplySprites, bool isOnlyCol) {
    if (!engine::IsAlive(button)) {
        return;
    }
    using State = engine::ui::Button::State;
    button->SetState(enable ? State::Normal : State::Disabled, true);
    engine::GameObject& go = button->GetGameObject();
    if (auto* collider = go.GetComponent<engine::BoxCollider2D>()) {
        collider->SetEnabled(enable);
    }
    if (enable || isOnlyCol) {
        return;
    }
    for (engine::ui::BasicSprite* sprite : go.GetComponentsInChildren<engine::ui::BasicSprite>(true)) {
        auto* atlasSprite = dynamic_cast<engine::ui::AtlasSprite*>(sprite);
        if (atlasSprite && IsListed(notApplySprites, atlasSprite->GetSpriteName())) {
            continue;
        }
        sprite->SetColor(kDisabledTint);
    }
}

}  // namespace GameCore::Utils
