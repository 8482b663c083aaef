#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}

// What the UI framework asks of the game around it: the shell sets one at start-up. The base answers as a
// game with nothing else running would: templates from the engine's registry, no sound, time scale 1, no
// movie, not in the battle scene, and no quitting.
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
    // A development build opens the web view without its page.
    virtual bool IsDevelopmentBuild() const { return false; }
    virtual void QuitGame() {}

    // The host the shell set; the silent base until then.
    static UIHost& Get();
    static void Set(std::unique_ptr<UIHost> host);
};
