#pragma once
// A named object of a scene: active flag, transform, parent and children, components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Transform.hpp"

namespace engine {

class Engine;
class SpriteRenderer;
class TextMesh;
class ParticleSystem;
class Camera;
class ClipRect;

class GameObject {
public:
    GameObject(Engine& engine, std::string name, std::uint64_t id);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void SetName(std::string name);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    int layer() const { return layer_; }
    void SetLayer(int layer);
    std::uint64_t id() const { return id_; }
    Engine& engine() const { return engine_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Showing or hiding fires OnEnable / OnDisable down the hierarchy.
    void SetActive(bool active);
    bool destroyed() const { return destroyed_; }
    // Destroy() was called; the object goes at the end of the frame and gets no more updates.
    bool destroyPending() const { return destroyPending_; }
    // Scene the object belongs to (its build index), or -1 once it survives loads.
    int scene() const { return scene_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // Names from the root joined by "/"; kept until a name or a parent changes.
    const std::string& Path() const;

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        // What is drawn of it is known here from its type, once, so drawing never asks.
        // (A type that derives from one of these is complete wherever it is added.)
        c->renderKind_ = std::is_base_of_v<SpriteRenderer, T>   ? RenderKind::Sprite
                         : std::is_base_of_v<TextMesh, T>       ? RenderKind::Text
                         : std::is_base_of_v<ParticleSystem, T> ? RenderKind::Particles
                         : std::is_base_of_v<Camera, T>         ? RenderKind::Camera
                         : std::is_base_of_v<ClipRect, T>       ? RenderKind::Clip
                                                                : RenderKind::None;
        c->callbacks_ = std::uint8_t(Component::CallbacksOf<T>() | (c->callbacks_ & Component::kInternalUpdate));
        Attach(std::move(c));
        return raw;
    }
    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
        return out;
    }
    // Searches this object and everything below it, depth first.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Delivers a message to every component of this object that exposes the method.
    // Hidden objects receive nothing. Returns whether a component took it.
    bool SendMessage(std::string_view method, const MessageArg& arg = {});
    // The same for this object and everything shown below it.
    bool BroadcastMessage(std::string_view method, const MessageArg& arg = {});

private:
    friend class Engine;
    friend class Transform;
    void Attach(std::unique_ptr<Component> c);
    // Delivery without recording a miss: a broadcast misses only when nothing below took it.
    bool Deliver(std::string_view method, const MessageArg& arg);
    bool DeliverBelow(std::string_view method, const MessageArg& arg);
    void UpdateActiveInHierarchy(bool parentActive);
    // This object's path and every one below it must be joined again.
    void PathChanged();
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
        for (auto* ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    std::uint64_t id_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool destroyPending_ = false;
    int scene_ = 0;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::string path_;
    mutable bool pathKnown_ = false;
};

}  // namespace engine
