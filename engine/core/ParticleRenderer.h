#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Renderer.h"

namespace engine {

// The simplest particle system: while playing it emits particles at its object's position at a steady rate on
// the scaled game clock; each moves at the start velocity for its lifetime and is drawn as a square facing
// the camera. Stopping ends the emission and lets the live particles run out.
class ParticleRenderer : public Renderer {
public:
    float GetEmissionRate() const { return mEmissionRate; }
    void SetEmissionRate(float perSecond) { mEmissionRate = perSecond > 0 ? perSecond : 0; }
    float GetLifetime() const { return mLifetime; }
    void SetLifetime(float seconds) { mLifetime = seconds > 0 ? seconds : 0; }
    float GetStartSize() const { return mStartSize; }
    void SetStartSize(float size) { mStartSize = size; }
    Color GetStartColor() const { return mStartColor; }
    void SetStartColor(Color color) { mStartColor = color; }
    Vector3 GetStartVelocity() const { return mStartVelocity; }
    void SetStartVelocity(Vector3 velocity) { mStartVelocity = velocity; }
    int GetMaxParticles() const { return mMaxParticles; }
    void SetMaxParticles(int count) { mMaxParticles = count > 0 ? count : 0; }

    bool IsPlaying() const { return mPlaying; }
    void Play() { mPlaying = true; }
    void Stop() { mPlaying = false; }
    void Clear();
    int GetParticleCount() const { return static_cast<int>(mParticles.size()); }

    void Update() override;

protected:
    void Draw(const CameraProjection& view, DrawList& list) override;

private:
    struct Particle {
        Vector3 position;
        double age = 0;
    };

    float mEmissionRate = 10;
    float mLifetime = 1;
    float mStartSize = 1;
    Color mStartColor = Color::White();
    Vector3 mStartVelocity{0, 1, 0};
    int mMaxParticles = 100;
    bool mPlaying = true;
    double mEmitDebt = 0;
    std::vector<Particle> mParticles;
};

}  // namespace engine
