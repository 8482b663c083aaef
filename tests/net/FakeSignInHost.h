/*
 * Stands in for the device, the login window and the analytics sink. The device ID, version and
 * typed credentials come from fields a test can change, while the locale, hardware figures and
 * advertising ID are constants. What the caller reports is kept: events in the order they were
 * sent, and a count of quit requests.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "net/SignInHost.h"

// A device and login window with fixed answers; analytics events and quits are written down.
struct FakeSignInHost final : SignInHost {
    std::string deviceId = "device-100001";
    std::string version = "0.1.0";
    std::string inputEmailId;
    std::string inputPassword;
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> analytics;
    int quits = 0;

    std::string GetDeviceID() const override { return deviceId; }
    std::string GetAdvertisingID() const override { return "adid-1"; }
    std::string GetOperatingSystem() const override { return "Linux"; }
    std::string GetDeviceModel() const override { return "desktop"; }
    std::string GetCountry() const override { return "KR"; }
    std::string GetLanguage() const override { return "en"; }
    std::string GetTimeZone() const override { return "Asia/Seoul"; }
    std::string GetAppVersion() const override { return version; }
    DeviceFigures GetDeviceFigures() const override {
        return {16384, 2048, 512, 1024, 120000, 512000, "llvmpipe"};
    }
    std::string GetInputEmailID() const override { return inputEmailId; }
    std::string GetInputPassword() const override { return inputPassword; }
    void SendAnalytics(const std::string& eventName,
                       const std::map<std::string, std::string>& values) override {
        // Copies the map, so a caller that reuses its own afterwards doesn't alter the record;
        // repeated events stay as separate entries.
        analytics.emplace_back(eventName, values);
    }
    void QuitByUser() override { ++quits; }
};
