#pragma once

// The templates of the road into and through a battle: ready, matching, mulligan, the battle's popups and
// the result, with their rows and cells.
void RegisterBattleEntryWindowTemplates();
