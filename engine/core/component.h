// Component: a piece of behaviour or data attached to a GameObject.
//
// Lifecycle, per component (all on the main thread):
//   Awake      once, when created on an object that is active in the hierarchy (or when the
//              object first becomes active); inside a creation batch (scene build, template
//              instantiation) after the whole batch is made, in creation order.
//   OnEnable   after Awake and each time it becomes enabled and active.
//   Start      once, before its first Update, after every creation call of the same frame.
//   FixedUpdate / Update / LateUpdate   each frame while active and enabled.
//   OnDisable  when disabled, deactivated, or before destruction.
//   OnDestroy  at the end of the frame in which Destroy was called (or at a scene unload).
//   OnApplicationQuit  to every live component when the application quits.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

namespace physics {
class Collider;
struct Collision;
}  // namespace physics

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    const std::string& tag() const;
    bool CompareTag(const std::string& t) const { return tag() == t; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

    // Physics notifications, sent to every component of the collider's object. The default
    // stay handlers note that the component does not hear stays, so the contact pass leaves
    // it out from then on (an override never calls them).
    virtual void OnTriggerEnter(physics::Collider&) {}
    virtual void OnTriggerStay(physics::Collider&) { silentStays_ |= kTriggerStays; }
    virtual void OnTriggerExit(physics::Collider&) {}
    virtual void OnCollisionEnter(const physics::Collision&) {}
    virtual void OnCollisionStay(const physics::Collision&) { silentStays_ |= kCollisionStays; }
    virtual void OnCollisionExit(const physics::Collision&) {}
    // False once a default stay handler of that kind (trigger or collision) has run.
    bool HearsContactStay(bool trigger) const {
        return (silentStays_ & (trigger ? kTriggerStays : kCollisionStays)) == 0;
    }

    // Whether this component takes part in the per-frame updates (false for pure data).
    virtual bool WantsUpdates() const { return true; }
    // Whether it can be disabled (Transform cannot).
    virtual bool IsToggleable() const { return true; }

    bool HasStarted() const { return started_; }
    bool HasAwoken() const { return awoken_; }

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;
    bool inBatch_ = false;  // created inside an open creation batch, not yet awoken
    int updateSlot_ = -1;   // index in the world's update list, -1 when not listed
    static constexpr unsigned char kTriggerStays = 1, kCollisionStays = 2;
    unsigned char silentStays_ = 0;
};

// Base class of game behaviours (the name the game code derives from).
class Behaviour : public Component {};

}  // namespace engine
