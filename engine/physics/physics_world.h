// PhysicsWorld: the world service behind the physics API. It keeps the registered colliders
// (with their world boxes in the broad phase), bodies and joints, answers the queries and
// runs the frame's physics pass.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/broad_phase.h"
#include "engine/physics/physics.h"

namespace engine::physics {
class HingeJoint;
}

namespace engine::physics::detail {

// One pass per frame, in FramePhase::Physics (before Start and Update):
//   1. bodies move (gravity, forces) with the frame's scaled time; joints hold their bodies;
//   2. contacts are found: a trigger against any other collider, two solid colliders when
//      at least one has a rigid body (never two colliders of one object or of one body);
//   3. events go out in the order of the contacts (pairs sorted by creation of their
//      colliders): enter on the first pass a pair overlaps, stay on every later pass,
//      exit on the first pass it no longer does. Each side's object hears it on every one
//      of its components (disabled ones too), about the other collider.
// A collider that stops taking part (disabled, deactivated, destroyed, made a trigger or not)
// loses its pairs at once with no exit; when it comes back every overlap is new, so a
// re-enabled trigger hears enter for every collider already inside it. An event whose
// collider left in this way during the same pass is not sent. Stays go only to components
// that hear them (Component::HearsContactStay).
class PhysicsWorld final : public WorldService {
public:
    explicit PhysicsWorld(World& world) : world_(world) {}
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The service of the current world (made on first use).
    static PhysicsWorld& Current();

    void OnPhase(FramePhase phase) override;

    // The frame's pass with the given time step: Simulate, then UpdateContacts.
    void Step(float dt);
    void Simulate(float dt);
    void UpdateContacts();

    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    // The collider's transform or shape changed outside the usual moves.
    void ColliderMoved(Collider* c);
    void AddBody(Rigidbody* b);
    void RemoveBody(Rigidbody* b);
    void AddJoint(HingeJoint* j);
    void RemoveJoint(HingeJoint* j);

    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int mask, QueryTriggerInteraction q);
    int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int mask,
                        QueryTriggerInteraction q);
    void RaycastAll(const Ray& ray, std::vector<RaycastHit>& out, float maxDistance, int mask,
                    QueryTriggerInteraction q);
    int BoxCastNonAlloc(const Vec3& center, const Vec3& halfExtents, const Vec3& direction,
                        std::span<RaycastHit> results, const Quat& orientation, float maxDistance, int mask,
                        QueryTriggerInteraction q);
    int OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& orientation,
                   std::vector<Ref<Collider>>& results, int mask, QueryTriggerInteraction q);

    // Pairs in contact now (triggers and collisions).
    std::size_t ContactCount() const { return pairs_.size() - removedPairs_; }

    Vec3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = false;

private:
    struct Proxy {
        Collider* collider = nullptr;  // null for a free slot
        Obb box;
        Bounds bounds;
        Ref<Rigidbody> body;   // the attached body
        std::uint64_t id = 0;  // the collider's instance id
        std::uint64_t version = 0;
        std::uint32_t bodyGeneration = 0;
        std::uint32_t moves = 1;      // counts changes of its world box (and its arrival)
        std::uint32_t movesSeen = 0;  // `moves` at the last contact pass
        bool trigger = false;
        bool aligned = false;  // its axes are the world axes
    };
    struct Candidate {
        float distance;
        std::uint64_t id;
        int proxy;
        Vec3 point;
        Vec3 normal;
    };
    enum class Phase : std::uint8_t { Enter, Stay, Exit };
    struct Pair {
        std::uint64_t a = 0, b = 0;  // instance ids, a < b
        Ref<Collider> ca, cb;
        std::uint32_t ra = 0, rb = 0;  // registrations when the pair was found
        int pa = -1, pb = -1;          // their slots
        bool trigger = false;
        bool removed = false;  // a collider left while the pass's events went out
    };
    struct Found {
        std::uint64_t a, b;
        int pa, pb;
        bool trigger;
    };
    // Enter and exit hold their colliders; a stay names its pair in pairs_ instead, so the
    // frequent stays cost nothing until someone hears them.
    struct Event {
        Phase phase;
        bool trigger;
        Ref<Collider> a, b;
        std::uint32_t ra, rb;
        std::size_t pair = 0;
    };

    void Sync();
    void Refresh(Proxy& p);
    bool Accepts(const Proxy& p, int mask, bool hitTriggers) const;
    bool HitTriggers(QueryTriggerInteraction q) const;
    // Candidates of a box of half size `ext` moved from `origin` along `dir` up to maxDistance.
    template <class Test>
    void Gather(const Vec3& origin, const Vec3& ext, const Vec3& dir, float maxDistance, int mask,
                bool hitTriggers, Test&& test);
    // Fills candidates_ with the hits of a ray; false when there is none.
    bool GatherRay(const Ray& ray, float maxDistance, int mask, QueryTriggerInteraction q);
    // Writes the nearest candidates into `results`; returns how many.
    int Deliver(std::span<RaycastHit> results, bool pointOnCollider);
    // Takes the joint's connected anchor from where its anchor is now.
    void Record(HingeJoint& j);
    void Place(HingeJoint& j);
    // Fills found_ with this pass's overlapping pairs, testing again only pairs with a collider
    // whose box changed.
    void FindPairs();
    // Whether the pair of slots i and j overlaps, tested from the side that starts pairs.
    bool Touching(std::size_t i, std::size_t j) const;
    void Dispatch();
    void Send(Phase phase, bool trigger, Collider& self, Collider& other);
    static bool HearsStay(const GameObject& go, bool trigger);
    static bool StillThere(const Collider* c, std::uint32_t registration);

    World& world_;
    BroadPhase broad_;
    std::vector<Proxy> proxies_;
    std::vector<Rigidbody*> bodies_;
    std::vector<HingeJoint*> joints_;
    std::uint64_t seenChange_ = ~0ull;
    std::uint32_t bodyGeneration_ = 1;  // counts changes of the set of bodies
    std::uint32_t seenBodyGeneration_ = 0;
    std::uint32_t contactBodyGeneration_ = 0;  // bodyGeneration_ at the last contact pass
    int jointPass_ = 0;

    std::vector<Candidate> candidates_;
    std::vector<Pair> pairs_;  // sorted by (a, b)
    std::vector<Pair> nextPairs_;
    std::vector<Found> found_;
    std::vector<Event> events_;
    std::vector<Ref<Component>> receivers_;
    std::vector<std::uint8_t> moved_;
    std::size_t removedPairs_ = 0;
    bool dispatching_ = false;
};

}  // namespace engine::physics::detail
