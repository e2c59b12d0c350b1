/*
 * Ties components to their object and passes changes of active or enabled state on to the world.
 * Switching an object on or off recomputes its effective state from its own flag and its parent's,
 * then walks down the children as long as something changes. The free functions at the end forward
 * to the current world.
 */
#include "engine/core/game_object.h"

#include "engine/core/world.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (!IsToggleable() || enabled_ == value) return;
    enabled_ = value;
    gameObject_->world_->RefreshComponent(this);
}

GameObject::GameObject(World& world, std::string n) : world_(&world) {
    name_ = std::move(n);
    // The transform is added directly rather than through Attach, so it is the first component and
    // the world gets no attach notice for it.
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->gameObject_ = this;
    t->SetName(name_);
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

void GameObject::SetName(std::string n) {
    for (auto& c : components_) c->SetName(n);
    name_ = std::move(n);
}

void GameObject::SetLayer(int layer) {
    ENGINE_ASSERT(layer >= 0 && layer < 32, "layer must be 0-31");
    layer_ = layer;
}

// The owner and name are set before the world is told. Until then `gameObject_` is null, so a
// component's constructor cannot use its object.
void GameObject::Attach(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    c->SetName(name_);
    Component* raw = c.get();
    components_.push_back(std::move(c));
    world_->OnComponentAttached(raw);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    // A root has no parent to hold it back, so it counts as having an active one.
    Transform* p = transform_->parent();
    RefreshActive(p ? p->gameObject().activeInHierarchy() : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = activeSelf_ && parentActive;
    // An unchanged state ends the walk here: a child switched off itself stays off, with its whole
    // subtree, when its parent comes on.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Components hear about it before the children do.
    for (std::size_t i = 0; i < components_.size(); ++i) world_->RefreshComponent(components_[i].get());
    // Walks a copy, so changes to the child list along the way do not upset the loop.
    auto children = transform_->children_;
    for (auto* c : children) c->gameObject().RefreshActive(now);
}

GameObject* GameObject::Find(const std::string& name) {
    return World::Current().Find(name);
}

GameObject* CreateGameObject(std::string name, Transform* parent) {
    return World::Current().CreateGameObject(std::move(name), parent);
}
void Destroy(Object* target) {
    if (target) World::Current().Destroy(target);
}
void DontDestroyOnLoad(GameObject* go) {
    World::Current().DontDestroyOnLoad(go);
}

}  // namespace engine
