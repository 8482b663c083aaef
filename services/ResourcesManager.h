#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "foundation/Singleton.h"

// The resource service over the built-in resources and the content bundles. Object templates are code in
// this client, so loading one answers the template path to instantiate.
class ResourcesManager : public GameCore::Pattern::Singleton<ResourcesManager> {
public:
    void Initialize();
    bool IsInitialized() const { return mInitialized; }

    // The object template at that path of the content bundles; none for an empty or unknown path.
    std::optional<std::string> LoadBundle(std::string_view filePath, bool cache);
    // Whether an open content bundle holds an asset at that path below "Assets/Datas/", with any extension
    // when the path gives none.
    bool HasBundleFile(std::string_view filePath) const;

    // Unloads the engine's assets that nothing uses any more and ends when that is done.
    engine::Routine UnloadUnusedSceneAssets();

private:
    bool mInitialized = false;
};
