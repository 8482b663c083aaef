/*
 * Simulates particles in Update and draws them as camera-facing quads in Draw, both over the same
 * list. Update moves and expires before it emits, so a new particle starts at the origin with age
 * zero.
 */
#include "engine/core/ParticleRenderer.h"

#include "engine/core/Material.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void ParticleRenderer::Clear() {
    mParticles.clear();
    // Drops the fraction owed too; emission goes on if the renderer is playing.
    mEmitDebt = 0;
}

void ParticleRenderer::Update() {
    const float delta = Time::DeltaTime();
    for (Particle& particle : mParticles) {
        particle.age += static_cast<double>(delta);
        // Velocity and lifetime are read from the renderer, so changing them affects live
        // particles as well.
        particle.position += mStartVelocity * delta;
    }
    // Done before the playing check, so particles still run out after a stop.
    std::erase_if(mParticles, [this](const Particle& particle) { return particle.age >= mLifetime; });
    if (!mPlaying) {
        return;
    }
    // Fractions carry over: rate 10 over 0.25 s owes 2.5, which emits two and keeps 0.5.
    mEmitDebt += static_cast<double>(mEmissionRate) * delta;
    const Vector3 origin = GetTransform().GetPosition();
    while (mEmitDebt >= 1) {
        // Paid even when the list is full, so no burst follows once room appears.
        mEmitDebt -= 1;
        if (GetParticleCount() < mMaxParticles) {
            mParticles.push_back({origin, 0});
        }
    }
}

void ParticleRenderer::Draw(const CameraProjection& view, DrawList& list) {
    const Material* material = GetSharedMaterial().get();
    const auto texture = TextureOf(material);
    const TexturePlacement placement = PlacementOf(material);
    const DrawSortKey key = MakeSortKey(material);
    for (const Particle& particle : mParticles) {
        const auto centre = view.ProjectInFront(particle.position);
        if (!centre) {
            continue;
        }
        const float half = mStartSize * view.PixelsPerUnitAt(particle.position) / 2;
        const DrawVertex corners[4] = {
            {*centre + Vector2{-half, half}, placement.Apply({0, 1}), mStartColor},
            {*centre + Vector2{-half, -half}, placement.Apply({0, 0}), mStartColor},
            {*centre + Vector2{half, -half}, placement.Apply({1, 0}), mStartColor},
            {*centre + Vector2{half, half}, placement.Apply({1, 1}), mStartColor}};
        list.AddQuad(corners, texture, ShaderOf(material), std::nullopt, key);
    }
}

}  // namespace engine
