#pragma once

#include "ui/UIHost.h"

// The game around the UI framework: the sound, time and movie managers, the root's scene and quit, the
// battle's back action and the server client's state.
class ShellUIHost final : public UIHost {
public:
    void PlaySound(int32_t soundId) override;
    float GetTimeScale() const override;
    bool IsStageScene() const override;
    void OnStageBackKey() override;
    bool IsLobbyRequestQueued() const override;
    bool IsConnectInternet() const override;
    // The back key stops a full-screen movie first.
    bool IsMoviePlaying() const override;
    void StopMovie() override;
    bool IsSignedIn() const override;
    engine::SystemLanguage GetCurrentLanguage() const override;
    std::optional<LanguageFont> GetLanguageFont(LanguageFontKind kind) const override;
    void QuitGame() override;
};
