#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/IBoardUnitView.h"
#include "engine/core/Behaviour.h"

namespace engine {
class SpriteRenderer;
}
class WorldText;

// A board unit's chip: a box in its team's colour with the card's name and its attack and hit points,
// standing on the unit's slot. It draws what the unit's rules report through its view and decides nothing.
class BoardUnitChip : public engine::Behaviour {
public:
    static constexpr const char* kTemplateFolder = "VK_Prefabs/Chip/";
    static constexpr float kWidth = 180;
    static constexpr float kHeight = 200;

    // The view the unit's rules call; it draws on this chip while the chip lives.
    std::unique_ptr<IBoardUnitView> MakeView();
    // Registers the chip template of that name: the unit made from it carries the chip's view.
    static void RegisterTemplate(const std::string& chipName);

    void ShowStats(std::int32_t atk, std::int32_t hp);
    void SetHighlighted(bool highlighted);
    void SetSleeping(bool sleeping);
    const std::string& GetStatsText() const { return mStatsText; }

    void Awake() override;
    void LateUpdate() override;

private:
    void PlaceOnSlot();

    engine::SpriteRenderer* mBody = nullptr;
    engine::SpriteRenderer* mGlow = nullptr;
    WorldText* mName = nullptr;
    WorldText* mAttack = nullptr;
    WorldText* mHitPoints = nullptr;
    std::string mStatsText;
    bool mSleeping = false;
};
