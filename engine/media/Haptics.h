#pragma once

#include <memory>

struct _SDL_Haptic;

namespace engine {

// The device's rumble, through SDL's haptics: a game pad or another force-feedback device.
class Haptics {
public:
    static constexpr unsigned kDefaultMilliseconds = 400;

    // The first device that can rumble; null when there is none.
    static std::unique_ptr<Haptics> Open();
    ~Haptics();
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    // One rumble of the default strength and length.
    bool Vibrate();

private:
    explicit Haptics(_SDL_Haptic* device) : mDevice(device) {}
    _SDL_Haptic* mDevice;
};

}  // namespace engine
