// ParticleEffect: a small CPU particle system. Play emits a burst and then a steady rate for
// the effect's duration (or forever when it loops); each particle flies from the object's
// position with a speed in a cone around its up axis, falls with gravity, and fades from the
// start to the end colour and size over its lifetime. Particles live in world space.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine::render {

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age;
    float lifetime;
};

class ParticleEffect final : public Component {
public:
    float duration = 1.0f;  // seconds of emission per play
    bool loop = false;
    bool playOnAwake = false;
    int burstCount = 20;        // particles emitted at once when it starts playing
    float emissionRate = 0.0f;  // particles per second while emitting
    int maxParticles = 500;
    float startLifetime = 1.0f;
    float lifetimeRandomness = 0.3f;  // share of the lifetime that varies
    float startSpeed = 4.0f;
    float speedRandomness = 0.5f;  // share of the speed that varies
    float spreadAngle = 35.0f;     // half-angle of the emission cone in degrees (180: every way)
    float gravity = 9.81f;         // downward acceleration, world units per second squared
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    float startSize = 0.25f;
    float endSize = 0.05f;
    bool useUnscaledTime = false;

    void Play();
    // Stops emitting; particles in flight live out their time unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);

    // Playing from Play until the emission has ended and the last particle is gone.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Colour and size of a particle at its age.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    // Advances the simulation (the frame's update calls it with the frame time).
    void Simulate(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float NextUnit();  // in [0, 1)

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f;
    std::uint64_t rng_ = 0;
};

}  // namespace engine::render
