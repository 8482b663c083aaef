#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

// The sorting state of something drawn; the render backends and the UI sort by it.
class Renderer : public Component {
public:
    int GetSortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(int order) { mSortingOrder = order; }
    const std::string& GetSortingLayerName() const { return mSortingLayerName; }
    void SetSortingLayerName(std::string name) { mSortingLayerName = std::move(name); }
    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled) { mEnabled = enabled; }

private:
    int mSortingOrder = 0;
    std::string mSortingLayerName = "Default";
    bool mEnabled = true;
};

}  // namespace engine
