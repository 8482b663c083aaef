#pragma once

#include <cstdint>

#include "foundation/MonoSingleton.h"

enum class GameQualityOptionType : int32_t { LOW = 0, MEDIUM = 1, HIGH = 2 };

// Graphics quality and frame-rate options.
class GameGraphicQualityManager : public GameCore::Pattern::MonoSingleton<GameGraphicQualityManager> {
public:
    // Reads the stored option; it equals itself, so nothing is applied at start-up.
    void Initialize();
    GameQualityOptionType GetQualityOption() const { return mQualityOption; }

private:
    GameQualityOptionType mQualityOption = GameQualityOptionType::HIGH;
};
