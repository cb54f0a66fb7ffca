/*
 * Keeps an object's place in the world and in the tree. The local position, rotation and scale are
 * what is stored; world values are derived by going up through the parents, and world setters
 * convert back to local ones. The world matrix is a cache: Moved marks it stale down the tree and
 * RefreshWorld rebuilds it on the next read. The parent and child links themselves live in
 * GameObject, and the list of roots in Engine.
 */
#include "engine/Transform.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"

namespace engine {

Transform* Transform::parent() const {
    auto* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

// Asking the parent for its matrix first refreshes any stale ancestors, so a matrix never becomes
// current below a stale one. Moved depends on this when it stops early.
const Mat4& Transform::RefreshWorld() const {
    Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
    if (auto* p = parent()) world_ = p->localToWorldMatrix() * local;
    else world_ = local;
    worldStale_ = false;
    return world_;
}

void Transform::Moved() {
    if (worldStale_) return;
    worldStale_ = true;
    for (GameObject* c : owner_.children_) c->transform_.Moved();
}

// Uses the parent's matrix and the local position, so this object's own cached matrix is neither
// needed nor refreshed.
Vec3 Transform::position() const {
    if (auto* p = parent()) return p->localToWorldMatrix().MultiplyPoint(localPosition_);
    return localPosition_;
}

void Transform::SetPosition(Vec3 pos) {
    if (auto* p = parent()) SetLocalPosition(p->worldToLocalMatrix().MultiplyPoint(pos));
    else SetLocalPosition(pos);
}

Quat Transform::rotation() const {
    if (auto* p = parent()) return p->rotation() * localRotation_;
    return localRotation_;
}

// Takes the parent's rotation off from the left, undoing the product in rotation(). Under a parent
// turned 90 degrees about an axis, a wanted 120 about the same axis is stored as 30.
void Transform::SetRotation(Quat q) {
    if (auto* p = parent()) SetLocalRotation(p->rotation().Inverse() * q);
    else SetLocalRotation(q);
}

// Multiplies the scales axis by axis and ignores rotations in between, so skew from a turned child
// under an unevenly scaled parent does not show here.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (auto* p = parent(); p; p = p->parent()) s = Vec3::Scale(s, p->localScale());
    return s;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* old = owner_.parent_;
    GameObject* np = newParent ? &newParent->gameObject() : nullptr;
    if (np == old) return;
    // The climb starts at the new parent itself, so parenting an object to itself is refused as
    // well as a loop through a descendant.
    for (GameObject* a = np; a; a = a->parent_)
        if (a == &owner_) {
            Log::Warning("cannot parent ", owner_.name(), " under its own child");
            return;
        }
    // World values must be read before the links change, since they are worked out through the
    // current parent.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    if (old) {
        auto& ch = old->children_;
        ch.erase(std::remove(ch.begin(), ch.end(), &owner_), ch.end());
    }
    owner_.parent_ = np;
    // Needed even when the local values stay as they are, because the same local values now give
    // another world matrix.
    Moved();
    owner_.PathChanged();
    if (np) {
        np->children_.push_back(&owner_);
        if (owner_.scene_ != np->scene_) owner_.scene_ = np->scene_;
    }
    owner_.engine().ReparentRoot(&owner_, old);
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vec3 ps = np ? np->transform().lossyScale() : Vec3{1, 1, 1};
        // A world scale of 6 under a parent scale of 2 is stored as 3. On an axis where the
        // parent's scale is 0, the world value is stored undivided.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        SetLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
    }
    owner_.UpdateActiveInHierarchy(np ? np->activeInHierarchy() : true);
}

int Transform::childCount() const { return int(owner_.children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& ch = owner_.children();
    if (index < 0 || index >= int(ch.size())) return nullptr;
    return &ch[std::size_t(index)]->transform();
}

// Takes one name per step, and the first child with that name wins, without trying a later
// namesake if the rest of the path fails. A missing step ends the loop with null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto* c : cur->owner_.children())
            if (c->name() == part) {
                next = &c->transform();
                break;
            }
        cur = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    // The cursor is still on this object only when the path was empty, which also gives null.
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

// Objects without a parent are counted among the engine's roots.
int Transform::GetSiblingIndex() const {
    const std::vector<GameObject*>* list = owner_.parent() ? &owner_.parent()->children() : &owner_.engine().Roots();
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i] == &owner_) return int(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    std::vector<GameObject*>& list =
        owner_.parent_ ? owner_.parent_->children_ : owner_.engine().roots_;
    auto it = std::find(list.begin(), list.end(), &owner_);
    if (it == list.end()) return;
    list.erase(it);
    // The index counts positions after the object was taken out: moving A to 1 in A, B, C gives B,
    // A, C. Clamping to the shortened list makes any larger index mean the end, which
    // SetAsLastSibling uses.
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, &owner_);
    owner_.engine().StructureChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// An object counts as a child of itself here.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &other) return true;
    return false;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent()) t = t->parent();
    return const_cast<Transform*>(t);
}

}  // namespace engine
