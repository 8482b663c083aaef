#pragma once

#include <cstdint>

// Where the ranked season stands on the server clock.
enum class ArenaSeasonStateType : int32_t { None = 0, Running = 1, Calculate = 2, End = 3 };
