#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/SystemLanguage.h"

namespace engine {
class GameObject;
}

// The kinds of font of the current language that labels draw with.
enum class LanguageFontKind { Title, Description, Number };

// A font of the current language: its name and, for a system font, its size (0 keeps the label's).
struct LanguageFont {
    std::string name;
    int size = 0;
};

// What the UI framework asks of the game around it: the shell sets one at start-up. The base answers as a
// game with nothing else running would: templates from the engine's registry, no sound, time scale 1, no
// movie, not in the battle scene, not signed in, no language fonts loaded, and no quitting.
class UIHost {
public:
    virtual ~UIHost() = default;

    // A new instance of the template at the path, named after it; null when it does not load.
    virtual engine::GameObject* LoadTemplate(const std::string& path, bool bundle);
    virtual void PlaySound(int32_t /*soundId*/) {}
    // The toolkit's switch that makes the UI ignore every input event.
    virtual bool IsInputIgnored() const { return false; }
    virtual float GetTimeScale() const { return 1; }
    virtual bool IsMoviePlaying() const { return false; }
    virtual void StopMovie() {}
    virtual bool IsStageScene() const { return false; }
    // The back key that no window took, in the battle scene.
    virtual void OnStageBackKey() {}
    virtual bool IsLobbyRequestQueued() const { return false; }
    virtual bool IsConnectInternet() const { return true; }
    virtual bool IsSignedIn() const { return false; }
    virtual engine::SystemLanguage GetCurrentLanguage() const { return engine::SystemLanguage::Unknown; }
    // None while the language has no font of that kind loaded.
    virtual std::optional<LanguageFont> GetLanguageFont(LanguageFontKind /*kind*/) const {
        return std::nullopt;
    }
    // A development build opens the web view without its page.
    virtual bool IsDevelopmentBuild() const { return false; }
    virtual void QuitGame() {}

    // The host the shell set; the silent base until then.
    static UIHost& Get();
    static void Set(std::unique_ptr<UIHost> host);
};
