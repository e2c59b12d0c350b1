/*
 * Both Instantiate overloads open a creation batch, make the root from the template, then run its
 * build function if it has one.
 */
#include "engine/core/object_template.h"

#include "engine/core/world.h"

namespace engine {
namespace {
GameObject* MakeRoot(const ObjectTemplate& t, Transform* parent) {
    GameObject* go = CreateGameObject(t.name, parent);
    Transform& tr = go->transform();
    tr.SetLocalPosition(t.position);
    tr.SetLocalRotation(t.rotation);
    tr.SetLocalScale(t.scale);
    return go;
}
}  // namespace

GameObject* Instantiate(const ObjectTemplate& t, Transform* parent) {
    // Opened before the root is made and closed on return, so it spans everything build adds.
    CreationBatch batch;
    GameObject* go = MakeRoot(t, parent);
    if (t.build) t.build(*go);
    return go;
}

GameObject* Instantiate(const ObjectTemplate& t, const Vec3& position, const Quat& rotation,
                        Transform* parent) {
    CreationBatch batch;
    GameObject* go = MakeRoot(t, parent);
    // Replaces the template's position and rotation before build runs, so build sees the final
    // placement; the template's scale stays.
    go->transform().SetPositionAndRotation(position, rotation);
    if (t.build) t.build(*go);
    return go;
}

}  // namespace engine
