/*
 * Turns a renderer's state into draw commands for one camera at a time. Enabling registers the
 * renderer with the pipeline, which then calls CollectDraws for each camera; that runs the
 * callbacks, lets the subclass's Draw append commands, and cuts those commands to the clip. The
 * material helpers at the end supply sort key, texture, shader and placement, each with an answer
 * for a null material. The creation counter and the cached projection are shared by all renderers.
 */
#include "engine/core/Renderer.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Material.h"
#include "engine/core/SortingLayers.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

std::uint64_t NextCreationOrder() {
    static std::uint64_t next = 0;
    return ++next;
}

// The renderers of a camera's pass draw through one projection, made again only when the camera has changed.
const CameraProjection& ProjectionFor(const Camera& camera) {
    // The returned reference holds only until a call with another or changed camera replaces the
    // projection.
    static std::optional<CameraProjection> last;
    if (!last || !last->Matches(camera)) {
        last.emplace(camera);
    }
    return *last;
}

}  // namespace

Renderer::Renderer() : mCreationOrder(NextCreationOrder()) {}

// The pipeline keeps raw pointers, so a renderer must leave it before it dies; removing one that
// already left does nothing.
Renderer::~Renderer() {
    RenderPipeline::RemoveSource(this);
}

std::shared_ptr<Material> Renderer::GetSharedMaterial() const {
    return mMaterials.empty() ? nullptr : mMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (mMaterials.empty()) {
        mMaterials.push_back(std::move(material));
    } else {
        mMaterials.front() = std::move(material);
    }
    // The new material is shared again, so the next GetMaterials copies before handing it out.
    mMaterialsOwned = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::GetMaterials() {
    if (!mMaterialsOwned) {
        // Null entries stay null, so the positions in the list don't shift.
        for (auto& material : mMaterials) {
            if (material) {
                material = std::make_shared<Material>(*material);
            }
        }
        mMaterialsOwned = true;
    }
    return mMaterials;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    const auto& materials = GetMaterials();
    return materials.empty() ? nullptr : materials.front();
}

int Renderer::AddOnWillRender(std::function<void()> callback) {
    const int id = ++mNextCallbackId;
    mOnWillRender.emplace_back(id, std::move(callback));
    return id;
}

void Renderer::RemoveOnWillRender(int id) {
    std::erase_if(mOnWillRender, [id](const auto& entry) { return entry.first == id; });
}

void Renderer::CollectDraws(const Camera& camera, DrawList& list) {
    if (!IsActiveAndEnabled() || !camera.SeesLayer(GetGameObject().GetLayer())) {
        return;
    }
    // A callback may remove callbacks.
    const auto callbacks = mOnWillRender;
    // The loop runs over the copy, so a callback removed by an earlier one still runs this time.
    for (const auto& [id, callback] : callbacks) {
        RunGuarded(&GetGameObject(), callback);
    }
    // Read after the callbacks, so a material they set is the one drawn with. The raw pointer
    // stays valid because mMaterials holds the owner.
    const Material* material = GetSharedMaterial().get();
    list.SetStencil(material ? material->GetStencil() : std::nullopt);
    const std::size_t firstCommand = list.Commands().size();
    Draw(ProjectionFor(camera), list);
    // The stencil is state of the list, so it is cleared before the next source appends its
    // commands.
    list.SetStencil(std::nullopt);
    if (mClip) {
        CutToClip(mClip(camera), list, firstCommand);
    }
}

// The commands from the first on are this renderer's own: their sort key carries its creation order, so
// none joined another renderer's command.
void Renderer::CutToClip(const std::optional<ScreenRect>& clip, DrawList& list, std::size_t firstCommand) {
    if (!clip) {
        return;
    }
    auto& commands = list.Commands();
    if (clip->IsEmpty()) {
        // Drops only what this renderer appended; earlier commands stay.
        commands.resize(firstCommand);
        return;
    }
    for (std::size_t i = firstCommand; i < commands.size(); ++i) {
        // A command that already has a clip keeps the overlap of both, so the cut can only narrow
        // it.
        commands[i].clip = commands[i].clip ? commands[i].clip->Intersection(*clip) : *clip;
    }
}

void Renderer::OnEnable() {
    RenderPipeline::AddSource(this);
}

void Renderer::OnDisable() {
    RenderPipeline::RemoveSource(this);
}

DrawSortKey Renderer::MakeSortKey(const Material* material) const {
    DrawSortKey key;
    key.sortingLayerIndex = SortingLayers::IndexOf(mSortingLayerName);
    key.sortingOrder = mSortingOrder;
    // Without a material the commands sort in the transparent queue.
    key.renderQueue = material ? material->GetRenderQueue() : Shader::kTransparentQueue;
    key.creationOrder = mCreationOrder;
    return key;
}

std::shared_ptr<const Texture> Renderer::TextureOf(const Material* material,
                                                   std::shared_ptr<const Texture> fallback) {
    if (material) {
        if (auto texture = material->GetMainTexture()) {
            return texture;
        }
    }
    return fallback;
}

const std::string& Renderer::ShaderOf(const Material* material) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kPlain;
    return material ? material->GetShaderName() : kPlain;
}

TexturePlacement Renderer::PlacementOf(const Material* material) {
    return material ? material->GetMainTexturePlacement() : TexturePlacement{};
}

}  // namespace engine
