#pragma once

#include <functional>

#include "ui/ILobbyBackground.h"

// Moves the lobby background as the battle-entry windows hand over to each other. A background that is not
// shown (or no scene root) cannot play the move, so the hand-over runs at once instead of being lost.
namespace LobbyBackgroundMove {

void Play(Lobby_BG_MoveType type, bool bGotoLobby, std::function<void()> onFinish = {});
// Hides the background object, as the battle scene is entered.
void Hide();

}  // namespace LobbyBackgroundMove
