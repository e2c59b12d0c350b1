// Probe: a behaviour that writes each lifecycle call as "<object>.<call>" into a journal,
// with optional hooks to act inside a call.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"

using Journal = std::vector<std::string>;

class Probe : public engine::Behaviour {
public:
    explicit Probe(Journal* journal) : journal_(journal) {}

    std::function<void(Probe&)> onAwake, onStart, onUpdate, onLateUpdate, onDestroy;
    int updates = 0;
    int fixedUpdates = 0;

    void Awake() override { Call("Awake", onAwake); }
    void OnEnable() override { Call("OnEnable", nullptr); }
    void Start() override { Call("Start", onStart); }
    void FixedUpdate() override { ++fixedUpdates; }
    void Update() override {
        ++updates;
        Call("Update", onUpdate);
    }
    void LateUpdate() override { Call("LateUpdate", onLateUpdate); }
    void OnDisable() override { Call("OnDisable", nullptr); }
    void OnDestroy() override { Call("OnDestroy", onDestroy); }
    void OnApplicationQuit() override { Call("OnApplicationQuit", nullptr); }

private:
    void Call(const char* what, const std::function<void(Probe&)>& hook) {
        if (journal_) journal_->push_back(gameObject().name() + "." + what);
        // A copy, so a hook may clear or replace itself.
        if (auto h = hook) h(*this);
    }
    Journal* journal_;
};

// Returns the journal's lines and empties it.
inline Journal Take(Journal& journal) {
    Journal out;
    out.swap(journal);
    return out;
}
