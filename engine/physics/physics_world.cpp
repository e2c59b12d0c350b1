/*
 * Keeps one proxy per registered collider, holding its world box under the slot number the broad
 * phase gave it, and runs queries, bodies and contacts from these. In the Physics phase Step moves
 * the bodies, places the joints and then works out contacts. Queries can come at other times too,
 * so both paths call Sync first to refresh boxes whose transforms changed. Queries share the
 * candidates_ list, so one must finish before the next begins. Contacts run from UpdateContacts
 * through FindPairs to Dispatch and Send, which calls the components' handlers.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/assert.h"
#include "engine/core/game_object.h"
#include "engine/physics/hinge_joint.h"

namespace engine::physics::detail {

namespace {
// The service of the world that asked last: game code queries many times a frame.
World* g_cachedWorld = nullptr;
// Belongs to g_cachedWorld and is written together with it. The destructor clears both, or a later
// world at the same address would be given a dead service.
PhysicsWorld* g_cachedPhysics = nullptr;
}  // namespace

PhysicsWorld::~PhysicsWorld() {
    if (g_cachedPhysics == this) {
        g_cachedWorld = nullptr;
        g_cachedPhysics = nullptr;
    }
    // Objects normally go first; anything still registered forgets this world.
    for (Proxy& p : proxies_)
        if (p.collider) {
            // With world_ null, a later removal of this collider returns early instead of reaching
            // for a slot that no longer exists.
            p.collider->world_ = nullptr;
            p.collider->proxy_ = -1;
        }
    for (Rigidbody* b : bodies_) b->world_ = nullptr;
    // A joint's destructor calls RemoveJoint through world_, so a pointer left set here would lead
    // into a destroyed object.
    for (HingeJoint* j : joints_) j->world_ = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
    World& world = World::Current();
    if (&world != g_cachedWorld) {
        g_cachedPhysics = &world.Service<PhysicsWorld>();
        g_cachedWorld = &world;
    }
    return *g_cachedPhysics;
}

void PhysicsWorld::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Physics) Step(world_.GetTime().deltaTime);
}

void PhysicsWorld::Step(float dt) {
    // Bodies move first so that contacts are found at this frame's positions, not the last
    // frame's.
    Simulate(dt);
    UpdateContacts();
}

// ---------------------------------------------------------------------------------------
// Registration

void PhysicsWorld::AddCollider(Collider* c) {
    if (c->world_) return;
    Obb box = c->WorldBox();
    Bounds b = BoundsOf(box);
    // The broad phase's id doubles as the index into proxies_, so the array grows until that index
    // exists. Ids can be handed out again, hence the full reset of the slot below.
    int id = broad_.Add(b.min(), b.max());
    if (static_cast<std::size_t>(id) >= proxies_.size()) proxies_.resize(static_cast<std::size_t>(id) + 1);
    Proxy& p = proxies_[static_cast<std::size_t>(id)];
    p = Proxy{};
    p.collider = c;
    p.id = c->InstanceId();
    p.box = box;
    p.bounds = b;
    p.aligned = WorldAligned(box);
    p.version = c->transform().ChangeVersion();
    p.body = c->attachedRigidbody();
    p.bodyGeneration = bodyGeneration_;
    p.trigger = c->isTrigger();
    c->world_ = this;
    c->proxy_ = id;
    // Counts the times this collider was registered. If a handler disables and enables it, the
    // count goes from 1 to 2, and events queued under 1 no longer pass StillThere.
    ++c->registration_;
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    if (c->world_ != this || c->proxy_ < 0) return;
    broad_.Remove(c->proxy_);
    // The slot is emptied, not erased: erasing would shift the later proxies away from their
    // broad-phase ids.
    proxies_[static_cast<std::size_t>(c->proxy_)] = Proxy{};
    c->proxy_ = -1;
    c->world_ = nullptr;
    std::uint64_t id = c->InstanceId();
    if (dispatching_) {
        // The stays still to go out name their pairs by place: mark, and drop after the pass.
        for (Pair& p : pairs_)
            if ((p.a == id || p.b == id) && !p.removed) {
                p.removed = true;
                ++removedPairs_;
            }
        return;
    }
    // The pairs vanish without an Exit event, because UpdateContacts raises exits only for pairs
    // it still finds here.
    std::erase_if(pairs_, [id](const Pair& p) { return p.a == id || p.b == id; });
}

void PhysicsWorld::ColliderMoved(Collider* c) {
    // Refreshes at once instead of waiting for Sync, which looks at transforms and bodies and
    // would not notice a change of the collider's own shape.
    if (c->world_ == this && c->proxy_ >= 0) Refresh(proxies_[static_cast<std::size_t>(c->proxy_)]);
}

void PhysicsWorld::AddBody(Rigidbody* b) {
    if (b->world_) return;
    bodies_.push_back(b);
    b->world_ = this;
    // A new body may become the owner of colliders registered earlier. The new generation makes
    // Sync look up their bodies again and makes FindPairs test every collider.
    ++bodyGeneration_;
}

void PhysicsWorld::RemoveBody(Rigidbody* b) {
    if (b->world_ != this) return;
    std::erase(bodies_, b);
    b->world_ = nullptr;
    ++bodyGeneration_;
}

void PhysicsWorld::AddJoint(HingeJoint* j) {
    if (j->world_) return;
    joints_.push_back(j);
    j->world_ = this;
    // A joint that is enabled again goes through first-time setup in the next Simulate, so an
    // automatic connected anchor is taken from its present place.
    j->configured_ = false;
}

void PhysicsWorld::RemoveJoint(HingeJoint* j) {
    if (j->world_ != this) return;
    std::erase(joints_, j);
    j->world_ = nullptr;
}

// ---------------------------------------------------------------------------------------
// World boxes

void PhysicsWorld::Sync() {
    std::uint64_t change = Transform::AnyChangeCount();
    // The common case of many queries between changes ends here, without a walk over the proxies.
    if (change == seenChange_ && seenBodyGeneration_ == bodyGeneration_) return;
    for (Proxy& p : proxies_) {
        if (!p.collider) continue;
        // Refresh looks up the body as well, so the branch for a changed body set is needed only
        // for colliders that stayed put.
        if (p.collider->transform().ChangeVersion() != p.version) {
            Refresh(p);
        } else if (p.bodyGeneration != bodyGeneration_) {
            p.body = p.collider->attachedRigidbody();
            p.bodyGeneration = bodyGeneration_;
        }
    }
    // Stores the count read before the loop, so a transform changed while the loop ran is picked
    // up by the next Sync.
    seenChange_ = change;
    seenBodyGeneration_ = bodyGeneration_;
}

void PhysicsWorld::Refresh(Proxy& p) {
    // FindPairs compares this counter with the value it saw last. The transform version would not
    // do: a query between two passes may already have brought it up to date.
    ++p.moves;
    p.box = p.collider->WorldBox();
    p.bounds = BoundsOf(p.box);
    p.aligned = WorldAligned(p.box);
    // The slot is worked out from the address, so `p` must be an element of proxies_ and never a
    // copy.
    broad_.Update(static_cast<int>(&p - proxies_.data()), p.bounds.min(), p.bounds.max());
    p.version = p.collider->transform().ChangeVersion();
    p.body = p.collider->attachedRigidbody();
    p.bodyGeneration = bodyGeneration_;
}

// ---------------------------------------------------------------------------------------
// Queries

bool PhysicsWorld::HitTriggers(QueryTriggerInteraction q) const {
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
}

bool PhysicsWorld::Accepts(const Proxy& p, int mask, bool hitTriggers) const {
    if (!p.collider || (p.trigger && !hitTriggers)) return false;
    // The layer is read from the object on each query, so changing it needs no refresh of the
    // proxy.
    return MaskHasLayer(mask, p.collider->gameObject().layer());
}

// Collects into candidates_, in no set order, the accepted colliders for which `test` reports a
// hit. `ext` is half the size of the world box around the moving shape, zero for a ray, and `dir`
// must be a unit vector because path positions are used as distances.
template <class Test>
void PhysicsWorld::Gather(const Vec3& origin, const Vec3& ext, const Vec3& dir, float maxDistance, int mask,
                          bool hitTriggers, Test&& test) {
    // Cleared ahead of the early returns: BoxCastNonAlloc delivers whatever the list holds, which
    // must not be an earlier query's hits.
    candidates_.clear();
    Sync();
    Vec3 lo, hi;
    if (!broad_.AllBounds(lo, hi)) return;
    // Growing the bounds by the shape's half size lets the path be clipped as that of a single
    // point, its centre.
    lo -= ext;
    hi += ext;
    // Only the stretch of the path that passes the box around every collider can hit, which
    // also makes an unlimited path finite.
    float t0 = 0.0f, t1 = maxDistance;
    for (int i = 0; i < 3; ++i) {
        // The path does not move along this axis, so it is between the two sides for its whole
        // length or not at all; dividing would give infinities or NaN.
        if (std::fabs(dir[i]) <= 1e-12f) {
            if (origin[i] < lo[i] || origin[i] > hi[i]) return;
            continue;
        }
        float a = (lo[i] - origin[i]) / dir[i];
        float b = (hi[i] - origin[i]) / dir[i];
        // A negative direction meets the high side first.
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return;
    }
    // A unit direction has at least one axis that passes the division above, so t1 is finite even
    // for an unlimited cast. From x = -10 along +x with all colliders between 0 and 5, a ray gets
    // t0 = 10 and t1 = 15 and searches only x 0 to 5.
    Vec3 p0 = origin + dir * t0, p1 = origin + dir * t1;
    // This is the box around the whole stretch, so a slanted path also brings up colliders well
    // off its line; `test` decides on each.
    broad_.Query(glm::min(p0, p1) - ext, glm::max(p0, p1) + ext, [&](int id) {
        const Proxy& p = proxies_[static_cast<std::size_t>(id)];
        if (!Accepts(p, mask, hitTriggers)) return;
        Contact c;
        Vec3 point;
        if (test(p, c, point)) candidates_.push_back(Candidate{c.distance, p.id, id, point, c.normal});
    });
}

// Orders candidates_ and copies the nearest into `results`, as many as fit. The proxies must not
// have changed since Gather, since candidates name them by slot.
int PhysicsWorld::Deliver(std::span<RaycastHit> results, bool pointOnCollider) {
    auto nearer = [](const Candidate& x, const Candidate& y) {
        // The instance id settles equal distances, so the order does not depend on how the broad
        // phase visits its entries.
        return x.distance < y.distance || (x.distance == y.distance && x.id < y.id);
    };
    std::size_t n = std::min(candidates_.size(), results.size());
    // A cast meets a handful of colliders: sorting them all beats a partial sort.
    if (candidates_.size() > 4 * n + 32) {
        // Brings the n nearest to the front in any order, and then only those are sorted. With
        // room for 4 hits the limit is 4 * 4 + 32 = 48, so this path starts at 49 candidates.
        std::nth_element(candidates_.begin(), candidates_.begin() + static_cast<std::ptrdiff_t>(n),
                         candidates_.end(), nearer);
        std::sort(candidates_.begin(), candidates_.begin() + static_cast<std::ptrdiff_t>(n), nearer);
    } else {
        std::sort(candidates_.begin(), candidates_.end(), nearer);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Candidate& c = candidates_[i];
        RaycastHit& h = results[i];
        const Proxy& p = proxies_[static_cast<std::size_t>(c.proxy)];
        // A reused buffer may already refer to the same collider, and then the handle is left
        // alone.
        if (h.collider.Get() != p.collider) h.collider = p.collider;
        // A box cast's candidate holds the box's centre at contact: the hit point is the
        // collider's point nearest to it (the centre itself for a start inside).
        h.point = pointOnCollider && c.distance > 0.0f ? ClosestPoint(p.box, c.point) : c.point;
        h.normal = c.normal;
        h.distance = c.distance;
    }
    return static_cast<int>(n);
}

namespace {
// False for a negative length and for NaN.
bool ValidLength(float maxDistance) {
    return maxDistance >= 0.0f;
}
}  // namespace

bool PhysicsWorld::GatherRay(const Ray& ray, float maxDistance, int mask, QueryTriggerInteraction q) {
    candidates_.clear();
    // Made unit length so that contact distances and maxDistance are world lengths whatever the
    // length of ray.direction.
    Vec3 dir = math::Normalized(ray.direction);
    if (dir == Vec3(0.0f) || !ValidLength(maxDistance)) return false;
    Gather(ray.origin, Vec3(0.0f), dir, maxDistance, mask, HitTriggers(q),
           [&](const Proxy& p, Contact& c, Vec3& point) {
               if (!RayBox(ray.origin, dir, p.box, maxDistance, c)) return false;
               point = ray.origin + dir * c.distance;
               return true;
           });
    return !candidates_.empty();
}

int PhysicsWorld::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int mask,
                                  QueryTriggerInteraction q) {
    if (results.empty() || !GatherRay(ray, maxDistance, mask, q)) return 0;
    return Deliver(results, false);
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int mask,
                           QueryTriggerInteraction q) {
    if (GatherRay(ray, maxDistance, mask, q)) return Deliver(std::span<RaycastHit>(&hit, 1), false) == 1;
    // On a miss the caller's record is reset, so it cannot show the collider of an earlier hit.
    hit = RaycastHit{};
    return false;
}

void PhysicsWorld::RaycastAll(const Ray& ray, std::vector<RaycastHit>& out, float maxDistance, int mask,
                              QueryTriggerInteraction q) {
    out.clear();
    if (!GatherRay(ray, maxDistance, mask, q)) return;
    // One entry per candidate, so Deliver leaves none out.
    out.resize(candidates_.size());
    Deliver(out, false);
}

int PhysicsWorld::BoxCastNonAlloc(const Vec3& center, const Vec3& halfExtents, const Vec3& direction,
                                  std::span<RaycastHit> results, const Quat& orientation, float maxDistance,
                                  int mask, QueryTriggerInteraction q) {
    Vec3 dir = math::Normalized(direction);
    if (results.empty() || dir == Vec3(0.0f) || !ValidLength(maxDistance)) return 0;
    Obb moving = MakeObb(center, halfExtents, orientation);
    // For an aligned box these bounds are the box itself: half extents (1, 2, 3) turned 90 degrees
    // about y give (3, 2, 1). That is why SweepBounds can take them in place of the oriented box.
    Bounds reach = BoundsOf(moving);
    bool aligned = WorldAligned(moving);
    Gather(center, reach.extents, dir, maxDistance, mask, HitTriggers(q),
           [&](const Proxy& p, Contact& c, Vec3& point) {
               bool hit = aligned && p.aligned ? SweepBounds(reach, dir, p.bounds, maxDistance, c)
                                               : SweepBox(moving, dir, p.box, maxDistance, c);
               if (!hit) return false;
               // The box's centre at contact, not a surface point; Deliver turns it into the
               // collider's nearest point.
               point = center + dir * c.distance;
               return true;
           });
    return Deliver(results, true);
}

int PhysicsWorld::OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& orientation,
                             std::vector<Ref<Collider>>& results, int mask, QueryTriggerInteraction q) {
    results.clear();
    Obb box = MakeObb(center, halfExtents, orientation);
    Bounds b = BoundsOf(box);
    bool aligned = WorldAligned(box);
    candidates_.clear();
    Sync();
    bool hitTriggers = HitTriggers(q);
    broad_.Query(b.min(), b.max(), [&](int id) {
        const Proxy& p = proxies_[static_cast<std::size_t>(id)];
        if (Accepts(p, mask, hitTriggers) &&
            (aligned && p.aligned ? BoundsOverlap(b, p.bounds) : BoxesOverlap(box, p.box)))
            candidates_.push_back(Candidate{0.0f, p.id, id, Vec3(0.0f), Vec3(0.0f)});
    });
    // Overlaps have no distance, so the id alone orders them and the other candidate fields stay
    // zero.
    std::sort(candidates_.begin(), candidates_.end(),
              [](const Candidate& x, const Candidate& y) { return x.id < y.id; });
    for (const Candidate& c : candidates_)
        results.emplace_back(proxies_[static_cast<std::size_t>(c.proxy)].collider);
    return static_cast<int>(results.size());
}

// ---------------------------------------------------------------------------------------
// Bodies and joints

void PhysicsWorld::Simulate(float dt) {
    // A new joint takes its connected anchor from where the scene put its body (its fields
    // may be set after it was enabled), before anything moves.
    for (HingeJoint* j : joints_) {
        if (j->configured_) continue;
        // Set even when the anchor is not automatic, so turning that option on later does not
        // count as a first pass.
        j->configured_ = true;
        if (j->autoConfigureConnectedAnchor) Record(*j);
    }
    // With no time passed, forces stay stored for the next step that has some.
    if (dt > 0.0f) {
        for (Rigidbody* b : bodies_) {
            if (b->isKinematic_) {
                // Forces given to a kinematic body are dropped; kept, they would all act at once
                // when it is let go.
                b->force_ = Vec3(0.0f);
                continue;
            }
            Vec3 acceleration = b->force_ / b->mass_;
            if (b->useGravity_) acceleration += gravity;
            b->force_ = Vec3(0.0f);
            // Velocity is updated before position, so the new speed already counts in this step.
            // From rest under 9.81 with dt 0.02, the speed becomes 0.1962 and the body falls
            // 0.003924.
            b->velocity_ += acceleration * dt;
            // A resting body's transform is not written, so it gives Sync nothing to refresh.
            if (b->velocity_ != Vec3(0.0f)) {
                Transform& t = b->transform();
                t.SetPosition(t.position() + b->velocity_ * dt);
            }
        }
    }
    // A new pass number marks all joints as not yet placed. They come after all bodies have moved,
    // so they undo the fall of what they hold.
    ++jointPass_;
    for (std::size_t i = 0; i < joints_.size(); ++i) Place(*joints_[i]);
}

void PhysicsWorld::Record(HingeJoint& j) {
    Vec3 at = j.transform().TransformPoint(j.anchor);
    Rigidbody* other = j.connectedBody.Get();
    // With an unturned, unscaled body at (0, 5, 0) and the anchor at (0, 4, 0) in the world, this
    // stores (0, -1, 0).
    j.connectedAnchor = other ? other->transform().InverseTransformPoint(at) : at;
    j.connected_ = other != nullptr;
    j.heldAt_ = at;
}

void PhysicsWorld::Place(HingeJoint& j) {
    if (j.visit_ == jointPass_) return;
    // Marked before the recursion below: two joints that hold each other would otherwise call
    // Place without end.
    j.visit_ = jointPass_;
    // A joint on its way out holds nothing any more.
    if (j.IsDestroyRequested() || j.gameObject().IsDestroyRequested()) return;
    Rigidbody* other = j.connectedBody.Get();
    // What holds this body is placed first, so a chain of links follows in one pass.
    if (other)
        if (auto* holder = other->GetComponent<HingeJoint>(); holder && holder->world_ == this)
            Place(*holder);
    // connected_ separates a joint that lost its body from one that never had any, whose
    // connectedAnchor is a world point already.
    if (!other && j.connected_) {
        // The connected body is gone: hold the anchor where it was last.
        j.connectedAnchor = j.heldAt_;
        // The anchor is now a world point, so the switch must not be made again on later passes.
        j.connected_ = false;
    }
    Rigidbody* body = j.GetComponent<Rigidbody>();
    if (!body || body->isKinematic_) {
        // Nothing is moved here; the hold follows the object, ready for the body to become
        // dynamic.
        if (j.autoConfigureConnectedAnchor) Record(j);
        return;
    }
    Transform& t = j.transform();
    Vec3 at = t.TransformPoint(j.anchor);
    Vec3 target = other ? other->transform().TransformPoint(j.connectedAnchor) : j.connectedAnchor;
    j.connected_ = other != nullptr;
    // Renewed on each pass, because once the connected body is gone its frame can no longer be
    // asked for this point.
    j.heldAt_ = target;
    // Without rotation, moving the object moves its anchor by the same amount: an anchor at height
    // 3.9 with its target at 4 lifts the object by 0.1.
    if (target != at) t.SetPosition(t.position() + (target - at));
    // Replaces the speed gained from gravity in this step. Otherwise it would grow while the body
    // hangs and be let loose when the joint goes.
    body->velocity_ = other ? other->velocity_ : Vec3(0.0f);
}

// ---------------------------------------------------------------------------------------
// Contacts

bool PhysicsWorld::Touching(std::size_t i, std::size_t j) const {
    const Proxy* p = &proxies_[i];
    const Proxy* q = &proxies_[j];
    // The pair is tested as the full pass would: from the collider that starts it, the lower
    // slot when both do.
    bool startsP = p->trigger || p->body.Get(), startsQ = q->trigger || q->body.Get();
    // Both call orders thus run the same test. For slots 3 and 7 with only 7 a trigger, p ends up
    // as 7 either way; when both start pairs, it is 3.
    if (startsQ && (!startsP || j < i)) std::swap(p, q);
    return p->aligned && q->aligned ? BoundsOverlap(p->bounds, q->bounds) : BoxesOverlap(p->box, q->box);
}

// Fills found_ with all pairs that overlap now, sorted by the two ids. Only colliders that moved
// are searched for; pairs between unmoved ones are carried over from pairs_.
void PhysicsWorld::FindPairs() {
    found_.clear();
    // A change of the set of bodies changes which colliders start pairs: test everything.
    const bool all = contactBodyGeneration_ != bodyGeneration_;
    contactBodyGeneration_ = bodyGeneration_;
    moved_.assign(proxies_.size(), 0);
    for (std::size_t i = 0; i < proxies_.size(); ++i) {
        Proxy& p = proxies_[i];
        if (!p.collider) continue;
        moved_[i] = all || p.moves != p.movesSeen;
        p.movesSeen = p.moves;
    }
    // Pairs of two colliders whose boxes stayed put still overlap.
    for (const Pair& pair : pairs_)
        if (!moved_[static_cast<std::size_t>(pair.pa)] && !moved_[static_cast<std::size_t>(pair.pb)])
            found_.push_back(Found{pair.a, pair.b, pair.pa, pair.pb, pair.trigger});
    // Every overlap of a collider that moved.
    const auto kept = static_cast<std::ptrdiff_t>(found_.size());
    for (std::size_t i = 0; i < proxies_.size(); ++i) {
        if (!moved_[i]) continue;
        const Proxy& p = proxies_[i];
        Rigidbody* pb = p.body.Get();
        const bool pStarts = p.trigger || pb;
        broad_.Query(p.bounds.min(), p.bounds.max(), [&](int jd) {
            auto j = static_cast<std::size_t>(jd);
            if (j == i) return;
            // A pair of two colliders that moved is taken from the lower slot only.
            if (moved_[j] && j < i) return;
            const Proxy& q = proxies_[j];
            Rigidbody* qb = q.body.Get();
            // Pairs start from triggers and from solid colliders of bodies.
            if (!pStarts && !q.trigger && !qb) return;
            if (&q.collider->gameObject() == &p.collider->gameObject()) return;
            // Colliders of one body do not touch each other. The null test matters: two colliders
            // without bodies must not count as sharing one.
            if (pb && pb == qb) return;
            if (!Touching(i, j)) return;
            bool trigger = p.trigger || q.trigger;
            int pi = static_cast<int>(i);
            // The lower id goes first and the slots swap along with it, so a pair has one form
            // whichever side found it. Id 12 in slot 5 and id 9 in slot 2 give {9, 12, 2, 5}.
            found_.push_back(p.id < q.id ? Found{p.id, q.id, pi, jd, trigger}
                                         : Found{q.id, p.id, jd, pi, trigger});
        });
    }
    // The kept pairs come in order already.
    auto order = [](const Found& x, const Found& y) { return x.a < y.a || (x.a == y.a && x.b < y.b); };
    std::sort(found_.begin() + kept, found_.end(), order);
    // Sorting only the new part and merging is enough, and UpdateContacts relies on the whole list
    // being in order.
    std::inplace_merge(found_.begin(), found_.begin() + kept, found_.end(), order);
}

void PhysicsWorld::UpdateContacts() {
    ENGINE_ASSERT(!dispatching_, "UpdateContacts called from a contact event");
    // Simulate has just moved transforms; FindPairs reads only the proxies, so they must be
    // brought up to date first.
    Sync();
    FindPairs();

    // Merge the pairs of the last pass with this pass's overlaps (both sorted).
    nextPairs_.clear();
    events_.clear();
    auto before = [](std::uint64_t a1, std::uint64_t b1, std::uint64_t a2, std::uint64_t b2) {
        return a1 < a2 || (a1 == a2 && b1 < b2);
    };
    // Walks both lists side by side. Old pairs (1,2), (1,4) against found (1,4), (2,3) give Exit
    // for (1,2), Stay for (1,4) and Enter for (2,3).
    std::size_t oi = 0, fi = 0;
    while (oi < pairs_.size() || fi < found_.size()) {
        if (fi == found_.size() ||
            (oi < pairs_.size() && before(pairs_[oi].a, pairs_[oi].b, found_[fi].a, found_[fi].b))) {
            Pair& old = pairs_[oi++];
            events_.push_back(
                Event{Phase::Exit, old.trigger, std::move(old.ca), std::move(old.cb), old.ra, old.rb});
        } else if (oi == pairs_.size() || before(found_[fi].a, found_[fi].b, pairs_[oi].a, pairs_[oi].b)) {
            const Found& f = found_[fi++];
            Collider* ca = proxies_[static_cast<std::size_t>(f.pa)].collider;
            Collider* cb = proxies_[static_cast<std::size_t>(f.pb)].collider;
            Pair np{f.a,  f.b,  Ref<Collider>(ca), Ref<Collider>(cb), ca->registration_, cb->registration_,
                    f.pa, f.pb, f.trigger};
            // The event copies the handles before the pair is moved into the new list.
            events_.push_back(Event{Phase::Enter, f.trigger, np.ca, np.cb, np.ra, np.rb});
            nextPairs_.push_back(std::move(np));
        } else {
            Pair& old = pairs_[oi++];
            ++fi;
            // A Stay carries only the place its pair is about to take, so the size must be read
            // before the push below.
            events_.push_back(Event{Phase::Stay, old.trigger, {}, {}, 0, 0, nextPairs_.size()});
            nextPairs_.push_back(std::move(old));
        }
    }
    // Must come before Dispatch, which looks up Stay pairs by their place in pairs_.
    pairs_.swap(nextPairs_);
    nextPairs_.clear();
    Dispatch();
}

bool PhysicsWorld::StillThere(const Collider* c, std::uint32_t registration) {
    // A matching pointer is not enough: the registration number also rejects a collider that left
    // and came back since the event was queued.
    return c && c->world_ && c->proxy_ >= 0 && c->registration_ == registration;
}

bool PhysicsWorld::HearsStay(const GameObject& go, bool trigger) {
    // Lets Dispatch pass over objects without a listener before Send builds its list of receivers.
    for (const auto& c : go.Components())
        if (c->HasAwoken() && c->HearsContactStay(trigger)) return true;
    return false;
}

void PhysicsWorld::Dispatch() {
    // While this is set, RemoveCollider only marks pairs, so the places held by Stay events remain
    // right.
    dispatching_ = true;
    for (const Event& e : events_) {
        if (e.phase == Phase::Stay) {
            const Pair& p = pairs_[e.pair];
            if (p.removed) continue;
            Collider* a = p.ca.Get();
            Collider* b = p.cb.Get();
            if (!StillThere(a, p.ra) || !StillThere(b, p.rb)) continue;
            if (HearsStay(a->gameObject(), p.trigger)) {
                // The pair's handles stay in pairs_ until the pass ends, whatever the handlers do.
                Send(Phase::Stay, p.trigger, *a, *b);
                // The handlers just called may have destroyed either collider, so the pointers are
                // fetched and checked again before the second side hears of it.
                a = p.ca.Get();
                b = p.cb.Get();
                if (p.removed || !StillThere(a, p.ra) || !StillThere(b, p.rb)) continue;
            }
            if (HearsStay(b->gameObject(), p.trigger)) Send(Phase::Stay, p.trigger, *b, *a);
            continue;
        }
        // A handler may have disabled or destroyed either collider meanwhile.
        if (!StillThere(e.a.Get(), e.ra) || !StillThere(e.b.Get(), e.rb)) continue;
        Send(e.phase, e.trigger, *e.a, *e.b);
        // The first side's handlers may have removed a collider; then the second side is not told.
        if (!StillThere(e.a.Get(), e.ra) || !StillThere(e.b.Get(), e.rb)) continue;
        Send(e.phase, e.trigger, *e.b, *e.a);
    }
    events_.clear();
    dispatching_ = false;
    if (removedPairs_ > 0) {
        // Now that no event refers to a place in pairs_, the marked pairs can go.
        std::erase_if(pairs_, [](const Pair& p) { return p.removed; });
        removedPairs_ = 0;
    }
}

void PhysicsWorld::Send(Phase phase, bool trigger, Collider& self, Collider& other) {
    receivers_.clear();
    const bool stay = phase == Phase::Stay;
    // The receivers are listed as handles before any is called, because a handler may add or
    // destroy components and upset a loop over the object's own list.
    for (const auto& c : self.gameObject().Components())
        if (c->HasAwoken() && (!stay || c->HearsContactStay(trigger))) receivers_.emplace_back(c.get());
    Ref<Collider> otherRef(&other);
    Collision collision;
    if (!trigger) {
        collision.collider = otherRef;
        collision.rigidbody = other.attachedRigidbody();
    }
    // Enter, stay, exit, in the order of Phase.
    static constexpr void (Component::*kTrigger[])(Collider&) = {
        &Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit};
    static constexpr void (Component::*kCollision[])(const Collision&) = {
        &Component::OnCollisionEnter, &Component::OnCollisionStay, &Component::OnCollisionExit};
    // The phase's number picks the handler, so the enum and both tables must keep the same order.
    auto index = static_cast<std::size_t>(phase);
    for (const Ref<Component>& r : receivers_) {
        Component* c = r.Get();
        if (!c) continue;
        // `other` is a plain reference and would dangle once a handler destroys that collider, so
        // the remaining receivers are not called.
        if (!otherRef) break;
        if (trigger) {
            (c->*kTrigger[index])(other);
        } else {
            (c->*kCollision[index])(collision);
        }
    }
}

}  // namespace engine::physics::detail
