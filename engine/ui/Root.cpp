#include "engine/ui/Root.h"

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

namespace engine::ui {

Vector2 Root::GetVisibleSize() {
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    // Narrower than the design: the width constrains and more height shows; otherwise the height constrains.
    const float height = aspect < kDesignWidth / kDesignHeight ? kDesignWidth / aspect : kDesignHeight;
    return {height * aspect, height};
}

float Root::GetPixelSizeAdjustment() {
    return GetVisibleSize().y / static_cast<float>(Screen::Height());
}

void Root::UpdateScale() {
    const float scale = 2.0f / GetVisibleSize().y;
    GetTransform().SetLocalScale({scale, scale, scale});
}

}  // namespace engine::ui
