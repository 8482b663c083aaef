#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/ILobbyBackground.h"

namespace engine {
class Animator;
}

// The lobby's animated background: it slides between the lobby, deck and card-pack looks through animator
// flags, and shows the model of the card that stands for the player's tier.
class UILobby_BG : public engine::Behaviour, public ILobbyBackground {
public:
    // The template the lobby background is built from.
    static constexpr std::string_view kTemplatePath = "Stage/VK_Lobby_BG";
    static constexpr std::string_view kContentsName = "Contents";
    // The player card's model that the content bundles' card prefabs name.
    static constexpr std::string_view kCardModelTemplatePath = "lobby/card_model";
    static constexpr float kMoveSettleSeconds = 0.2f;

    // Builds the template's object tree: the animator, the contents panel and this behaviour.
    static void BuildTemplate(engine::GameObject& root);
    static std::string_view GetAnimationFlag(Lobby_BG_MoveType eType);

    void SetAnimation(Lobby_BG_MoveType eType, std::function<void()> onFinishCall) override;
    void DrawPlayer(int64_t nPlayerCardIndex) override;
    int64_t GetDrawPlayer() const override { return mDrawPlayer; }

    const std::string& GetCurrentFlag() const { return mCurrentFlag; }

private:
    engine::Routine CallWhenSettled(std::function<void()> onFinishCall);
    engine::GameObject& GetContents();

    int64_t mDrawPlayer = 0;
    std::string mCurrentFlag;
    engine::Ref<engine::GameObject> mModel;
};
