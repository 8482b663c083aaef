/*
 * Signs the device in by checking that it has an id, without contacting the server.
 */
#include "shell/DeviceAuthProvider.h"

#include "services/SystemManager.h"

DeviceAuthProvider::DeviceAuthProvider(DeviceIdSource deviceId) : mDeviceId(std::move(deviceId)) {
    if (!mDeviceId) {
        mDeviceId = [] { return SystemManager::DeviceID(); };
    }
}

// Marks the record with its login type, which the platform uses to find this provider again.
void DeviceAuthProvider::Initialize() {
    UserInfo().authType = LoginType::DeviceID;
}

void DeviceAuthProvider::SignInAsync(SignedCallback onSigned, bool) {
    AuthErrorCode result = AuthErrorCode::SUCCESS;
    if (mDeviceId().empty()) {
        // Without a device id no earlier user may remain in the record.
        UserInfo().Reset();
        result = AuthErrorCode::FAILED_SIGNED;
    } else {
        // The server, not the device, names the account: a login reply fills these in.
        UserInfo().userId.clear();
        UserInfo().accessToken.clear();
    }
    if (onSigned) {
        onSigned(result);
    }
}
