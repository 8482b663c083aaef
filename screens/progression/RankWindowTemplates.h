#pragma once

// The ranking window, its reward popup and their rows, built in code under their template paths.
void RegisterRankWindowTemplates();
