#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/BoxCollider2D.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"

// One view of the standard item: the item's icon, or an empty icon with its touch area switched off when
// the item table has no row for the item.
class UIStandardItemBase : public engine::Behaviour {
public:
    engine::Ref<engine::ui::AtlasSprite> mIcon;
    engine::Ref<engine::BoxCollider2D> mTouch;

    void SetInfo(int32_t itemIndex);
};
