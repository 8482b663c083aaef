#pragma once

// The build's fixed debug switches. Each is a constant of the shipped build, so no setting, file or server
// can turn one on.
class TestSettingManager {
public:
    static constexpr bool GetDebugIngameAI() { return false; }
    static constexpr bool GetDebugPlayerAuto() { return false; }
    static constexpr bool GetDebugAnimationBlack() { return false; }
    static constexpr bool GetDeckTest() { return false; }
    static constexpr bool GetPVPNetworkPing() { return true; }
    static constexpr bool GetCheckTestResult() { return false; }
    static constexpr bool GetCheckTestPVPLocalLag() { return false; }
    static constexpr bool GetCheckDebugFilter() { return false; }
    static constexpr bool GetCheckDebugRandomCardStatus() { return false; }
    static constexpr bool GetCrashGameTest() { return false; }
    // The device language reads as Korean.
    static constexpr bool GetKoreaLanguage() { return false; }
};
