/*
 * Stores each transform's placement as local values and derives the world matrix and rotation from
 * them on demand. Setters write the local values, converting world input through the parent, then
 * MarkDirty stamps the move and flags the subtree. The next read of localToWorldMatrix rebuilds
 * the cached pair, parent first. SetParent relinks the tree, can keep the world placement, and
 * passes the parent's scene and active state down.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    ENGINE_ASSERT(index >= 0 && index < childCount(), "child index out of range");
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    // The clamp comes after the erase, so the limit is the list without this child: among 3
    // siblings, index 5 becomes 2, the end. SetAsLastSibling relies on this with its huge index.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}
void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// The walk starts at this transform itself, so a transform counts as its own child. SetParent's
// cycle check needs that to reject parenting to itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

Transform* Transform::Find(const std::string& childName) const {
    for (auto* c : children_)
        if (c->gameObject().name() == childName) return c;
    return nullptr;
}

// Edits only the child list; the child's parent_ still points here, so the caller must reset it.
void Transform::DetachChild(Transform* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
}

namespace {
// Counts every move of any transform; each move takes the next value as its stamp, so a larger
// stamp anywhere up the chain means a later move.
std::uint64_t g_moveCounter = 0;

// Scale along each axis of `rotation` in a rotation-and-scale matrix.
Vec3 ScaleAlong(const Quat& rotation, const Mat3& rotationScale) {
    // For a matrix R * S, multiplying by the transpose of R leaves S, whose diagonal is the scale.
    // Any shear lands off the diagonal and is dropped.
    Mat3 s = glm::transpose(glm::mat3_cast(rotation)) * rotationScale;
    return Vec3(s[0][0], s[1][1], s[2][2]);
}
}  // namespace

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    ENGINE_ASSERT(!newParent || !newParent->IsChildOf(this), "SetParent would make a cycle");
    // World values are copied before the links change, because the getters compute them through
    // the current parent.
    Mat4 world = keepWorld ? localToWorldMatrix() : Mat4(1.0f);
    Quat worldRotation = keepWorld ? rotation() : Quat(1, 0, 0, 0);
    if (parent_) parent_->DetachChild(this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        Mat4 local = world;
        Quat rot = worldRotation;
        bool placeable = true;
        if (parent_) {
            const Mat4& parentWorld = parent_->localToWorldMatrix();
            // A flattened parent (a zero scale) cannot hold a world placement: keep the local one.
            placeable = std::fabs(glm::determinant(Mat3(parentWorld))) > 1e-12f;
            if (placeable) {
                // Example: under an unrotated parent at x = 10 with scale 2, a child at world x =
                // 14 gets local x = 2.
                local = glm::inverse(parentWorld) * world;
                rot = glm::normalize(glm::inverse(parent_->rotation()) * worldRotation);
            }
        }
        if (placeable) {
            localPosition_ = Vec3(local[3]);
            localRotation_ = rot;
            // Measured along the new local axes, so a child turned against a non-uniformly
            // scaled parent keeps its world size.
            localScale_ = ScaleAlong(rot, Mat3(local));
        }
    }
    // Needed even when the local values did not change, since the chain of parents above them did.
    MarkDirty();
    // A child follows its new parent's scene and active state.
    GameObject& go = gameObject();
    if (parent_) {
        // Detaching to no parent skips this block, so the object keeps the scene value it had.
        int scene = parent_->gameObject().scene_;
        std::vector<Transform*> stack{this};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->gameObject().scene_ = scene;
            for (auto* c : t->children_) stack.push_back(c);
        }
    }
    go.RefreshActive(parent_ ? parent_->gameObject().activeInHierarchy() : true);
}

std::uint64_t Transform::AnyChangeCount() {
    return g_moveCounter;
}

void Transform::MarkDirty() {
    // The stamp advances even if the subtree is already dirty, so ChangeVersion reports moves made
    // between two reads of the matrix. Descendants get no stamp of their own and find this one by
    // walking up.
    moveStamp_ = ++g_moveCounter;
    MarkSubtreeDirty();
}

void Transform::MarkSubtreeDirty() {
    if (dirty_) return;
    dirty_ = true;
    for (auto* c : children_) c->MarkSubtreeDirty();
}

std::uint64_t Transform::ChangeVersion() const {
    std::uint64_t v = moveStamp_;
    // With own stamp 3 and a parent stamped 7 the version is 7. Reparenting takes a fresh stamp
    // larger than any before it, so the version cannot drop under a parent with older stamps.
    for (const Transform* t = parent_; t; t = t->parent_) v = std::max(v, t->moveStamp_);
    return v;
}

const Mat4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        Mat4 local = math::TRS(localPosition_, localRotation_, localScale_);
        if (parent_) {
            // The recursion cleans the ancestors before dirty_ is cleared here, which keeps the
            // rule that lets MarkSubtreeDirty stop early.
            localToWorld_ = parent_->localToWorldMatrix() * local;
            worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
        } else {
            localToWorld_ = local;
            worldRotation_ = localRotation_;
        }
        dirty_ = false;
    }
    return localToWorld_;
}

void Transform::SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    MarkDirty();
}

Vec3 Transform::position() const {
    return Vec3(localToWorldMatrix()[3]);
}
Quat Transform::rotation() const {
    // Called for its side effect: it refreshes worldRotation_ when dirty.
    localToWorldMatrix();
    return worldRotation_;
}
Vec3 Transform::lossyScale() const {
    // Below a parent the result is measured along the world rotation, so it is approximate when
    // rotated, non-uniform scales in the chain cause shear.
    if (!parent_) return localScale_;
    return ScaleAlong(rotation(), Mat3(localToWorldMatrix()));
}

void Transform::SetPosition(const Vec3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    MarkDirty();
}
void Transform::SetRotation(const Quat& q) {
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q);
    MarkDirty();
}
void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
    // The order does not matter: both conversions depend on the parent, not on this transform's
    // other values.
    SetPosition(p);
    SetRotation(q);
}

Vec3 Transform::TransformPoint(const Vec3& p) const {
    return Vec3(localToWorldMatrix() * Vec4(p, 1.0f));
}
Vec3 Transform::InverseTransformPoint(const Vec3& p) const {
    return Vec3(glm::inverse(localToWorldMatrix()) * Vec4(p, 1.0f));
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& worldUp) {
    Vec3 d = worldTarget - position();
    // A target this close gives no usable direction, so the rotation stays as it is.
    if (glm::length(d) < 1e-6f) return;
    SetRotation(math::LookRotation(d, worldUp));
}

}  // namespace engine
