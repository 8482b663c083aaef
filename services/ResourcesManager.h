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
    // The content bundles' files live in this folder of the resources.
    static constexpr std::string_view kBundleFolder = "bundles";

    void Initialize();
    bool IsInitialized() const { return mInitialized; }

    // The object template at that path of the content bundles; none for an empty or unknown path.
    std::optional<std::string> LoadBundle(std::string_view filePath, bool cache);
    // Whether the content bundles hold a file at that path, with any extension. Paths that climb out of the
    // bundle folder or are absolute are refused.
    bool HasBundleFile(std::string_view filePath) const;

    // Unloads the engine's assets that nothing uses any more and ends when that is done.
    engine::Routine UnloadUnusedSceneAssets();

private:
    bool mInitialized = false;
};
