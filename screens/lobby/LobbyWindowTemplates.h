#pragma once

// The lobby screens' window templates, under their rows' paths: the sign-in form, the lobby hub and the
// least forms (a frame, a title, a close button) of the windows still to come.
void RegisterLobbyWindowTemplates();
