#pragma once

#include <functional>
#include <memory>

#include "engine/media/Haptics.h"
#include "foundation/MonoSingleton.h"

// The stored vibration switch and the device's rumble. A desktop without a force-feedback device has no
// haptics: vibrating then does nothing.
class VibrationManager : public GameCore::Pattern::MonoSingleton<VibrationManager> {
public:
    void Initialize() {}

    bool IsVibrate() const;
    // Stored only when it changes.
    void SetVibrate(bool isVibrate);
    // One default rumble while the switch is on.
    void Vibrate();
    bool HasHaptics() const { return mHaptics != nullptr || mRumble != nullptr; }
    // A rumble in place of the device's, for a device the platform layer does not open itself; null goes
    // back to the device's.
    void SetRumble(std::function<void()> rumble) { mRumble = std::move(rumble); }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<engine::Haptics> mHaptics;
    std::function<void()> mRumble;
};
