#pragma once

#include <vector>

#include "net/UserDeckInfoData.h"

// The order a deck's cards are listed in, the edit list's: cards of the table by cost ascending, grade
// descending, index ascending, then the entry's ATK and HP descending; cards missing from the table after all
// the others. Stable, with each entry's row looked up once.
void SortDeckInfoCards(std::vector<BattleLogCardData>& cards);
