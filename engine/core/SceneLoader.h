#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

class SceneRegistry;

// The registered engine scenes and the loads and unloads requested since the last frame began.
class SceneLoader {
public:
    explicit SceneLoader(SceneRegistry& registry) : mRegistry(registry) {}

    void Register(std::string name, std::function<void()> builder);
    bool Has(std::string_view name) const;
    AsyncOperation RequestLoad(std::string_view name);
    AsyncOperation RequestUnloadUnusedAssets();
    const std::string& GetActiveSceneName() const { return mActiveScene; }
    // At the start of a frame: runs the requests made before it. Inline for the frames that have none.
    void ProcessRequests() {
        if (!mRequests.empty()) {
            RunRequests();
        }
    }
    bool HasRequests() const { return !mRequests.empty(); }

private:
    struct Request {
        std::string scene;  // empty: an asset unload
        AsyncOperation operation;
    };

    void RunRequests();

    SceneRegistry& mRegistry;
    std::map<std::string, std::function<void()>, std::less<>> mScenes;
    std::vector<Request> mRequests;
    std::string mActiveScene;
};

}  // namespace engine
