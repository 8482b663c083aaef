/*
 * Moves the lobby background between its looks by keeping one animator flag on at a time, and
 * swaps the card model shown under the contents panel. A look change can carry a finish callback,
 * run by a coroutine after a fixed settling time and not by the animator itself. The two jobs
 * share no state, so they can be called in either order.
 */
#include "screens/lobby/UILobby_BG.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/DLogger.h"
#include "services/ResourcesManager.h"
#include "tables/GameTableManager.h"

void UILobby_BG::BuildTemplate(engine::GameObject& root) {
    root.AddComponent<engine::Animator>();
    engine::GameObject::Create(std::string(kContentsName), &root);
    root.AddComponent<UILobby_BG>();
}

std::string_view UILobby_BG::GetAnimationFlag(Lobby_BG_MoveType eType) {
    switch (eType) {
        case Lobby_BG_MoveType::MATCHING:
            return "_DeckBG";
        case Lobby_BG_MoveType::CARDPACK:
            return "_GetBG";
        // Every other type counts as the lobby look.
        default:
            return "_LobbyBG";
    }
}

void UILobby_BG::SetAnimation(Lobby_BG_MoveType eType, std::function<void()> onFinishCall) {
    const std::string_view flag = GetAnimationFlag(eType);
    // Comes before the flag test, so even a repeated request drops a finish callback still waiting
    // from an earlier move. That callback is then never called.
    StopAllCoroutines();
    // Nothing has to move, so the callback runs at once, inside this call. The flag starts empty,
    // which makes the first request go through the full change.
    if (flag == mCurrentFlag) {
        if (onFinishCall) {
            onFinishCall();
        }
        return;
    }
    engine::Animator& animator = GetGameObject().GetOrAddComponent<engine::Animator>();
    // The old flag goes off before the new one goes on; otherwise both would stay set in the
    // animator.
    if (!mCurrentFlag.empty()) {
        animator.SetBool(mCurrentFlag, false);
    }
    mCurrentFlag = flag;
    animator.SetBool(mCurrentFlag, true);
    if (onFinishCall) {
        StartCoroutine(CallWhenSettled(std::move(onFinishCall)));
    }
}

// The callback is taken by value so that it lives in the coroutine across the wait.
engine::Routine UILobby_BG::CallWhenSettled(std::function<void()> onFinishCall) {
    co_await engine::WaitForSeconds{kMoveSettleSeconds};
    onFinishCall();
}

void UILobby_BG::DrawPlayer(int64_t nPlayerCardIndex) {
    const CardWappingTable* card = GameTableManager::IsInstance()
                                       ? GameTableManager::Instance().GetCardWappingTable(nPlayerCardIndex)
                                       : nullptr;
    // An unknown card, or absent tables, keeps the present model and index.
    if (!card) {
        return;
    }
    if (engine::GameObject* shown = mModel.Get()) {
        engine::Destroy(shown);
    }
    // Stored before the model is loaded, so GetDrawPlayer names this card even when no template is
    // found and the background stays bare.
    mDrawPlayer = nPlayerCardIndex;
    mModel = {};
    // The card models come with the content bundles; without them the background shows none.
    const std::optional<std::string> modelTemplate =
        ResourcesManager::Instance().LoadBundle(card->table.frameUi, true);
    if (!modelTemplate) {
        GameCore::Utils::DLogger::Log("UILobby_BG: no model template for card {0}", nPlayerCardIndex);
        return;
    }
    if (engine::GameObject* model = engine::Instantiate(*modelTemplate, &GetContents())) {
        mModel = *model;
    }
}

// Finds the panel by the name the template gives it, and creates one if there is none, so a model
// has a parent in either case.
engine::GameObject& UILobby_BG::GetContents() {
    if (engine::Transform* contents = GetTransform().Find(kContentsName)) {
        return contents->GetGameObject();
    }
    return engine::GameObject::Create(std::string(kContentsName), &GetGameObject());
}
