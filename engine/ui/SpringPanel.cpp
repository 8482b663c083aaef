#include "engine/ui/SpringPanel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {
namespace {

constexpr float kRestDistance = 0.1f;

}  // namespace

SpringPanel& SpringPanel::Begin(GameObject& panelObject, Vector3 target, float strength) {
    SpringPanel& spring = panelObject.GetOrAddComponent<SpringPanel>();
    spring.mTarget = target;
    spring.mStrength = strength;
    spring.mOnFinished = nullptr;
    spring.SetEnabled(true);
    return spring;
}

void SpringPanel::Update() {
    const Vector3 position = GetTransform().GetLocalPosition();
    const float blend = 1.0f - std::exp(-mStrength * Time::UnscaledDeltaTime());
    const Vector3 next = position + (mTarget - position) * blend;
    if ((mTarget - next).Magnitude() >= kRestDistance) {
        MoveTo(next);
        return;
    }
    MoveTo(mTarget);
    SetEnabled(false);
    if (std::function<void()> onFinished = std::move(mOnFinished)) {
        mOnFinished = nullptr;
        onFinished();
    }
}

void SpringPanel::MoveTo(Vector3 position) {
    Transform& transform = GetTransform();
    if (ScrollView* scrollView = GetGameObject().GetComponent<ScrollView>()) {
        scrollView->MoveRelative(position - transform.GetLocalPosition());
    } else {
        transform.SetLocalPosition(position);
    }
}

}  // namespace engine::ui
