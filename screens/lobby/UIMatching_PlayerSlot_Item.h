#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"
#include "net/GameUserInfo.h"

// The own player's slot of the matching window: the tier's commander art, name, tier and points. A player
// still in the season's placement games shows the tier of 0 points beside the real point figure.
class UIMatching_PlayerSlot_Item : public engine::Behaviour {
public:
    struct Parts {
        engine::ui::Label* userName = nullptr;
        engine::ui::AtlasSprite* tierIcon = nullptr;
        engine::ui::Label* tier = nullptr;
        engine::ui::Label* arenaPoint = nullptr;
        // The commander's art goes under it.
        engine::GameObject* contentsPanel = nullptr;
    };
    void SetParts(const Parts& parts);
    void Init(const GameUserInfo& info);

    std::string GetTierText() const;
    std::string GetArenaPointText() const;
    engine::GameObject* GetContentsPanel() const { return contentsPanel.Get(); }

private:
    engine::Ref<engine::ui::Label> userNameText;
    engine::Ref<engine::ui::AtlasSprite> tierIcon;
    engine::Ref<engine::ui::Label> tierText;
    engine::Ref<engine::ui::Label> arenaPointText;
    engine::Ref<engine::GameObject> contentsPanel;
};
