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
    // The stored choice, HIGH before the first.
    GameQualityOptionType GetGameGraphicQuality() const;
    // A defined option other than the stored one is stored as both the quality and the frame-rate choice;
    // a defined option sets the target frame rate (30, 45 or 60 frames a second).
    void SetGraphicQuaility(int32_t quality);

    static constexpr int kBaseFrameRate = 30;
    static constexpr int kFrameRateStep = 15;

private:
    GameQualityOptionType mQualityOption = GameQualityOptionType::HIGH;
};
