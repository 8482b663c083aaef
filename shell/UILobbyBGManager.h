#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/MonoSingleton.h"

class ILobbyBackground;

// Holds the lobby's animated background across scene loads. The background is built from the content
// bundles, so until they are available each scene change tries again.
class UILobbyBGManager : public GameCore::Pattern::MonoSingleton<UILobbyBGManager> {
public:
    static constexpr std::string_view kLobbyBGTemplate = "Stage/VK_Lobby_BG";

    // Creates the background when there is none yet.
    void FindLobbyBG();
    // Builds the background from its template under this object; nothing when the template is missing.
    void Initialize();

    // The background object, shown or hidden; null until it is created.
    engine::GameObject* GetLobbyBGObject() const { return sLobbyBG.Get(); }
    // The background's view; null until it is created or when its template carries none.
    ILobbyBackground* GetLobbyBG() const;

    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> sLobbyBG;
};
