#pragma once

// Makes the lobby screens known to the client: their window templates to the resources, the lobby's
// answers to the player state, and the lobby background's template to the resources. Called once a run,
// before the first scene loads.
void RegisterLobbyScreens();
