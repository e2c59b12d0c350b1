/*
 * Simulates particles in screen pixels and does no drawing. Play resets the clock, counters and
 * event flags and emits the burst; each Simulate then emits by rate, moves the particles, drops
 * the finished ones and raises the events last. Particles left from an earlier play stay alive and
 * count toward the new one.
 */
#include "engine/ui/ui_particles.h"

#include <cmath>

#include "engine/core/time.h"

namespace engine::ui {

UiParticleSystem::UiParticleSystem() : rng_(0x9E3779B97F4A7C15ull ^ InstanceId()) {
    raycastTarget_ = false;
}

float UiParticleSystem::Rand(float lo, float hi) {
    // splitmix64: small, and the same sequence everywhere.
    std::uint64_t z = (rng_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so u is at least 0 and below 1.
    float u = static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
    return lo + (hi - lo) * u;
}

void UiParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void UiParticleSystem::Update() {
    Simulate(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void UiParticleSystem::Play() {
    if (emitting_) return;
    emitting_ = true;
    emitTime_ = 0;
    emitCarry_ = 0;
    finished_ = 0;
    firstSent_ = false;
    lastSent_ = false;
    Emit(burstCount);
}

void UiParticleSystem::Stop() {
    emitting_ = false;
}

void UiParticleSystem::StopAndClear() {
    emitting_ = false;
    particles_.clear();
    // Marking both events as sent keeps later Simulate calls silent until Play clears the flags.
    firstSent_ = lastSent_ = true;
}

void UiParticleSystem::Emit(int count) {
    Vec2 origin(transform().position());
    float scale = transform().lossyScale().x;
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        UiParticle p;
        float angle = Rand(0, 2 * math::kPi);
        // The square root spreads the starts evenly over the disc; a plain random radius would
        // crowd the centre.
        float r = emitRadius * std::sqrt(Rand(0, 1));
        p.position = origin + Vec2(std::cos(angle), std::sin(angle)) * r * scale;
        float dir = Rand(0, 2 * math::kPi);
        p.velocity = Vec2(std::cos(dir), std::sin(dir)) * Rand(speedMin, speedMax) * scale;
        p.size = Rand(sizeMin, sizeMax) * scale;
        p.rotation = Rand(0, 360);
        p.color = startColor;
        p.lifetime = Rand(lifetimeMin, lifetimeMax);
        particles_.push_back(p);
    }
}

void UiParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    if (emitting_) {
        emitTime_ += dt;
        emitCarry_ += rateOverTime * dt;
        int n = static_cast<int>(emitCarry_);
        // The fraction carries over: at 10 per second and steps of 0.016, six steps reach 0.96 and
        // emit nothing, and the seventh reaches 1.12 and emits one.
        emitCarry_ -= static_cast<float>(n);
        Emit(n);
        if (emitTime_ >= duration) {
            if (loop && duration > 0) {
                emitTime_ = std::fmod(emitTime_, duration);
                Emit(burstCount);
            } else {
                emitting_ = false;
            }
        }
    }

    Transform* target = attractor.Get();
    Vec2 targetPos = target ? Vec2(target->position()) : Vec2(0, 0);
    float scale = transform().lossyScale().x;
    int finishedNow = 0;
    std::size_t w = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        UiParticle& p = particles_[i];
        p.age += dt;
        bool done = false;
        if (target && !p.attracting && p.age >= attractDelay) {
            p.attracting = true;
            p.attractFrom = p.position;
        }
        if (p.attracting) {
            // Follow a moving target; the last place counts if it goes away.
            if (target) p.attractTo = targetPos;
            p.attractAge += dt;
            float t = attractDuration > 0 ? math::Clamp01(p.attractAge / attractDuration) : 1.0f;
            // Squaring t makes the flight speed up: half the time covers a quarter of the way.
            p.position = p.attractFrom + (p.attractTo - p.attractFrom) * (t * t);
            done = t >= 1.0f;
        } else {
            p.velocity.y -= gravity * scale * dt;
            // The floor at 0 keeps a large drag * dt from reversing the velocity.
            p.velocity *= std::fmax(0.0f, 1.0f - drag * dt);
            p.position += p.velocity * dt;
            done = !target && p.age >= p.lifetime;
        }
        if (done) {
            ++finishedNow;
            continue;
        }
        particles_[w++] = p;
    }
    // Survivors have been moved down in order. The vector must be compact before the listeners
    // run, since a Play made by one appends to it.
    particles_.resize(w);

    finished_ += finishedNow;
    // Listeners may play again or clear: look at the flags after each call.
    if (finishedNow > 0 && !firstSent_) {
        firstSent_ = true;
        onFirstParticleFinished.Invoke();
    }
    // The finished_ test keeps a play that never had a particle finish from raising this.
    if (!emitting_ && particles_.empty() && finished_ > 0 && !lastSent_) {
        lastSent_ = true;
        onLastParticleFinished.Invoke();
    }
}

}  // namespace engine::ui
