// UiParticleSystem: a logic-only particle emitter of the UI (the renderer draws its
// particles as sprites). A play emits a burst and, optionally, a steady rate for its
// duration. With an attractor, each particle flies freely for attractDelay seconds and then
// homes in on the attractor over attractDuration seconds, finishing when it arrives;
// without one, a particle finishes when its lifetime ends. Each play raises
// onFirstParticleFinished when its first particle finishes and onLastParticleFinished when
// emission is over and the last one has finished; StopAndClear ends a play silently.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

struct UiParticle {
    Vec2 position{0, 0};  // screen pixels
    Vec2 velocity{0, 0};  // pixels per second
    float size = 0;       // pixels
    float rotation = 0;   // degrees
    Color color;
    float age = 0;
    float lifetime = 1;
    bool attracting = false;
    Vec2 attractFrom{0, 0};
    Vec2 attractTo{0, 0};
    float attractAge = 0;
};

class UiParticleSystem final : public Graphic {
public:
    UiParticleSystem();

    // Settings (sizes, speeds and distances in canvas units; the emitter's scale applies).
    int maxParticles = 50;
    int burstCount = 10;     // emitted when a play starts (and at each loop)
    float rateOverTime = 0;  // particles per second while emitting
    float duration = 1;      // emission time of one play
    bool loop = false;       // emit again and again until stopped
    bool playOnEnable = false;
    bool useUnscaledTime = false;
    float lifetimeMin = 1, lifetimeMax = 1;
    float speedMin = 200, speedMax = 400;
    float sizeMin = 50, sizeMax = 50;
    float emitRadius = 0;  // particles start within this distance of the emitter
    float gravity = 0;     // pulls down, units per second squared
    float drag = 0;        // fraction of the speed lost per second
    Color startColor = Color::White();
    Sprite sprite;

    // The object the particles fly to (optional) and when and how fast they do.
    Ref<Transform> attractor;
    float attractDelay = 0.3f;
    float attractDuration = 0.5f;

    Event<> onFirstParticleFinished;
    Event<> onLastParticleFinished;

    // Starts a play (nothing when one is already emitting).
    void Play();
    // Stops emitting; live particles go on and still finish.
    void Stop();
    // Stops emitting and removes every particle; no notification follows.
    void StopAndClear();

    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<UiParticle>& particles() const { return particles_; }

    // Advances the particles by `dt` seconds (Update does it every frame).
    void Simulate(float dt);
    void SetSeed(std::uint64_t seed) { rng_ = seed; }

    GraphicKind Kind() const override { return GraphicKind::Particles; }
    bool WantsUpdates() const override { return true; }
    void OnEnable() override;
    void Update() override;

private:
    void Emit(int count);
    float Rand(float lo, float hi);

    std::vector<UiParticle> particles_;
    bool emitting_ = false;
    float emitTime_ = 0;
    float emitCarry_ = 0;
    int finished_ = 0;
    bool firstSent_ = false;
    bool lastSent_ = false;
    std::uint64_t rng_;
};

}  // namespace engine::ui
