#pragma once

#include <cstdint>

#include "shell/CardFilterData.h"

// The library window's tabs; the two codex tabs share one page.
enum class CardLibraryTabType : int32_t { CardBook_Unit = 0, CardBook_Magic = 1, CardColletion = 2 };
// The card type a library page lists.
enum class CardLibraryListTabType : int32_t { UNIT = 0, MAGIC = 1 };
// A collection row's reward state: not all collected, claimable, claimed.
enum class CollectionQuestSlotStateType : int32_t { Off = 0, On = 1, Complete = 2 };
