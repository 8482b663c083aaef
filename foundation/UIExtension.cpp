/*
 * Applies small changes to widgets after checking that they are alive, so callers need no check of
 * their own. Most methods forward to the widget itself. SetButtonEnable also goes through the
 * sprites at and below the button to tint them, and ScrollToTarget works out a displacement in the
 * scroll view's local space before it moves the view or starts a spring.
 */
#include "foundation/UIExtension.h"

#include <algorithm>

#include "engine/core/BoxCollider2D.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/BasicSprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpringPanel.h"

namespace GameCore::Utils {
namespace {

constexpr engine::Color kDisabledTint{0.5f, 0.5f, 0.5f, 1.0f};
constexpr float kScrollSpringStrength = 10;

// A null `names` means that no list was given, so nothing counts as listed.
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
    // Without the clear, each call would add one more handler and a click would run them all.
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
    // Other kinds of sprite fail the cast and keep their image. The name is set before snapping so
    // that MakePixelPerfect works on the new sprite.
    if (auto* atlasSprite = dynamic_cast<engine::ui::AtlasSprite*>(sprite)) {
        atlasSprite->SetSpriteName(spriteName);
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
    // The tint loop runs on disabling only, so enabling writes no sprite colour here.
    if (enable || isOnlyCol) {
        return;
    }
    for (engine::ui::BasicSprite* sprite : go.GetComponentsInChildren<engine::ui::BasicSprite>(true)) {
        auto* atlasSprite = dynamic_cast<engine::ui::AtlasSprite*>(sprite);
        // The list holds sprite names, so a sprite that is not an atlas sprite cannot be spared by
        // it and is tinted.
        if (atlasSprite && IsListed(notApplySprites, atlasSprite->GetSpriteName())) {
            continue;
        }
        sprite->SetColor(kDisabledTint);
    }
}

void UIExtension::ScrollToTarget(engine::ui::ScrollView* sv, engine::Vector3 target, bool isImmediately,
                                 std::function<void()> onFinished) {
    if (!engine::IsAlive(sv)) {
        return;
    }
    engine::ui::Panel* panel = sv->GetPanel();
    if (!engine::IsAlive(panel)) {
        return;
    }
    const auto corners = panel->GetWorldCorners();
    // Corners 0 and 2 are taken as diagonal opposites, whose midpoint is the centre.
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    engine::Transform& transform = sv->GetTransform();
    // Both points are converted to the scroll view's local space before subtracting, so delta is
    // in the same units as the bounds and the local position used below.
    const engine::Vector3 delta = transform.InverseTransformPoint(target) - transform.InverseTransformPoint(centre);

    engine::ui::Bounds bounds = sv->CalculateBounds();
    // Centring the target means moving the content by -delta. The bounds are shifted by that
    // first, so that the constraint is worked out for the place the content would land, not for
    // where it is now.
    bounds.Translate(-delta);
    const engine::Vector3 constrain =
        panel->CalculateConstrainOffset({bounds.min.x, bounds.min.y}, {bounds.max.x, bounds.max.y});
    // The wanted move plus its correction: with a delta.y of 300 and a constraint of 50, the
    // content moves by -250 instead of -300.
    const engine::Vector3 move = constrain - delta;

    if (isImmediately) {
        sv->MoveRelative(move);
        // Calling an empty std::function throws, so a caller that passes no callback needs this
        // test.
        if (onFinished) {
            onFinished();
        }
        return;
    }
    // The spring is given a target position, not an offset, so the move is added to the current
    // local position. The callback goes to the spring and is not called here.
    engine::ui::SpringPanel::Begin(panel->GetGameObject(), transform.GetLocalPosition() + move,
                                   kScrollSpringStrength)
        .SetOnFinished(std::move(onFinished));
}

}  // namespace GameCore::Utils
