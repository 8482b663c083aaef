#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"

// One player's side of a battle log row, filled in the row's template; the key and point are the drawn
// player's, for the deck request of the slot's button.
struct UIArenaBattleLogUserSlot {
    std::int64_t userKey = 0;
    std::int16_t tierPoint = 0;
    engine::Ref<engine::ui::Label> arenaScoreText;
    engine::Ref<engine::ui::Label> getArenaScoreText;  // optional
    engine::Ref<engine::ui::Label> userNameText;
    engine::Ref<engine::ui::AtlasSprite> tierIcon;
    engine::Ref<engine::ui::Label> tierNameText;
    engine::Ref<engine::GameObject> btnObject;
};
