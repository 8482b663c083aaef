/*
 * Turns sorting layers into names and back; parsing compares with what LayerName returns, so both
 * directions share one set of names.
 */
#include "ui/UILayerTypes.h"

#include <algorithm>
#include <cctype>

std::string_view LayerName(SortingLayerType layer) {
    switch (layer) {
        case SortingLayerType::Back:
            return "Back";
        case SortingLayerType::Middle:
            return "Middle";
        case SortingLayerType::Top:
            return "Top";
        default:
            return "Default";
    }
}

SortingLayerType ParseLayerName(std::string_view name) {
    const auto sameIgnoringCase = [name](std::string_view other) {
        // The four-iterator form also compares lengths, so "To" does not match "Top"; the casts
        // matter because tolower is undefined for negative char values.
        return std::equal(name.begin(), name.end(), other.begin(), other.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    for (SortingLayerType layer : kSortingLayers) {
        if (sameIgnoringCase(LayerName(layer)))
            return layer;
    }
    return SortingLayerType::Default;
}
