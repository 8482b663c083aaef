#pragma once

#include "foundation/MonoSingleton.h"

// Asset bundles: their per-kind asset caches now, patching and loading as the asset service grows.
class AssetBundleManager : public GameCore::Pattern::MonoSingleton<AssetBundleManager> {
public:
    void Initialize();
};
