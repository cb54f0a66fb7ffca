/*
 * Holds an object's own state and tells the engine about changes its look-ups and versions depend
 * on. Setters return early when the value is the same, so nothing is refreshed needlessly. Shown
 * state and the dropping of cached paths both travel down the tree by recursion, each stopping
 * where nothing below can be affected. Messages reach components through Deliver, and only the two
 * outer send calls record a miss.
 */
#include "engine/GameObject.hpp"

#include "engine/Engine.hpp"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name, std::uint64_t id)
    : engine_(engine), name_(std::move(name)), id_(id), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetName(std::string name) {
    if (name == name_) return;
    std::string old = std::move(name_);
    name_ = std::move(name);
    PathChanged();
    engine_.RenameObject(this, old);
}

void GameObject::SetTag(std::string tag) {
    if (tag == tag_) return;
    tag_ = std::move(tag);
    engine_.RetagObject(this);
}

void GameObject::SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    engine_.StructureChanged();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

// Shown means active itself and under shown ancestors. If the result stays the same the children's
// does too, so the walk stops: a child switched off itself stays hidden when its parent appears.
void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    engine_.StructureChanged();
    if (now) engine_.OnHierarchyActivated(this);
    else engine_.OnHierarchyDeactivated(this);
    // The flag is read again for each child, as callbacks run by the engine may have changed it or
    // the list of children.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    raw->id_ = engine_.nextId_++;
    components_.push_back(std::move(c));
    engine_.StructureChanged();
    engine_.RegisterComponent(raw);
    // While the engine is building, the component is registered but not activated here.
    if (activeInHierarchy_ && !engine_.building_) engine_.ActivateComponent(raw);
}

const std::string& GameObject::Path() const {
    if (!pathKnown_) {
        if (parent_) {
            const std::string& up = parent_->Path();
            path_.reserve(up.size() + 1 + name_.size());
            path_.assign(up).append(1, '/').append(name_);
        } else {
            path_ = name_;
        }
        pathKnown_ = true;
    }
    return path_;
}

// Computing a child's path computes its parent's first, so an unknown path here means none below
// is known and the walk can stop.
void GameObject::PathChanged() {
    if (!pathKnown_) return;
    pathKnown_ = false;
    for (GameObject* c : children_) c->PathChanged();
}

bool GameObject::Deliver(std::string_view method, const MessageArg& arg) {
    if (!activeInHierarchy_ || destroyed_) return false;
    bool took = false;
    // An index, not an iterator, because a receiver may add components and move the vector's
    // storage; those added are reached in this same pass.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // The |= does not short-circuit, so a component that takes the message does not keep it
        // from the later ones.
        if (!c->destroyed()) took |= c->Receive(method, arg);
    }
    return took;
}

bool GameObject::DeliverBelow(std::string_view method, const MessageArg& arg) {
    if (!activeInHierarchy_ || destroyed_) return false;
    bool took = Deliver(method, arg);
    for (std::size_t i = 0; i < children_.size(); ++i) took |= children_[i]->DeliverBelow(method, arg);
    return took;
}

bool GameObject::SendMessage(std::string_view method, const MessageArg& arg) {
    bool took = Deliver(method, arg);
    // Hidden objects receive nothing by design; a shown one that takes nothing is a missing piece.
    if (!took && activeInHierarchy_ && !destroyed_) engine_.RecordMissedCall("no receiver", name_, method);
    return took;
}

bool GameObject::BroadcastMessage(std::string_view method, const MessageArg& arg) {
    bool took = DeliverBelow(method, arg);
    // One miss stands for the whole subtree, under the top object's name.
    if (!took && activeInHierarchy_ && !destroyed_) engine_.RecordMissedCall("no receiver", name_, method);
    return took;
}

}  // namespace engine
