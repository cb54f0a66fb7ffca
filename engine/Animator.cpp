/*
 * Runs a small state machine over named parameters and poses the object from the current state's
 * clip. Setters only store values; the next InternalUpdate advances the state time, lets
 * Transition() test the stored values through Holds(), and then applies the clip. Play(), the
 * default state and transitions all go through Enter(), which resets the time and logs the state.
 */
#include "engine/Animator.hpp"

#include <cmath>

namespace engine {

const AnimatorState* AnimatorController::Find(const std::string& name) const {
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

Animator::Animator() { WantInternalUpdate(); }

// A state already started by Play() is kept. InternalUpdate() repeats this test, which covers a
// controller assigned after Awake.
void Animator::Awake() {
    if (state_.empty() && controller && !controller->defaultState.empty()) Enter(controller->defaultState, 0);
}

void Animator::SetInteger(const std::string& n, int v) { ints_[n] = v; }
int Animator::GetInteger(const std::string& n) const {
    auto it = ints_.find(n);
    return it == ints_.end() ? 0 : it->second;
}
void Animator::SetBool(const std::string& n, bool v) { bools_[n] = v; }
bool Animator::GetBool(const std::string& n) const {
    auto it = bools_.find(n);
    return it != bools_.end() && it->second;
}
void Animator::SetFloat(const std::string& n, float v) { floats_[n] = v; }
float Animator::GetFloat(const std::string& n) const {
    auto it = floats_.find(n);
    return it == floats_.end() ? 0.0f : it->second;
}
void Animator::SetTrigger(const std::string& n) { triggers_[n] = true; }
void Animator::ResetTrigger(const std::string& n) { triggers_[n] = false; }
bool Animator::IsTriggerSet(const std::string& n) const {
    auto it = triggers_.find(n);
    return it != triggers_.end() && it->second;
}

void Animator::Play(const std::string& state, float normalizedTime) { Enter(state, normalizedTime); }

// Converts the fraction to seconds: 0.5 of a state of length 2 starts at 1. A state the controller
// does not know counts as one second long.
void Animator::Enter(const std::string& state, float normalizedTime) {
    state_ = state;
    const AnimatorState* s = controller ? controller->Find(state) : nullptr;
    float len = s ? s->length : 1.0f;
    stateTime_ = normalizedTime * len;
    played_.push_back(state);
}

float Animator::normalizedTime() const {
    const AnimatorState* s = controller ? controller->Find(state_) : nullptr;
    float len = s ? s->length : 1.0f;
    if (len <= 0) return 1;
    float t = stateTime_ / len;
    // Only the reported value wraps; stateTime_ itself keeps growing while the state loops.
    if (s && s->loop) t = std::fmod(t, 1.0f);
    return t;
}

// Looks the name up among triggers, then bools, then ints, then floats. A name found nowhere
// compares as 0, so Less than 1 holds for it, while If fails and IfNot holds.
bool Animator::Holds(const AnimatorCondition& c) const {
    using Op = AnimatorCondition::Op;
    if (auto t = triggers_.find(c.parameter); t != triggers_.end()) {
        if (c.op == Op::If) return t->second;
        if (c.op == Op::IfNot) return !t->second;
    }
    if (auto b = bools_.find(c.parameter); b != bools_.end()) {
        if (c.op == Op::If) return b->second;
        if (c.op == Op::IfNot) return !b->second;
    }
    float v = 0;
    if (auto i = ints_.find(c.parameter); i != ints_.end()) v = float(i->second);
    else if (auto f = floats_.find(c.parameter); f != floats_.end()) v = f->second;
    else if (c.op == Op::If) return false;
    else if (c.op == Op::IfNot) return true;
    switch (c.op) {
        case Op::Equals: return v == c.threshold;
        case Op::NotEquals: return v != c.threshold;
        case Op::Greater: return v > c.threshold;
        case Op::Less: return v < c.threshold;
        default: return false;
    }
}

void Animator::InternalUpdate(double dt) {
    if (state_.empty() && controller && !controller->defaultState.empty()) Enter(controller->defaultState, 0);
    const AnimatorState* s = controller ? controller->Find(state_) : nullptr;
    stateTime_ += float(dt) * speed * (s ? s->speed : 1.0f);
    // Runs before the clip is applied, so a newly entered state is posed at its time 0 in this
    // same update.
    Transition();
    if (clips) clipPose_.Apply(gameObject(), *clips, clips->Find(state_), stateTime_);
}

void Animator::Transition() {
    if (!controller) return;
    const AnimatorState* s = controller->Find(state_);
    // Not wrapped for looping states, so an exit time of 2 means two full plays.
    float played = s && s->length > 0 ? stateTime_ / s->length : 1.0f;
    // List order is priority: the first transition that qualifies is taken, and at most one per
    // update.
    for (const auto& tr : controller->transitions) {
        if (!tr.from.empty() && tr.from != state_) continue;
        if (tr.from.empty() && tr.to == state_) continue;  // "any state" does not re-enter itself
        if (tr.hasExitTime && played < tr.exitTime) continue;
        bool ok = true;
        for (const auto& c : tr.conditions) ok = ok && Holds(c);
        if (!ok) continue;
        // The count() test keeps operator[] from adding a trigger entry for a bool or number,
        // which Holds() would then find first.
        for (const auto& c : tr.conditions)
            if (triggers_.count(c.parameter)) triggers_[c.parameter] = false;  // a trigger is used up
        Enter(tr.to, 0);
        break;
    }
}

}  // namespace engine
