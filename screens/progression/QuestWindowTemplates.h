#pragma once

// The daily quest and achievement windows, the tier bonus list and their rows, built in code under their
// template paths.
void RegisterQuestWindowTemplates();
