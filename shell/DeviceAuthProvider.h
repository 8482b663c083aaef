#pragma once

#include <functional>
#include <string>

#include "shell/AuthProvider.h"

// The provider of the device sign-in: the device itself is the identity until a login reply names the
// account the server assigned to it.
class DeviceAuthProvider final : public AuthProvider {
public:
    using DeviceIdSource = std::function<std::string()>;

    // The device id comes from the system manager unless a source is given.
    explicit DeviceAuthProvider(DeviceIdSource deviceId = {});

    void Initialize() override;
    // Answers before returning: FAILED_SIGNED without a device id, otherwise SUCCESS.
    void SignInAsync(SignedCallback onSigned, bool authenticated) override;
    bool SignOut() override { return true; }

private:
    DeviceIdSource mDeviceId;
};
