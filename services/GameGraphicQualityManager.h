#pragma once

#include <cstdint>

#include "foundation/MonoSingleton.h"

enum class GameQualityOptionType : int32_t { LOW = 0, MEDIUM = 1, HIGH = 2 };

// The stored graphic quality option, which sets the engine's quality level and target frame rate.
class GameGraphicQualityManager : public GameCore::Pattern::MonoSingleton<GameGraphicQualityManager> {
public:
    // Reads the stored option; it equals itself, so nothing is applied at start-up.
    void Initialize();
    GameQualityOptionType GetQualityOption() const { return mQualityOption; }
    GameQualityOptionType GetGameGraphicQuality() const { return mQualityOption; }
    // Stores a new option as the quality and the frame-rate option, then applies both: 30 + 15 x option
    // frames per second and the engine level of that index. An undefined or unchanged option does nothing.
    void SetGraphicQuaility(int32_t option);

private:
    static void ApplyFrameRate();
    void ApplyQuality() const;

    GameQualityOptionType mQualityOption = GameQualityOptionType::HIGH;
};
