#pragma once

// Makes the card screens known to the client: their window templates to the resources. Called once a run,
// before the first scene loads, beside the lobby screens.
void RegisterCardScreens();

// The deck screen, the owned-card grid and the upgrade screen.
void RegisterCardCollectionScreens();
// The card and deck popups, the pack shop with its opening, and the card library.
void RegisterCardShopScreens();
