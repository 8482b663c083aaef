#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine
class RuntimeCard;
class WorldText;

// One entry of a card tooltip: the card's description (the main entry), or a keyword's explanation with its
// icon.
class UICardInfoSecondaryTooltip : public engine::Behaviour {
public:
    static constexpr float kSilencedAlpha = 0.4f;

    engine::Ref<WorldText> desc;
    engine::Ref<engine::SpriteRenderer> icon;
    engine::Ref<engine::GameObject> icon_silence;
    std::int32_t mTooltipIndex = 0;

    // A keyword without its row hides the entry.
    void Init(const RuntimeCard* sCard, bool bMain, const std::string& mainText, std::int32_t tooltipIndex);
};
