// The three single-instance styles the game's managers use:
//   long-lived  registers and survives scene loads; a later copy destroys its object.
//   scene-local registers; a later copy destroys its object (or only its component).
//   keep-first  registers only when none is registered; a later copy stays alive.
// A destroyed instance reads as none; registrations are never cleared.
#pragma once

#include "engine/core/game_object.h"

namespace engine {

template <class T>
class SingleInstance {
public:
    static T* Instance() { return instance_.Get(); }
    static bool HasInstance() { return instance_.Get() != nullptr; }

protected:
    // Returns true when `self` became the instance; otherwise its object is destroyed.
    static bool RegisterLongLived(T* self) {
        if (instance_ && instance_.Get() != self) {
            Destroy(&self->gameObject());
            return false;
        }
        instance_ = self;
        DontDestroyOnLoad(&self->gameObject().transform().root()->gameObject());
        return true;
    }
    // Returns true when `self` became the instance; otherwise its object (or, with
    // componentOnly, just the component) is destroyed.
    static bool RegisterSceneLocal(T* self, bool componentOnly = false) {
        if (instance_ && instance_.Get() != self) {
            if (componentOnly)
                Destroy(self);
            else
                Destroy(&self->gameObject());
            return false;
        }
        instance_ = self;
        return true;
    }
    // Registers only when none is registered; a later copy stays alive, unregistered.
    static bool RegisterKeepFirst(T* self) {
        if (instance_) return instance_.Get() == self;
        instance_ = self;
        return true;
    }

private:
    static inline Ref<T> instance_;
};

}  // namespace engine
