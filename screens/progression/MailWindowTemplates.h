#pragma once

// The mail box, the notice board, the reward popup and the wallet check with their rows.
void RegisterMailWindowTemplates();
