/*
 * Moves a list of particles by one time step per update and tops it up from the emission settings.
 * Play resets the clock and emits the burst; Simulate then ages, moves and removes particles
 * before it emits new ones. The effect stops playing once emission is over and the list is empty.
 */
#include "engine/render/particle_effect.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/render_registry.h"

namespace engine::render {

void ParticleEffect::Awake() {
    // A generator of its own, so effects never shift the game's random sequence.
    rng_ = 0x9E3779B97F4A7C15ull ^ (InstanceId() * 0xBF58476D1CE4E5B9ull);
    if (playOnAwake) Play();
}

void ParticleEffect::OnEnable() {
    RenderRegistry::Current().Add(this);
}
void ParticleEffect::OnDisable() {
    RenderRegistry::Current().Remove(this);
}

void ParticleEffect::Update() {
    Simulate(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

float ParticleEffect::NextUnit() {
    // xorshift64*
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    // The shift leaves the top 24 bits, which a float holds exactly, so the largest result is
    // (2^24 - 1) / 2^24 and 1 is not reached.
    return static_cast<float>((rng_ * 0x2545F4914F6CDD1Dull) >> 40) / static_cast<float>(1u << 24);
}

void ParticleEffect::Play() {
    // Calling Play during emission changes nothing. Once emission has ended it restarts the clock,
    // and particles still in flight stay.
    if (emitting_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    emitDebt_ = 0.0f;
    Emit(burstCount);
}

void ParticleEffect::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
    playing_ = !particles_.empty();
}

void ParticleEffect::Emit(int count) {
    if (count <= 0) return;
    const Transform& t = transform();
    Vec3 origin = t.position();
    Quat rot = t.rotation();
    // Picking z evenly between cosMax and 1 gives equal areas of the sphere equal chances; at 180
    // degrees cosMax is -1 and the whole sphere is covered.
    float cosMax = std::cos(math::Clamp(spreadAngle, 0.0f, 180.0f) * math::kDeg2Rad);
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // A direction spread evenly over the cap of the cone around the local up axis.
        float z = 1.0f - NextUnit() * (1.0f - cosMax);
        float phi = NextUnit() * 2.0f * math::kPi;
        float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
        Vec3 dir = rot * Vec3(s * std::cos(phi), z, s * std::sin(phi));
        float speed = startSpeed * (1.0f - speedRandomness * NextUnit());
        float life = startLifetime * (1.0f - lifetimeRandomness * NextUnit());
        // The lower bound on life keeps ColorOf and SizeOf from dividing by zero.
        particles_.push_back({origin, dir * speed, 0.0f, std::max(life, 1e-3f)});
    }
}

void ParticleEffect::Simulate(float dt) {
    if (dt < 0) dt = 0;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting_) {
        time_ += dt;
        // A last step that overshoots emits for its share only: with duration 1, 0.95 s already
        // run and dt 0.1, emitTime is 0.05.
        float emitTime = loop ? dt : std::max(0.0f, std::min(dt, duration - (time_ - dt)));
        // Fractions carry over between steps: at 30 per second and dt 0.016 the debt goes 0.48,
        // 0.96, 1.44, then one particle is emitted and 0.44 stays.
        emitDebt_ += emissionRate * emitTime;
        // The small allowance keeps float steps that add up to a whole particle from losing it.
        int n = static_cast<int>(emitDebt_ + 1e-4f);
        emitDebt_ = std::max(0.0f, emitDebt_ - static_cast<float>(n));
        Emit(n);
        if (!loop && time_ >= duration - 1e-4f) emitting_ = false;
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

Color ParticleEffect::ColorOf(const Particle& p) const {
    return math::Lerp(startColor, endColor, p.age / p.lifetime);
}

float ParticleEffect::SizeOf(const Particle& p) const {
    return math::Lerp(startSize, endSize, p.age / p.lifetime);
}

}  // namespace engine::render
