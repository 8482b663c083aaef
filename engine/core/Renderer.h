#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CameraProjection.h"
#include "engine/core/DrawList.h"
#include "engine/core/Material.h"
#include "engine/core/RenderPipeline.h"

namespace engine {

// Something drawn in the world: it keeps the sorting state (layer and order) and the materials, and draws for
// every camera that sees its object's layer while it is enabled on an active object. Its commands sort by
// (sorting layer, sorting order, material render queue, creation order). A plain renderer draws nothing; the
// sprite, mesh, line and particle renderers draw their geometry.
class Renderer : public Behaviour, public DrawSource {
public:
    Renderer();
    ~Renderer() override;

    int GetSortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(int order) { mSortingOrder = order; }
    const std::string& GetSortingLayerName() const { return mSortingLayerName; }
    void SetSortingLayerName(std::string name) { mSortingLayerName = std::move(name); }

    // Shared materials may be drawn by many renderers; changing one changes them all.
    const std::vector<std::shared_ptr<Material>>& GetSharedMaterials() const { return mMaterials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
        mMaterials = std::move(materials);
    }
    // The first shared material, or null.
    std::shared_ptr<Material> GetSharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // The renderer's own material: on first access each shared material is replaced by a copy that only this
    // renderer draws with. Null when it has no material.
    std::shared_ptr<Material> GetMaterial();
    const std::vector<std::shared_ptr<Material>>& GetMaterials();

    // The screen rectangle the renderer's drawing is cut to for a camera (none: not cut), as a list's clip
    // panel cuts its widgets; an empty rectangle leaves nothing drawn.
    using ClipSource = std::function<std::optional<ScreenRect>(const Camera&)>;
    void SetClip(ClipSource clip) { mClip = std::move(clip); }
    bool HasClip() const { return static_cast<bool>(mClip); }

    // Called just before the renderer draws for a camera; exceptions are logged. Answers an id for removal.
    int AddOnWillRender(std::function<void()> callback);
    void RemoveOnWillRender(int id);

    void CollectDraws(const Camera& camera, DrawList& list) final;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Appends the renderer's geometry as the camera sees it.
    virtual void Draw(const CameraProjection&, DrawList&) {}
    // The key of the renderer's commands with the material's render queue.
    DrawSortKey MakeSortKey(const Material* material) const;
    // The texture and shader a command draws with: the material's main texture, else the fallback.
    static std::shared_ptr<const Texture> TextureOf(const Material* material,
                                                    std::shared_ptr<const Texture> fallback = nullptr);
    static const std::string& ShaderOf(const Material* material);
    // Where the material puts its main texture on the renderer's coordinates; none moves nothing.
    static TexturePlacement PlacementOf(const Material* material);

private:
    static void CutToClip(const std::optional<ScreenRect>& clip, DrawList& list, std::size_t firstCommand);

    int mSortingOrder = 0;
    std::string mSortingLayerName = "Default";
    std::vector<std::shared_ptr<Material>> mMaterials;
    bool mMaterialsOwned = false;
    std::vector<std::pair<int, std::function<void()>>> mOnWillRender;
    ClipSource mClip;
    int mNextCallbackId = 0;
    std::uint64_t mCreationOrder;
};

}  // namespace engine
