/*
 * Keeps the particles below a panel inside its soft clip area by handing that area to their
 * materials. Start checks the panel and sets a repeating timer, and each tick works out the area
 * afresh and passes it to every child particle renderer that has a material.
 */
#include "ui/UIParticleSystemClipper.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/ParticleRenderer.h"
#include "engine/core/Transform.h"

// Registered in the constructor, so the name is known before Start sets the timer on it.
UIParticleSystemClipper::UIParticleSystemClipper() {
    RegisterMessage(kClipMessage, [this] { Clip(); });
}

void UIParticleSystemClipper::Stop(const char* why) {
    engine::Debug::LogError(std::string("UIParticleSystemClipper: ") + why, &GetGameObject());
    SetEnabled(false);
}

void UIParticleSystemClipper::Start() {
    m_targetPanel = GetComponent<engine::ui::Panel>();
    const engine::ui::Panel* panel = m_targetPanel.Get();
    if (!panel) {
        Stop("cannot find the right panel");
        return;
    }
    if (panel->GetClipping() != engine::ui::Panel::Clipping::Soft) {
        Stop("Don't need to clip");
        return;
    }
    m_shader = engine::Shader::Find(ShaderName);
    // The check keeps a second timer from being added if one already runs.
    if (!IsInvoking(kClipMessage))
        InvokeRepeating(kClipMessage, 0, ClipInterval);
}

// Gives left, bottom, right and top, moved by the panel's position. A centre of (10, 0), a size of
// 200x100 and a panel at (5, 0) give -85, -50, 115, 50. Without a panel all four are zero.
engine::Vector4 UIParticleSystemClipper::GetClipArea() const {
    const engine::ui::Panel* panel = m_targetPanel.Get();
    if (!panel)
        return {};
    const engine::ui::ClipRegion region = panel->GetFinalClipRegion();
    const engine::Vector3 at = panel->GetTransform().GetPosition();
    return {region.center.x - region.size.x / 2 + at.x, region.center.y - region.size.y / 2 + at.y,
            region.center.x + region.size.x / 2 + at.x, region.center.y + region.size.y / 2 + at.y};
}

void UIParticleSystemClipper::Clip() {
    const engine::Vector4 area = GetClipArea();
    // Looked up on each tick, so particles added later are clipped too.
    for (engine::ParticleRenderer* particles : GetComponentsInChildren<engine::ParticleRenderer>()) {
        const std::shared_ptr<engine::Material> material = particles->GetMaterial();
        if (!material)
            continue;
        // The shader is set only where it differs, but the area is written every time because the
        // panel may have moved.
        if (material->GetShaderName() != ShaderName)
            material->SetShader(m_shader);
        material->SetVector(kAreaProperty, area);
    }
}
