/*
 * Gives an entry with a pitch rule its own audio source, and runs the countdown that returns its
 * pitch to 1. Repeated calls refill one shared timer, so an entry has at most one loop counting
 * down.
 */
#include "managers/game_sound.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tasks/routine.h"

namespace tandrel::managers {

void GameSound::OnStart(engine::Transform& parent) {
    if (!randomizePitch && !changePitch && !hasGlissando) return;
    engine::GameObject* go = engine::CreateGameObject(ToString(key), &parent);
    externalAudioSource = go->AddComponent<engine::audio::AudioSource>();
}

engine::tasks::Task GameSound::StartGlissandoTimer() {
    glissandoTimer = glissandoResetTime;
    // A running countdown goes on with the refreshed time.
    if (isGlissandoActive) co_return;
    isGlissandoActive = true;
    // A reset time of 0 skips the loop and resets the pitch at once.
    while (glissandoTimer > 0.0f) {
        glissandoTimer -= engine::Time::DeltaTime();
        co_await engine::tasks::NextFrame();
    }
    if (auto* source = externalAudioSource.Get()) source->SetPitch(1.0f);
    isGlissandoActive = false;
}

}  // namespace tandrel::managers
