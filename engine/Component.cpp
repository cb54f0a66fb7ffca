/*
 * Carries a component's side of the engine's lifecycle: enabling, messages by name, and requests
 * for delayed calls and tasks. The flags here decide which callbacks are due, while the engine
 * holds the registry and queues. Enabling and internal updates can be requested before there is an
 * owner, but timers, tasks and the accessors go through owner_ and need it set.
 */
#include "engine/Component.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }
const std::string& Component::name() const { return owner_->name(); }

void Component::WantInternalUpdate() {
    internalUpdate_ = true;
    callbacks_ |= kInternalUpdate;
    if (!owner_) return;  // still being made: the flag goes with it into the registry
    Engine& e = owner_->engine();
    // The index is 0 until it is assigned, so the slot is checked to hold this component;
    // otherwise another one's callbacks could be overwritten.
    if (registryIndex_ < e.components_.size() && e.components_[registryIndex_] == this) {
        e.componentCallbacks_[registryIndex_] = callbacks_;
        e.ListCallbacks(registryIndex_, callbacks_);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (owner_) owner_->engine().StructureChanged();
    // On an inactive object, or before Awake, only the flag changes and no callback runs here.
    if (!owner_ || destroyed_ || !awoken_ || !owner_->activeInHierarchy()) return;
    if (on) {
        if (!enabledCalled_) {
            // Set before the call, so that an OnEnable which disables its own component still gets
            // the matching OnDisable.
            enabledCalled_ = true;
            shownSerial_ = ++engine().shownSerial_;
            OnEnable();
        }
        // Start is due once in a lifetime, and startQueued_ keeps switching off and on again from
        // queueing it twice.
        if (!started_ && !startQueued_) {
            startQueued_ = true;
            engine().pendingStart_.push_back(this);
        }
    } else if (enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

bool Component::Receive(std::string_view method, const MessageArg& arg) {
    const MessageHandler* exact = nullptr;
    const MessageHandler* converted = nullptr;
    const MessageHandler* bare = nullptr;
    for (const auto& h : handlers_) {
        if (h.name != method) continue;
        // An int message prefers a handler taking int, then one taking float, then one without a
        // parameter. Within a rank the handler exposed last wins. A message without an argument
        // has index 0 and matches only the last kind.
        if (h.paramType == int(arg.index()) && h.paramType != 0) exact = &h;
        else if (h.paramType == MessageParamIndex<float>() && std::holds_alternative<int>(arg)) converted = &h;
        else if (h.paramType == 0) bare = &h;
        else if (!exact && !converted && !bare) {
            Log::Warning("message ", method, " to ", name(), ": argument ", DescribeArg(arg),
                         " does not fit the method's parameter");
        }
    }
    // Copy before calling: the call may expose more handlers and move the vector.
    const MessageHandler* chosen = exact ? exact : converted ? converted : bare;
    if (!chosen) return false;
    auto call = chosen->call;
    call(arg);
    return true;
}

void Component::Invoke(const std::string& method, double seconds) {
    // The -1 stands where InvokeRepeating passes its period, since this call has none.
    engine().ScheduleInvoke(this, method, seconds, -1);
}
void Component::InvokeRepeating(const std::string& method, double first, double period) {
    engine().ScheduleInvoke(this, method, first, period);
}
// The name goes by pointer so that null can stand for every method, as the overload below uses it.
void Component::CancelInvoke(const std::string& method) { engine().CancelInvokes(this, &method); }
void Component::CancelInvoke() { engine().CancelInvokes(this, nullptr); }
bool Component::IsInvoking(const std::string& method) const { return engine().IsInvoking(this, method); }

void Component::StartTask(const std::string& name, Task task) { engine().StartTask(this, name, std::move(task)); }
void Component::StopTask(const std::string& name) { engine().StopTasks(this, &name); }
void Component::StopAllTasks() { engine().StopTasks(this, nullptr); }
bool Component::IsTaskRunning(const std::string& name) const { return engine().IsTaskRunning(this, name); }

std::string DescribeArg(const MessageArg& arg) {
    // The case numbers follow the order of the types in MessageArg; reordering them there without
    // changing this switch would make std::get throw.
    switch (arg.index()) {
        case 0: return "(none)";
        case 1: return std::get<bool>(arg) ? "true" : "false";
        case 2: return std::to_string(std::get<int>(arg));
        case 3: return std::to_string(std::get<float>(arg));
        default: return "\"" + std::get<std::string>(arg) + "\"";
    }
}

}  // namespace engine
