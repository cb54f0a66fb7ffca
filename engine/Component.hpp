#pragma once
// A behaviour attached to a game object, with the engine's callbacks.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Message.hpp"
#include "engine/Task.hpp"

namespace engine {

class GameObject;
class Transform;
class Engine;
struct Collision2D;
class Collider2D;
class Collider;

// What a backend draws of a component (or a camera it draws through, or a rectangle it
// cuts the drawing to), set once when the component is added, so the render list never
// has to ask a component its type.
enum class RenderKind : std::uint8_t { None, Sprite, Text, Particles, Camera, Clip };

// Who is in front when a key goes down or up. A component that answers keys says on
// which of these it stands (or above: a screen that keeps the back key over its own
// dialogs); the engine hands each frame's key presses and releases to the highest one
// shown when the frame begins, the most recently shown among equals.
namespace KeyLayers {
constexpr int None = -1;
constexpr int Scene = 0;    // the room or the game in play
constexpr int Screen = 10;  // a full screen, a game's pause, end or revive screen
constexpr int Dialog = 20;  // a modal dialog
constexpr int Overlay = 30; // the desktop's stand-ins for the phone's own screens
}  // namespace KeyLayers

class Component {
public:
    // Which of the per-frame callbacks a component's type declares, worked out when
    // it is added: the frame loop passes over the others without touching them.
    enum Callback : std::uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4, kAllCallbacks = 7, kInternalUpdate = 8 };
    template <class T> static constexpr std::uint8_t CallbacksOf() {
        std::uint8_t m = kAllCallbacks;
        // A name that resolves to this class's own empty callback is not declared by
        // T or anything between; one that cannot be named here counts as declared.
        if constexpr (requires { &T::Update; })
            if (std::is_same_v<decltype(&T::Update), void (Component::*)()>) m &= std::uint8_t(~kUpdate);
        if constexpr (requires { &T::FixedUpdate; })
            if (std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m &= std::uint8_t(~kFixedUpdate);
        if constexpr (requires { &T::LateUpdate; })
            if (std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m &= std::uint8_t(~kLateUpdate);
        return m;
    }

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // Engine callbacks; all optional.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // Physics contacts (2D bodies and 3D trigger volumes).
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    // A particle of that emitter's object ran into this object's collider.
    virtual void OnParticleCollision(GameObject& /*emitter*/) {}

    // The layer on which this component answers key presses and releases now
    // (KeyLayers above), or KeyLayers::None when it answers none. Read when
    // a frame with a key change begins: the shown component on the highest layer gets
    // that frame's keys, so one press is acted on once, by what is in front, and what a
    // release shows cannot act on that same release.
    virtual int KeyLayer() const { return KeyLayers::None; }

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }
    std::uint64_t id() const { return id_; }
    RenderKind renderKind() const { return renderKind_; }

    // Messages by name: the handlers this component exposes.
    const std::vector<MessageHandler>& handlers() const { return handlers_; }
    // Calls the named handler if there is one; returns whether one took it.
    bool Receive(std::string_view method, const MessageArg& arg);

    // Delayed and repeating calls of an exposed method, on scaled game time.
    void Invoke(const std::string& method, double seconds);
    void InvokeRepeating(const std::string& method, double first, double period);
    void CancelInvoke(const std::string& method);
    void CancelInvoke();
    bool IsInvoking(const std::string& method) const;

    // Named resumable tasks. The task runs at once up to its first wait.
    void StartTask(const std::string& name, Task task);
    // Stops every pending task of that name on this component.
    void StopTask(const std::string& name);
    void StopAllTasks();
    bool IsTaskRunning(const std::string& name) const;

protected:
    // Engine-side components (animators, particles) advance here, after the
    // game's updates and before LateUpdate, once they call WantInternalUpdate().
    virtual void InternalUpdate(double /*deltaTime*/) {}
    void WantInternalUpdate();

    // Makes a method reachable by messages and delayed calls.
    template <class C> void Expose(std::string name, void (C::*method)()) {
        C* self = static_cast<C*>(this);
        handlers_.push_back({std::move(name), 0, [self, method](const MessageArg&) { (self->*method)(); }});
    }
    template <class C, class A> void Expose(std::string name, void (C::*method)(A)) {
        using T = std::remove_cvref_t<A>;
        C* self = static_cast<C*>(this);
        handlers_.push_back({std::move(name), MessageParamIndex<T>(), [self, method](const MessageArg& a) {
                                 if constexpr (std::is_same_v<T, float>) {
                                     if (auto* i = std::get_if<int>(&a)) {
                                         (self->*method)(float(*i));
                                         return;
                                     }
                                 }
                                 (self->*method)(std::get<T>(a));
                             }});
    }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    std::uint64_t id_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered and OnDisable not yet
    bool destroyed_ = false;
    bool startQueued_ = false;
    bool internalUpdate_ = false;
    RenderKind renderKind_ = RenderKind::None;
    std::uint8_t callbacks_ = kAllCallbacks;
    std::size_t registryIndex_ = 0;
    std::uint64_t shownSerial_ = 0;  // when OnEnable was last delivered: later shown, further in front
    std::vector<MessageHandler> handlers_;
};

}  // namespace engine
