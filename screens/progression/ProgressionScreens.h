#pragma once

// Makes the progression screens known to the client: their window and row templates to the resources.
// Called once a run, before the first scene loads, beside the lobby screens.
void RegisterProgressionScreens();
