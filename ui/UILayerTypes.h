#pragma once

#include <cstdint>
#include <string_view>

// The sorting layer and order band a window opens on; -1 takes the window's own. A band's value is the
// first sorting order of its panels.
enum class SortingLayerType : int32_t { None = -1, Default = 0, Back = 1, Middle = 2, Top = 3 };
enum class LayerInOrderType : int32_t { None = -1, Default = 1, Front = 900 };

inline constexpr SortingLayerType kSortingLayers[] = {SortingLayerType::Default, SortingLayerType::Back,
                                                      SortingLayerType::Middle, SortingLayerType::Top};

// "Default", "Back", "Middle", "Top": also the renderer's sorting layer names.
std::string_view LayerName(SortingLayerType layer);
// A sorting-layer name, ignoring case; Default for a name that is no layer's.
SortingLayerType ParseLayerName(std::string_view name);
