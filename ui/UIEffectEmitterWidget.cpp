/*
 * Reserves a place in a panel's draw order for a renderer that the panel doesn't draw itself.
 * Enabling takes over the renderer's material and registers a callback; OnFill supplies the
 * geometry that earns the draw call. Before the renderer draws, the callback finds that draw call
 * and copies its sorting to the renderer and its materials. Disabling removes the callback.
 */
#include "ui/UIEffectEmitterWidget.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/ui/Panel.h"
#include "ui/UIEffectOrderLayer.h"

void UIEffectEmitterWidget::Awake() {
    mRenderer = GetComponent<engine::Renderer>();
    Widget::Awake();
}

void UIEffectEmitterWidget::OnEnable() {
    // Looks again in case the renderer wasn't there at Awake.
    if (!mRenderer)
        mRenderer = GetComponent<engine::Renderer>();
    // A material name that is already set is kept. The material is taken before the base OnEnable,
    // so the widget has it by the time the base class runs.
    if (GetMaterialName().empty())
        TakeRendererMaterial();
    Widget::OnEnable();
    if (engine::Renderer* renderer = mRenderer.Get())
        mWillRender = renderer->AddOnWillRender([this] { OnRendererWillRender(); });
}

void UIEffectEmitterWidget::OnDisable() {
    // The callback captures this widget, so it must be removed before the widget goes away; -1
    // means none is registered.
    if (engine::Renderer* renderer = mRenderer.Get(); renderer && mWillRender >= 0)
        renderer->RemoveOnWillRender(mWillRender);
    mWillRender = -1;
    Widget::OnDisable();
}

void UIEffectEmitterWidget::TakeRendererMaterial() {
    const engine::Renderer* renderer = mRenderer.Get();
    const std::shared_ptr<engine::Material> material = renderer ? renderer->GetSharedMaterial() : nullptr;
    if (!material)
        return;
    // Widgets of one material share a draw call: an unnamed material is told apart by its identity.
    SetMaterialName(material->GetName().empty()
                        ? "effect material " +
                              std::to_string(reinterpret_cast<std::uintptr_t>(material.get()))
                        : material->GetName());
    SetShaderName(material->GetShaderName());
    MarkAsChanged();
}

void UIEffectEmitterWidget::OnFill(engine::ui::WidgetGeometry& geometry) {
    if (!mRenderer)
        return;
    // An empty quad at the origin: nothing shows, but the widget owns a draw call at its depth.
    geometry.AddQuad({0, 0}, {0, 0}, {0, 0}, {0, 0}, engine::Color::White());
}

// Runs before each draw because the widget's draw call can change whenever the panel rebuilds.
// Without a panel, a renderer or a draw call of its own, it leaves the renderer's sorting as it
// is.
void UIEffectEmitterWidget::OnRendererWillRender() {
    engine::ui::Panel* panel = GetPanel();
    engine::Renderer* renderer = mRenderer.Get();
    if (!panel || !renderer)
        return;
    const auto& widgets = panel->GetWidgets();
    const auto found = std::find(widgets.begin(), widgets.end(), this);
    if (found == widgets.end() || panel->GetDrawCalls().empty())
        return;
    // The widget's position in the panel's list is the index used to look up its draw call; a
    // result beyond the list means it has none.
    const std::size_t call = panel->GetDrawCallOf(static_cast<std::size_t>(found - widgets.begin()));
    if (call >= panel->GetDrawCalls().size())
        return;
    const engine::DrawSortKey key = panel->GetDrawCallKey(call);
    if (renderer->GetSortingLayerName() != panel->GetSortingLayerName())
        renderer->SetSortingLayerName(panel->GetSortingLayerName());
    if (renderer->GetSortingOrder() != key.sortingOrder)
        renderer->SetSortingOrder(key.sortingOrder);
    for (const std::shared_ptr<engine::Material>& material : renderer->GetSharedMaterials()) {
        if (material && material->GetRenderQueue() != key.renderQueue)
            material->SetRenderQueue(key.renderQueue);
    }
}
