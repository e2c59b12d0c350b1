/*
 * Keeps one list per kind of drawable plus the timed debug lines. Components add and remove
 * themselves as they are enabled and disabled, and the lists hold plain pointers, so a component
 * must be removed before it is destroyed.
 */
#include "engine/render/render_registry.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/world_text.h"

namespace engine::render {

RenderRegistry& RenderRegistry::Current() {
    return World::Current().Service<RenderRegistry>();
}

namespace {
// Finds the place by binary search: with ids 3 and 7 listed, id 5 goes between them. This relies
// on an id staying the same while its item is listed.
template <class T>
void Insert(std::vector<T*>& list, T* item) {
    // Kept sorted by instance id so "first" means "created first" whatever the enable order.
    auto at = std::lower_bound(list.begin(), list.end(), item, [](const T* a, const T* b) {
        return static_cast<const Object*>(a)->InstanceId() < static_cast<const Object*>(b)->InstanceId();
    });
    // Adding an item that is already listed leaves the list as it was.
    if (at != list.end() && *at == item) return;
    list.insert(at, item);
}

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    // Searches by pointer and ignores an item that is not listed; erasing keeps the order Insert
    // depends on.
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}
}  // namespace

void RenderRegistry::Add(Camera* c) {
    Insert(cameras_, c);
}
void RenderRegistry::Remove(Camera* c) {
    Erase(cameras_, c);
}
void RenderRegistry::Add(MeshRenderer* m) {
    Insert(meshes_, m);
}
void RenderRegistry::Remove(MeshRenderer* m) {
    Erase(meshes_, m);
}
void RenderRegistry::Add(WorldText* t) {
    Insert(texts_, t);
}
void RenderRegistry::Remove(WorldText* t) {
    Erase(texts_, t);
}
void RenderRegistry::Add(ParticleEffect* p) {
    Insert(particles_, p);
}
void RenderRegistry::Remove(ParticleEffect* p) {
    Erase(particles_, p);
}

void RenderRegistry::AddDebugLine(const Vec3& from, const Vec3& to, const Color& color, float seconds) {
    // With 0 seconds, or a negative value, the line expires at the current time.
    lines_.push_back({from, to, color, world_.GetTime().unscaledTime + std::max(0.0f, seconds)});
}

void RenderRegistry::OnPhase(FramePhase phase) {
    // At the start of a frame the lines of the frames before have been drawn: drop the ones
    // whose time is over.
    if (phase != FramePhase::Input || lines_.empty()) return;
    double now = world_.GetTime().unscaledTime;
    // The strict comparison keeps a line whose expiry equals the clock: one set to 2.0 survives a
    // check at 2.0 and goes at 2.016.
    std::erase_if(lines_, [now](const DebugLine& l) { return l.expires < now; });
}

void DebugDraw::Line(const Vec3& from, const Vec3& to, const Color& color, float seconds) {
    RenderRegistry::Current().AddDebugLine(from, to, color, seconds);
}

}  // namespace engine::render
