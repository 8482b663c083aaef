#pragma once

#include <cstdint>

// The sorting layer and order band a window opens on; -1 takes the window's own.
enum class SortingLayerType : int32_t { None = -1, Default = 0, Back = 1, Middle = 2, Top = 3 };
enum class LayerInOrderType : int32_t { None = -1, Default = 1, Front = 900 };
