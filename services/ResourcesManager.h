#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Routine.h"
#include "engine/media/AudioClip.h"
#include "foundation/Singleton.h"

// The resource service over the built-in resources and the content bundles. Object templates are code in
// this client, so loading one answers the template path to instantiate.
class ResourcesManager : public GameCore::Pattern::Singleton<ResourcesManager> {
public:
    void Initialize();
    bool IsInitialized() const { return mInitialized; }

    // The object template at that path of the content bundles; none for an empty or unknown path.
    std::optional<std::string> LoadBundle(std::string_view filePath, bool cache);
    // The sound clip at that path without its extension ("sounds/ui/ui_click"): from the open content
    // bundles when `bundle`, else from the built-in resources, where it is kept after its first load. None,
    // logged for a built-in one, when it is missing or not a sound.
    std::optional<engine::AudioClip> LoadCacheClip(std::string_view path, bool bundle);
    // Whether an open content bundle holds an asset at that path below "Assets/Datas/", with any extension
    // when the path gives none.
    bool HasBundleFile(std::string_view filePath) const;

    // Empties the built-in clips kept so far.
    void ClearAssetCache();
    // Empties the clips kept here and the bundles' asset caches, then unloads the engine's assets that
    // nothing uses any more and ends when that is done.
    engine::Routine UnloadUnusedSceneAssets();

private:
    std::optional<engine::AudioClip> LoadResourceClip(std::string_view path);

    bool mInitialized = false;
    // Built-in clips by their lower-case path.
    std::unordered_map<std::string, engine::AudioClip> mAudioClips;
};
