// Base of everything the world owns (game objects and components), and Ref<T>, the weak
// handle that reads as none once its target has been destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
// Shared between an object and every handle to it; outlives the object.
struct ControlBlock {
    bool alive = true;
};
}  // namespace detail

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return name_; }
    virtual void SetName(std::string n) { name_ = std::move(n); }
    std::uint64_t InstanceId() const { return id_; }
    // True once Destroy was requested (the object still lives until the end of the frame).
    bool IsDestroyRequested() const { return destroyRequested_; }

    const std::shared_ptr<detail::ControlBlock>& Control() const { return control_; }

protected:
    std::string name_;

private:
    friend class World;
    friend class GameObject;
    std::shared_ptr<detail::ControlBlock> control_;
    std::uint64_t id_;
    bool destroyRequested_ = false;
};

// A weak handle to an Object-derived value. Reads as none after its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            ptr_ = target;
            control_ = static_cast<const Object*>(target)->Control();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return (control_ && control_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNone() const { return Get() == nullptr; }
    void Reset() {
        ptr_ = nullptr;
        control_.reset();
    }
    // Identity comparison: two handles to the same target are equal, every none is equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<detail::ControlBlock> control_;
};

template <class T>
Ref<T> MakeRef(T* target) {
    return Ref<T>(target);
}

}  // namespace engine
