#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Shader.h"
#include "engine/ui/Panel.h"

// On a soft-clipping panel, clips every particle system on and below it to the panel's clip area: their
// materials take the area-clip particle shader, and the area is refreshed twice a second. Without a panel,
// or on one that does not soft-clip, it logs the error and switches itself off.
class UIParticleSystemClipper : public engine::Behaviour {
public:
    static constexpr const char* ShaderName = "UI/Particle Area Clip";
    static constexpr const char* kAreaProperty = "_Area";
    static constexpr float ClipInterval = 0.5f;
    static constexpr const char* kClipMessage = "Clip";

    UIParticleSystemClipper();

    // Minimum x, minimum y, maximum x, maximum y of the panel's clip area in world units.
    engine::Vector4 GetClipArea() const;
    void Clip();

    void Start() override;
    void OnDestroy() override { CancelInvoke(kClipMessage); }

private:
    // Logs why there is nothing to clip, and stops.
    void Stop(const char* why);

    engine::Ref<engine::ui::Panel> m_targetPanel;
    std::shared_ptr<const engine::Shader> m_shader;
};
