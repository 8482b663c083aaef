#pragma once

// The reward pot window with its four pages, its rows and the reward detail popup, built in code under
// their template paths.
void RegisterPotWindowTemplates();
