/*
 * Loads the lobby background from a bundle template, parents it to this manager's object and hands
 * out the object's view. FindLobbyBG may be called repeatedly, since it builds only while the
 * stored reference is empty.
 */
#include "shell/UILobbyBGManager.h"

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "foundation/SceneObjectFactory.h"
#include "services/ResourcesManager.h"
#include "ui/ILobbyBackground.h"

void UILobbyBGManager::FindLobbyBG() {
    if (!sLobbyBG)
        Initialize();
}

void UILobbyBGManager::Initialize() {
    const std::optional<std::string> lobbyTemplate =
        ResourcesManager::Instance().LoadBundle(kLobbyBGTemplate, true);
    if (!lobbyTemplate)
        return;
    engine::GameObject* background = engine::Instantiate(*lobbyTemplate, &GetGameObject());
    if (!background)
        return;
    // Checked before the reference is stored, so a template without the view leaves it empty and
    // the next FindLobbyBG tries again.
    if (!background->GetComponent<ILobbyBackground>()) {
        engine::Destroy(background);
        return;
    }
    sLobbyBG = *background;
}

ILobbyBackground* UILobbyBGManager::GetLobbyBG() const {
    engine::GameObject* background = sLobbyBG.Get();
    return background ? background->GetComponent<ILobbyBackground>() : nullptr;
}

void UILobbyBGManager::OnDestroy() {
    if (engine::GameObject* background = sLobbyBG.Get())
        SceneObjectFactory::DestroyObejct(background);
}
