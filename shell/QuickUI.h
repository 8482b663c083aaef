#pragma once

#include <cstdint>

// The window the lobby opens on entry.
enum class QuickUI : int32_t { None = 0, Ready = 1, BattleLog = 2 };
