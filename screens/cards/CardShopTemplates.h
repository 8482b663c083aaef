#pragma once

// The window and row templates of the card popups, the pack shop with its opening, and the card library,
// under their rows' paths.
void RegisterCardPopupTemplates();
void RegisterGachaTemplates();
void RegisterLibraryTemplates();
