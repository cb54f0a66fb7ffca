/*
 * Runs a game's objects, components, coroutines, delayed calls and scenes, one frame at a time.
 * Step moves the clocks and calls the component callbacks in a set order, and FinishFrame then
 * frees what was destroyed and switches scenes, so pointers held by the passes in Step stay good
 * until the frame is over. Objects are owned by an id table, while roots, names, tags and queues
 * hold raw pointers that DestroyNow has to clear. Components are reached through one registry by
 * index, with a sorted list of indices for each callback. Static helpers such as Time and Clock go
 * through the engine created last, so one must exist before they are used.
 */
#include "engine/Engine.hpp"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <cmath>
#include <filesystem>

#include "engine/DataFolder.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "engine/Resources.hpp"
#include "engine/SilentAudio.hpp"

namespace engine {

namespace {
// A function-local static is set up on first use, so it can be reached from any other static's
// constructor. It is returned by reference because the constructor and destructor of Engine write
// to it.
Engine*& CurrentSlot() {
    static Engine* current = nullptr;
    return current;
}
// Slack for comparing sums of doubles. Ten additions of 0.1 give 0.9999999999999999, and with the
// slack something due at 1.0 still counts as due then.
constexpr double kTimeEpsilon = 1e-9;
// Bounds how often one repeating call may catch up in a single frame. Its due time moves only when
// it runs, so what is left over is taken up in the next frame.
constexpr int kMaxRepeatsPerFrame = 1000;
constexpr std::string_view kUntagged = "Untagged";
}  // namespace

// Engines nest: each remembers the one that was current before it and the destructor puts that one
// back. The other initialisers read config_, not the moved-from parameter, so config_ has to be
// declared ahead of them in the class.
Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      clock_(config_.startUnixSeconds),
      screenWidth_(config_.screenWidth),
      screenHeight_(config_.screenHeight),
      screenDpi_(config_.screenDpi) {
    if (config_.dataDir.empty()) {
        prefs_ = std::make_unique<Prefs>();
    } else {
        std::error_code ec;
        // A folder that can't be made is logged and the engine starts all the same, with
        // preferences that have no file behind them.
        if (CreatePrivateFolder(config_.dataDir, ec)) {
            prefs_ = std::make_unique<Prefs>((std::filesystem::path(config_.dataDir) / "prefs.sqlite").string());
        } else {
            Log::Error(FolderProblem(config_.dataDir, ec), " Preferences are kept in memory only.");
            prefs_ = std::make_unique<Prefs>();
        }
    }
    // The silent output and the scripted microphone stand in from the start, and the setters
    // ignore null, so the frame code can use both without a check.
    audio_ = std::make_unique<SilentAudioOutput>();
    microphone_ = std::make_unique<ScriptedMicrophone>();
    previous_ = CurrentSlot();
    CurrentSlot() = this;
    Prefs::SetCurrent(prefs_.get());
}

Engine::~Engine() {
    // Everything goes, as when the process ends: disable and destroy callbacks run.
    // Every root is switched off before any is freed, so a disable callback that
    // reaches an object under another root still finds it there.
    std::vector<std::uint64_t> roots;
    // Ids are kept instead of pointers because a disable callback may change the roots while this
    // runs; Lookup gives null for an object that is gone. The newest root goes first.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) roots.push_back((*it)->id());
    for (std::uint64_t id : roots)
        if (GameObject* r = Lookup(id)) r->SetActive(false);
    while (!roots_.empty()) DestroyNow(roots_.back());
    // The objects are gone by now, and destroying them stopped their tasks, so no coroutine is
    // left to touch a freed component.
    tasks_.clear();
    physics2D_.reset();
    // The preferences and the slot are handed back only if this engine still holds them, so
    // destroying an engine that is not current leaves the current one in place.
    if (Prefs::Current() == prefs_.get()) Prefs::SetCurrent(previous_ ? &previous_->prefs() : nullptr);
    if (CurrentSlot() == this) CurrentSlot() = previous_;
}

// Ends the process when there is no engine, so callers get a reference they need not check. Code
// that can run without an engine asks CurrentOrNull.
Engine& Engine::Current() {
    Engine* e = CurrentSlot();
    if (!e) {
        Log::Error("no engine is running");
        std::abort();
    }
    return *e;
}
Engine* Engine::CurrentOrNull() { return CurrentSlot(); }

// The world is made on first request, and its step hook is added at the same moment, exactly once.
// The hooks run after the FixedUpdate pass, so a world first asked for in FixedUpdate already
// takes part in that step.
PhysicsWorld2D& Engine::physics2D() {
    if (!physics2D_) {
        physics2D_ = std::make_unique<PhysicsWorld2D>(*this);
        PhysicsWorld2D* world = physics2D_.get();
        AddPhysicsStepHook([world](double dt) { world->Step(dt); });
    }
    return *physics2D_;
}

void Engine::SetAudio(std::unique_ptr<AudioOutput> a) {
    if (a) audio_ = std::move(a);
}
void Engine::SetMicrophone(std::unique_ptr<MicrophoneInput> m) {
    if (m) microphone_ = std::move(m);
}

// ---------------------------------------------------------------- objects

void Engine::StructureChanged() {
    // One count for every engine of the process, so a list kept for an engine that
    // is gone never matches a new one made at the same address.
    static std::atomic<std::uint64_t> next{0};
    // The count is raised before it is read, so the first version given out is 1. Zero therefore
    // means that nothing has changed yet, and the tag cache refuses to answer for it.
    structureVersion_ = ++next;
}

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    // Ids only grow and are not reused, which lets Find take the lowest id as the oldest object
    // and lets queues recognise an object that has been freed.
    std::uint64_t id = nextId_++;
    auto g = std::make_unique<GameObject>(*this, std::move(name), id);
    GameObject* raw = g.get();
    objects_.emplace(id, std::move(g));
    byName_.emplace(raw->name(), raw);
    // The active scene is only the default: with a parent, the parent's scene replaces it below. A
    // child made under a root that survives loads thus gets -1 and survives with it.
    raw->scene_ = activeScene_;
    // While a scene is being built, new objects are collected here so that SwitchScene can wake
    // them once the whole scene stands.
    if (building_) builtObjects_.push_back(raw);
    StructureChanged();
    // A parent that is already destroyed is ignored and the new object becomes a root, since a
    // link to the parent would dangle once it is freed.
    if (parent && !parent->destroyed_) {
        raw->parent_ = parent;
        parent->children_.push_back(raw);
        raw->scene_ = parent->scene_;
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        roots_.push_back(raw);
    }
    return raw;
}

GameObject* Engine::Lookup(std::uint64_t id) const {
    auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : it->second.get();
}

// Call this after the name has changed: the old name is passed in and the new one is read from the
// object. Several objects may share a name, so the entry is matched by pointer and the others
// under the old name stay.
void Engine::RenameObject(GameObject* g, const std::string& oldName) {
    ++namesVersion_;
    auto range = byName_.equal_range(oldName);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second == g) {
            byName_.erase(it);
            break;
        }
    byName_.emplace(g->name(), g);
}

// Call this after parent_ has been set. Only the two crossings between root and child touch the
// root list; a move from one parent to another just raises the version. An object that becomes a
// root goes to the end.
void Engine::ReparentRoot(GameObject* g, GameObject* oldParent) {
    StructureChanged();
    if (!oldParent && g->parent_) roots_.erase(std::remove(roots_.begin(), roots_.end(), g), roots_.end());
    if (oldParent && !g->parent_) roots_.push_back(g);
}

// Nothing is freed here. The object is queued and FinishFrame frees it, so callbacks that are
// running can go on using it until then. The delay counts in game time and so stands still at time
// scale 0.
void Engine::Destroy(GameObject* obj, double delay) {
    if (!obj || obj->destroyed_) return;
    if (delay > 0) {
        // The id is stored because the object may be freed in some other way before the delay is
        // over.
        delayedDestroy_.push_back({time_.time + delay, obj->id()});
        return;
    }
    // The whole subtree is marked at once, so none of its components gets a Start, FixedUpdate,
    // Update or LateUpdate in the rest of the frame. Only the top object is queued, as DestroyNow
    // takes its children along.
    std::vector<GameObject*> stack{obj};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->destroyPending_ = true;
        for (auto* c : g->children_) stack.push_back(c);
    }
    pendingDestroy_.push_back(obj);
}

void Engine::Destroy(Component* c) {
    if (!c || c->destroyed_) return;
    // Set right away so that the callback passes skip the component from now on, and so that a
    // second Destroy returns early and doesn't queue it twice.
    c->destroyed_ = true;
    StructureChanged();
    pendingDestroyComponents_.push_back(c);
}

// Scene -1 marks what SwitchScene leaves alone.
void Engine::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    GameObject* root = obj;
    if (root->parent_) {
        Log::Warning("DontDestroyOnLoad on ", obj->Path(), ": only a whole root can survive loads; keeping its root");
        while (root->parent_) root = root->parent_;
    }
    // Every object of the tree is marked, not just the root, because a child that is later
    // detached becomes a root itself and is then judged by its own scene number.
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->scene_ = -1;
        for (auto* c : g->children_) stack.push_back(c);
    }
}

// The path must not be empty, since its first character is read; both callers check that. For
// "/Canvas/Panel/Title" the root name is "Canvas", and "Panel/Title" is looked up from that root's
// transform.
GameObject* Engine::FindByPath(std::string_view path, bool shownOnly) const {
    if (path.front() == '/') path.remove_prefix(1);
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    auto counts = [shownOnly](const GameObject& g) { return shownOnly ? g.activeInHierarchy_ : !g.destroyed_; };
    // Several roots may have the same name, so a root that lacks the rest of the path doesn't end
    // the search.
    for (auto* r : roots_) {
        if (r->name() != first || !counts(*r)) continue;
        if (slash == std::string_view::npos) return r;
        Transform* t = r->transform().Find(path.substr(slash + 1));
        if (t && counts(t->gameObject())) return &t->gameObject();
    }
    return nullptr;
}

// Finds shown objects only. A slash anywhere makes the text a path; otherwise it is an exact name,
// answered from the name index without walking the tree.
GameObject* Engine::Find(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    if (nameOrPath.find('/') != std::string_view::npos) return FindByPath(nameOrPath, true);
    auto range = byName_.equal_range(std::string(nameOrPath));
    GameObject* best = nullptr;
    for (auto it = range.first; it != range.second; ++it) {
        GameObject* g = it->second;
        if (!g->activeInHierarchy_ || g->destroyed_) continue;
        if (!best || g->id() < best->id()) best = g;  // the oldest one, so the answer is stable
    }
    return best;
}

// Unlike Find, this counts hidden objects too, so it can be true where Find returns null.
bool Engine::Exists(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return false;
    if (nameOrPath.find('/') != std::string_view::npos) return FindByPath(nameOrPath, false) != nullptr;
    auto range = byName_.equal_range(std::string(nameOrPath));
    for (auto it = range.first; it != range.second; ++it)
        if (!it->second->destroyed_) return true;
    return false;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    // Untagged objects are not kept in tagged_, so this one tag needs a walk of the tree. Roots
    // and children are pushed in reverse to come off the stack in hierarchy order.
    if (tag == kUntagged) {
        std::vector<GameObject*> stack(roots_.rbegin(), roots_.rend());
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            // Leaving here also skips everything below, since the children of a hidden object are
            // hidden as well.
            if (!g->activeInHierarchy_) continue;
            if (g->tag() == tag && !g->destroyed_) out.push_back(g);
            for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(*it);
        }
        return out;
    }
    // An answer is reused while the structure version stands still. That holds only if whatever
    // changes visibility, tags or order calls StructureChanged; otherwise a stale list with
    // pointers to freed objects could come back.
    auto known = tagAnswers_.find(std::string(tag));
    if (known != tagAnswers_.end() && structureVersion_ != 0 && known->second.version == structureVersion_)
        return known->second.objects;
    // A shown object's parents are all shown, so its root is among the roots.
    for (GameObject* g : tagged_)
        if (g->activeInHierarchy_ && !g->destroyed_ && g->tag() == tag) out.push_back(g);
    if (out.size() >= 2) SortInHierarchyOrder(out);
    TagAnswer& answer = tagAnswers_[std::string(tag)];
    answer.version = structureVersion_;
    answer.objects = out;
    return out;
}

void Engine::SortInHierarchyOrder(std::vector<GameObject*>& out) const {
    // Hierarchy order, as a walk from the roots finds them: the root's place, then
    // the sibling index at each level down (a parent comes before its children).
    auto placeOf = [this](const GameObject* g) {
        // An object's place is its list of positions from the root down. The first child of the
        // third root has {2, 0}, which sorts after its parent {2} and before the next root {3}.
        std::vector<std::size_t> place;
        for (; g->parent_; g = g->parent_) {
            const auto& ch = g->parent_->children_;
            place.push_back(std::size_t(std::find(ch.begin(), ch.end(), g) - ch.begin()));
        }
        place.push_back(std::size_t(std::find(roots_.begin(), roots_.end(), g) - roots_.begin()));
        std::reverse(place.begin(), place.end());
        return place;
    };
    std::vector<std::pair<std::vector<std::size_t>, GameObject*>> placed;
    for (GameObject* g : out) placed.emplace_back(placeOf(g), g);
    // Two objects can't share a place, so the pointer in the pair never decides the order.
    std::sort(placed.begin(), placed.end());
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = placed[i].second;
}

// Call this after the tag has changed. An object set back to Untagged stays listed until it is
// destroyed, which is why the tag search compares the tag of each listed object again.
void Engine::RetagObject(GameObject* g) {
    StructureChanged();
    if (g->tag() != kUntagged && std::find(tagged_.begin(), tagged_.end(), g) == tagged_.end()) tagged_.push_back(g);
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

// Find skips hidden objects, so a message to one counts as a missed call with no receiver.
bool Engine::SendMessageTo(std::string_view objectName, std::string_view method, const MessageArg& arg) {
    GameObject* g = Find(objectName);
    if (!g) {
        RecordMissedCall("no object", objectName, method);
        return false;
    }
    // A shown object that takes no such message records the miss itself.
    return g->SendMessage(method, arg);
}

GameObject* Engine::FindNeeded(std::string_view nameOrPath, std::string_view purpose) {
    GameObject* g = Find(nameOrPath);
    if (!g) RecordMissedCall("no lookup", nameOrPath, purpose);
    return g;
}

void Engine::RecordMissedCall(std::string_view kind, std::string_view target, std::string_view what) {
    Log::Warning("call by name missed (", kind, "): ", what, " to ", target, " in scene ", activeScene_);
    // Repeats are counted in one entry for each kind, target, purpose and scene. The same miss
    // twice in scene 3 gives one entry with times 2, and the same miss in scene 4 starts another.
    for (auto& m : missedCalls_)
        if (m.kind == kind && m.target == target && m.what == what && m.scene == activeScene_) {
            m.times++;
            return;
        }
    // Distinct misses are few (names are written in the code); the bound only guards a runaway loop.
    constexpr std::size_t kMaxDistinct = 4096;
    // Once the table is full, new misses still reach the log but are no longer recorded; known
    // ones go on counting.
    if (missedCalls_.size() >= kMaxDistinct) return;
    missedCalls_.push_back({std::string(kind), std::string(target), std::string(what), activeScene_, 1});
}

// ---------------------------------------------------------------- components

void Engine::RegisterComponent(Component* c) {
    // The index ties together components_, componentCallbacks_ and the lists in withCallback_.
    // Both arrays must grow in step, or a component would be called by another's callback bits.
    c->registryIndex_ = components_.size();
    components_.push_back(c);
    componentCallbacks_.push_back(c->callbacks_);
    ListCallbacks(c->registryIndex_, c->callbacks_);
}

// Each set bit puts the index into the list of that slot: the bits 101 go to slots 0 and 2. The
// lists stay ascending and free of duplicates, which the passes rely on.
void Engine::ListCallbacks(std::size_t index, std::uint8_t callbacks) {
    for (int slot = 0; slot < int(withCallback_.size()); ++slot) {
        if (!(callbacks & (1u << slot))) continue;
        auto& list = withCallback_[std::size_t(slot)];
        // A newly registered component has the highest index, so it can usually just be appended.
        // The search below serves an older one that is listed later.
        if (list.empty() || list.back() < index) {
            list.push_back(index);
            continue;
        }
        auto at = std::lower_bound(list.begin(), list.end(), index);
        if (at == list.end() || *at != index) list.insert(at, index);
    }
}

// Takes a component through Awake once, OnEnable each time it becomes active, and a queued Start.
// Each flag is set before its callback, so a callback that leads back here doesn't run it a second
// time.
void Engine::ActivateComponent(Component* c) {
    if (c->destroyed_) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    // Checked again because Awake may have destroyed the component or hidden its object.
    if (c->destroyed_ || !c->owner_->activeInHierarchy_) return;
    if (c->enabled_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        // A later showing gets a higher number, which ChooseKeyHandler uses to settle a tie
        // between components on the same layer.
        c->shownSerial_ = ++shownSerial_;
        c->OnEnable();
    }
    // Start waits for RunStarts. The queued flag keeps a component that is hidden and shown again
    // in the meantime from being queued twice.
    if (c->enabled_ && !c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        pendingStart_.push_back(c);
    }
}

// OnDisable answers an earlier OnEnable and is skipped without one. The flag is cleared first, so
// a nested call does nothing.
void Engine::DeactivateComponent(Component* c) {
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
}

// Does nothing during a scene build; SwitchScene wakes the objects afterwards, so an Awake can
// find objects that were built later. The loop goes by index because a callback may add components
// to the list.
void Engine::OnHierarchyActivated(GameObject* g) {
    if (building_) return;
    for (std::size_t i = 0; i < g->components_.size(); ++i) {
        if (!g->activeInHierarchy_) return;  // a callback hid it again
        ActivateComponent(g->components_[i].get());
    }
}

// Hiding ends the tasks of a component but leaves its delayed calls in place; those are cancelled
// only when it is destroyed or on request.
void Engine::OnHierarchyDeactivated(GameObject* g) {
    for (std::size_t i = 0; i < g->components_.size(); ++i) {
        Component* c = g->components_[i].get();
        StopTasks(c, nullptr);
        DeactivateComponent(c);
    }
}

void Engine::DestroyComponentNow(Component* c) {
    StopTasks(c, nullptr);
    CancelInvokes(c, nullptr);
    DeactivateComponent(c);
    // A component that never woke has nothing to take down, so it gets no OnDestroy.
    if (c->awoken_) c->OnDestroy();
    // Swept again after OnDisable and OnDestroy have run, so that no live record still points at
    // the component when it is freed below.
    StopTasks(c, nullptr);
    CancelInvokes(c, nullptr);
    // The slot is emptied, not erased. Erasing would shift the indices that other components, the
    // callback lists and a pass in progress depend on. FinishFrame closes the gaps later.
    if (c->registryIndex_ < components_.size() && components_[c->registryIndex_] == c) {
        components_[c->registryIndex_] = nullptr;
        deadComponents_++;
    }
    pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), c), pendingStart_.end());
    auto& list = c->owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void Engine::DestroyNow(GameObject* g) {
    // The whole subtree is disabled first (top down), then destroyed bottom up, so a
    // parent's OnDestroy still finds its own components.
    std::vector<GameObject*> order;
    // The walk puts parents before their children. Read forwards it gives the order for disabling,
    // and backwards the order for destroying.
    std::vector<GameObject*> stack{g};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
    StructureChanged();
    for (GameObject* o : order) {
        o->destroyed_ = true;
        for (auto& c : o->components_) {
            c->destroyed_ = true;
            StopTasks(c.get(), nullptr);
            CancelInvokes(c.get(), nullptr);
            DeactivateComponent(c.get());
        }
    }
    // All OnDestroy callbacks run before the first object is freed, so each of them can still
    // reach the whole subtree.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        for (auto& c : (*it)->components_)
            if (c->awoken_) c->OnDestroy();
    // Children are freed before their parent because each one takes itself out of the parent's
    // child list, which must still exist.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* o = *it;
        for (auto& c : o->components_) {
            StopTasks(c.get(), nullptr);
            CancelInvokes(c.get(), nullptr);
            if (c->registryIndex_ < components_.size() && components_[c->registryIndex_] == c.get()) {
                components_[c->registryIndex_] = nullptr;
                deadComponents_++;
            }
            pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), c.get()), pendingStart_.end());
        }
        if (o->parent_) {
            auto& ch = o->parent_->children_;
            ch.erase(std::remove(ch.begin(), ch.end(), o), ch.end());
        } else {
            roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end());
        }
        auto range = byName_.equal_range(o->name());
        for (auto n = range.first; n != range.second; ++n)
            if (n->second == o) {
                byName_.erase(n);
                break;
            }
        // Each list that keeps raw object pointers has to drop this one before it is freed. That
        // also removes double entries and children queued on their own, which FinishFrame would
        // otherwise read after they are gone.
        pendingDestroy_.erase(std::remove(pendingDestroy_.begin(), pendingDestroy_.end(), o), pendingDestroy_.end());
        tagged_.erase(std::remove(tagged_.begin(), tagged_.end(), o), tagged_.end());
        builtObjects_.erase(std::remove(builtObjects_.begin(), builtObjects_.end(), o), builtObjects_.end());
        // The id table owns the object, so this line frees it and must come last.
        objects_.erase(o->id());
    }
}

template <class F> void Engine::ForEachLiveComponent(F&& f) {
    // The count is taken up front, so components made by a callback are left out of this pass.
    // Access by index stays valid when the registry grows underneath.
    for (std::size_t i = 0, n = components_.size(); i < n && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && !c->destroyed_) f(c);
    }
}

template <class F> void Engine::ForEachLiveComponentWith(std::uint8_t callback, F&& f) {
    // Most components (sprites, texts, colliders) have nothing to do each frame: only the
    // places listed for this callback are visited. Components made during the pass wait
    // for the next one; a place listed during the pass behind the one visited waits too.
    const auto& list = withCallback_[std::size_t(std::countr_zero(unsigned(callback)))];
    const std::size_t n = components_.size();
    std::size_t next = 0;  // the lowest place not yet visited: the list may grow while f runs
    for (std::size_t k = 0; k < list.size(); ++k) {
        const std::size_t i = list[k];
        if (i >= n || i >= components_.size()) break;
        // An insertion in front shifts the list. After place 3 is visited in {3, 5}, adding 1
        // makes it {1, 3, 5}, and the next position holds 3 again. It lies below next, which is 4,
        // and is skipped, as a 1 would be.
        if (i < next) continue;
        next = i + 1;
        // The lists are only added to between clean-ups, so the stored bits decide whether the
        // component still wants this callback.
        if (!(componentCallbacks_[i] & callback)) continue;
        Component* c = components_[i];
        if (c && !c->destroyed_) f(c);
    }
}

// ---------------------------------------------------------------- delayed calls

void Engine::ScheduleInvoke(Component* c, const std::string& method, double delay, double period) {
    if (!c || c->destroyed_) return;
    bool known = std::any_of(c->handlers_.begin(), c->handlers_.end(),
                             [&](const MessageHandler& h) { return h.name == method && h.paramType == 0; });
    // An unknown method is only warned about; the call is queued all the same.
    if (!known) Log::Warning("delayed call ", method, " on ", c->name(), ": no such method without arguments");
    // A negative delay counts as zero. A negative period means a single call, zero means once in
    // each frame, and a positive one repeats at that interval.
    invokes_.push_back({c, method, time_.time + std::max(0.0, delay), period});
}

// Records are only marked, because a handler may call this while RunInvokes is going through the
// list. RunInvokes removes them at its end. A null method cancels every call of the component.
void Engine::CancelInvokes(Component* c, const std::string* method) {
    for (auto& r : invokes_)
        if (r.target == c && (!method || r.method == *method)) r.cancelled = true;
}

bool Engine::IsInvoking(const Component* c, const std::string& method) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const InvokeRecord& r) { return !r.cancelled && r.target == c && r.method == method; });
}

std::size_t Engine::PendingInvokeCount() const {
    return std::size_t(std::count_if(invokes_.begin(), invokes_.end(), [](const InvokeRecord& r) { return !r.cancelled; }));
}

void Engine::RunInvokes() {
    // Calls scheduled by a handler lie beyond this count and wait for the next frame.
    for (std::size_t i = 0, n = invokes_.size(); i < n; ++i) {
        for (int guard = 0; guard < kMaxRepeatsPerFrame; ++guard) {
            // Fetched anew in each round, and the name is copied below, because the handler may
            // schedule calls and so move the records in memory.
            InvokeRecord& r = invokes_[i];
            if (r.cancelled || r.due > time_.time + kTimeEpsilon) break;
            Component* target = r.target;
            std::string method = r.method;
            // Updated before the handler runs, so a handler that cancels its own call has the last
            // word. With due 1.0, period 0.5 and time 2.2 it runs for 1.0, 1.5 and 2.0 and is left
            // due at 2.5.
            if (r.period < 0) r.cancelled = true;
            else r.due = r.period > 0 ? r.due + r.period : time_.time + kTimeEpsilon * 10;
            bool once = r.period <= 0;
            target->Receive(method, {});
            if (once) break;
        }
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const InvokeRecord& r) { return r.cancelled; }),
                   invokes_.end());
}

// ---------------------------------------------------------------- tasks

void SuspendCurrentTask(std::coroutine_handle<> h, WaitKind kind, double seconds) {
    Engine::Current().SuspendCurrent(h, kind, seconds);
}

void Engine::SuspendCurrent(std::coroutine_handle<> h, WaitKind kind, double seconds) {
    if (!currentTask_) {
        Log::Error("a wait outside a running task is ignored");
        return;
    }
    // The handle may belong to a coroutine nested inside the task. It is kept apart from root,
    // which stays the frame to check for the end and to destroy.
    TaskRecord& r = *currentTask_;
    r.resumeAt = h;
    r.wait = kind;
    // Lets a wait for the next frame tell a later frame from the rest of this one.
    r.frame = time_.frameCount;
    if (kind == WaitKind::GameSeconds) r.until = time_.time + seconds;
    else if (kind == WaitKind::RealSeconds) r.until = time_.realtimeSinceStartup + seconds;
}

// Runs the task at once, inside this call, up to its first wait. A task whose owner is missing,
// destroyed or hidden is not started.
void Engine::StartTask(Component* c, const std::string& name, Task task) {
    if (!task.Valid()) return;
    if (!c || c->destroyed_ || !c->owner_->activeInHierarchy_) {
        Log::Warning("task ", name, " not started: its object is hidden");
        return;
    }
    auto rec = std::make_unique<TaskRecord>();
    rec->owner = c;
    rec->name = name;
    // From here on the engine owns the coroutine frame and has to destroy it, either in ResumeTask
    // or in StopTasks.
    rec->root = task.Release();
    rec->resumeAt = rec->root;
    TaskRecord* raw = rec.get();
    tasks_.push_back(std::move(rec));
    ResumeTask(*raw);
}

void Engine::ResumeTask(TaskRecord& r) {
    // A running task may start another one, so the outer task is remembered and put back; its
    // later waits are then recorded for the right task.
    TaskRecord* prev = currentTask_;
    currentTask_ = &r;
    r.running = true;
    // Reset so that the check below works: a task that has suspended but still shows None used a
    // wait that never reached SuspendCurrent, and nothing would ever resume it.
    r.wait = WaitKind::None;
    r.resumeAt.resume();
    r.running = false;
    currentTask_ = prev;
    bool done = r.root.done();
    // The error lives in the coroutine's promise, so it must be read before the frame is destroyed
    // below.
    if (done && r.root.promise().error) {
        try {
            std::rethrow_exception(r.root.promise().error);
        } catch (const std::exception& e) {
            Log::Error("task ", r.name, " on ", r.owner->name(), " failed: ", e.what());
        } catch (...) {
            Log::Error("task ", r.name, " on ", r.owner->name(), " failed");
        }
    }
    if (!done && r.wait == WaitKind::None && !r.stopped) {
        Log::Error("task ", r.name, " waited on something the engine does not know; it is stopped");
        done = true;
    }
    // Covers a task that was stopped while it ran. StopTasks can't destroy a frame that is
    // executing, so it leaves that to this point.
    if (done || r.stopped) {
        r.root.destroy();
        r.root = {};
    }
}

// A null name stops all tasks of the component. The record stays in the list with an empty root
// until PurgeTasks, so a loop over the tasks keeps its positions.
void Engine::StopTasks(const Component* c, const std::string* name) {
    for (auto& r : tasks_) {
        if (!r->root || r->owner != c || (name && r->name != *name)) continue;
        if (r->running) {
            r->stopped = true;  // destroyed once it yields
        } else {
            r->root.destroy();
            r->root = {};
        }
    }
}

bool Engine::IsTaskRunning(const Component* c, const std::string& name) const {
    return std::any_of(tasks_.begin(), tasks_.end(), [&](const auto& r) {
        return r->root && !r->stopped && r->owner == c && r->name == name;
    });
}

void Engine::ResumeTasks(WaitKind phase) {
    // Tasks started by the ones resumed here lie beyond this count. The record pointer survives
    // growth of the list because each record is allocated on its own.
    for (std::size_t i = 0, n = tasks_.size(); i < n; ++i) {
        TaskRecord* r = tasks_[i].get();
        if (!r->root || r->stopped || r->running) continue;
        bool due = false;
        switch (r->wait) {
            case WaitKind::GameSeconds:
                // Timed waits are checked once a frame, in the same phase as waits for the next
                // frame. Ending a wait during the physics or end-of-frame phase is left to its own
                // kind.
                due = phase == WaitKind::NextFrame && time_.time + kTimeEpsilon >= r->until;
                break;
            case WaitKind::RealSeconds:
                due = phase == WaitKind::NextFrame && time_.realtimeSinceStartup + kTimeEpsilon >= r->until;
                break;
            case WaitKind::NextFrame:
                // A task that begins to wait during Update in frame 10 is seen by this phase later
                // in frame 10, and must not go on before frame 11.
                due = phase == WaitKind::NextFrame && time_.frameCount > r->frame;
                break;
            case WaitKind::EndOfFrame:
                due = phase == WaitKind::EndOfFrame;
                break;
            case WaitKind::PhysicsStep:
                due = phase == WaitKind::PhysicsStep;
                break;
            case WaitKind::None:
                break;
        }
        if (due) ResumeTask(*r);
    }
    PurgeTasks();
}

void Engine::PurgeTasks() {
    if (currentTask_) return;  // records are in use further up the stack
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), [](const auto& r) { return !r->root; }), tasks_.end());
}

// ---------------------------------------------------------------- frame

void Engine::RunStarts() {
    // A Start may create objects whose own Starts are queued in turn; the loop runs those in the
    // same frame, before any update.
    while (!pendingStart_.empty()) {
        std::vector<Component*> batch;
        // The batch is swapped out so that additions to the queue don't disturb the loop over it.
        batch.swap(pendingStart_);
        for (Component* c : batch) {
            c->startQueued_ = false;
            if (c->destroyed_ || c->started_ || c->owner_->destroyPending_) continue;
            if (!c->isActiveAndEnabled()) continue;  // queued again when shown or enabled
            c->started_ = true;
            c->Start();
        }
    }
}

// The clock follows real time, so neither the time scale nor the cap on long frames slows it down.
void Engine::AdvanceClock() { clock_.SetRealTime(time_.realtimeSinceStartup); }

namespace {
// Marks whose callback runs, so that the keys read in it are that component's share.
struct ReadingKeys {
    // The flag tells whether the component competes for keys at all; a negative layer means it
    // doesn't. The destructor clears the reader even if the callback throws, and copying is off
    // because a copy would clear it too early.
    ReadingKeys(InputState& in, const Component* c) : in_(in) { in_.SetReader(c->id(), c->KeyLayer() >= 0); }
    ~ReadingKeys() { in_.SetReader(0, false); }
    ReadingKeys(const ReadingKeys&) = delete;
    ReadingKeys& operator=(const ReadingKeys&) = delete;
    InputState& in_;
};
}  // namespace

void Engine::ChooseKeyHandler() {
    // Chosen before any update runs: what this frame's callbacks show or enable is not
    // in the running, so a release that opens a screen is not also taken by it.
    input_.SetKeyHandler(0);
    // Without a key change there is nothing to hand out, and the handler stays at 0, meaning none.
    if (!input_.AnyKeyChange()) return;
    const Component* best = nullptr;
    int bestLayer = -1;
    for (std::uint8_t slot : {Component::kUpdate, Component::kLateUpdate, Component::kFixedUpdate}) {
        for (std::size_t i : withCallback_[std::size_t(std::countr_zero(unsigned(slot)))]) {
            if (i >= components_.size()) break;
            const Component* c = components_[i];
            if (!c || c->destroyed_ || !c->started_ || c->owner_->destroyPending_ || !c->isActiveAndEnabled()) continue;
            const int layer = c->KeyLayer();
            if (layer < 0) continue;
            // The highest layer wins, and within it the component shown last: of serials 7 and 9
            // on layer 2, 9 is taken. On a tie best can't be null, since bestLayer starts below
            // every layer let through.
            if (layer > bestLayer || (layer == bestLayer && c->shownSerial_ > best->shownSerial_)) {
                best = c;
                bestLayer = layer;
            }
        }
    }
    if (best) input_.SetKeyHandler(best->id());
}

// The first half of a frame; FinishFrame is the second. Starts come before the physics steps, then
// Update, delayed calls, tasks, internal updates and LateUpdate, so each stage sees what the
// earlier ones did.
void Engine::Step(double realSeconds) {
    // Written as a negated comparison so that NaN is caught along with negative values. Such a
    // frame still runs, with no time passing.
    if (!(realSeconds >= 0) || !std::isfinite(realSeconds)) realSeconds = 0;
    time_.frameCount++;
    time_.realtimeSinceStartup += realSeconds;
    time_.unscaledTime += realSeconds;
    time_.unscaledDeltaTime = realSeconds;
    AdvanceClock();
    // The cap comes before the scale. With a cap of 0.25 and a scale of 0.5, a stall of 2 seconds
    // moves game time by 0.125, while unscaled time takes the full 2.
    double dt = std::min(realSeconds, time_.maximumDeltaTime) * double(time_.timeScale);
    time_.deltaTime = dt;
    time_.time += dt;

    mainThread_.Drain();
    coveredAtFrameStart_ = covers_ > 0;
    input_.BeginFrame();
    microphone_->Pump();
    RunStarts();
    // After the starts: a scene loaded under a window has set itself up before it hears
    // that it is paused.
    SyncCover();
    ChooseKeyHandler();

    // Physics steps catch up with game time.
    while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + kTimeEpsilon) {
        // With fixed time 1.00, a step of 0.02 and game time 1.05, steps run for 1.02 and 1.04,
        // and the remaining 0.01 is carried into the next frame.
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        ForEachLiveComponentWith(Component::kFixedUpdate, [this](Component* c) {
            // Tested right before each call, because a callback earlier in the same pass may have
            // hidden, disabled or destroyed this component.
            if (c->started_ && !c->owner_->destroyPending_ && c->isActiveAndEnabled()) {
                ReadingKeys reading(input_, c);
                c->FixedUpdate();
            }
        });
        // Physics moves after the FixedUpdate pass, so it works with what the components set in
        // this step. Tasks waiting for the step then see its result.
        for (auto& hook : physicsHooks_) hook(time_.fixedDeltaTime);
        time_.inFixedStep = false;
        ResumeTasks(WaitKind::PhysicsStep);
    }

    ForEachLiveComponentWith(Component::kUpdate, [this](Component* c) {
        if (c->started_ && !c->owner_->destroyPending_ && c->isActiveAndEnabled()) {
            ReadingKeys reading(input_, c);
            c->Update();
        }
    });
    RunInvokes();
    ResumeTasks(WaitKind::NextFrame);
    // This pass doesn't ask for a finished Start, so it also reaches components that were made or
    // shown during this frame, as long as they are in the registry when it begins.
    ForEachLiveComponentWith(Component::kInternalUpdate, [dt](Component* c) {
        if (c->internalUpdate_ && c->isActiveAndEnabled()) c->InternalUpdate(dt);
    });
    // Sound runs on real seconds, untouched by the time scale.
    audio_->Advance(realSeconds);
    ForEachLiveComponentWith(Component::kLateUpdate, [this](Component* c) {
        if (c->started_ && !c->owner_->destroyPending_ && c->isActiveAndEnabled()) {
            ReadingKeys reading(input_, c);
            c->LateUpdate();
        }
    });
}

// Only queues the request: true means that the name was accepted, not that a file exists. A
// leading slash is dropped, so "/shots/a.png" means "shots/a.png" in the data folder.
bool Engine::CaptureScreenshot(std::string_view relative) {
    if (!relative.empty() && relative.front() == '/') relative.remove_prefix(1);
    if (config_.dataDir.empty()) {
        Log::Warning("screen capture: there is no data folder to write ", relative, " into");
        return false;
    }
    if (!Resources::IsSafeRelative(relative)) {
        Log::Warning("screen capture: refused a file name outside the data folder");
        return false;
    }
    captureRequests_.push_back((std::filesystem::path(config_.dataDir) / std::string(relative)).string());
    return true;
}

// The second half of the frame, where freeing objects and replacing scenes happens after the
// callback passes are over. End-of-frame tasks go first and still find the objects that are about
// to go.
void Engine::FinishFrame() {
    // A capture the frame loop did not take had no backend drawing this frame.
    for (const std::string& file : TakeCaptureRequests())
        Log::Warning("screen capture: nothing drew this frame; ", file, " is not written");
    ResumeTasks(WaitKind::EndOfFrame);
    for (auto it = delayedDestroy_.begin(); it != delayedDestroy_.end();) {
        if (it->first <= time_.time + kTimeEpsilon) {
            // Without a delay, Destroy adds to pendingDestroy_ and not to the list being walked,
            // so the iterator stays valid and the object is freed further down in this same frame.
            if (GameObject* g = Lookup(it->second)) Destroy(g);
            it = delayedDestroy_.erase(it);
        } else {
            ++it;
        }
    }
    // Components go before objects: freeing an owner first would leave a dangling pointer in this
    // list. The loop runs until the list is empty, so it also takes what a callback adds.
    while (!pendingDestroyComponents_.empty()) {
        Component* c = pendingDestroyComponents_.back();
        pendingDestroyComponents_.pop_back();
        DestroyComponentNow(c);
    }
    while (!pendingDestroy_.empty()) {
        GameObject* g = pendingDestroy_.back();
        pendingDestroy_.pop_back();
        if (objects_.count(g->id())) DestroyNow(g);
    }
    RunAsyncLoads();
    if (pendingScene_ >= 0) {
        int s = pendingScene_;
        // Cleared before the switch, so a LoadScene called while the new scene wakes is kept for
        // the next frame.
        pendingScene_ = -1;
        SwitchScene(s);
    }
    // Closes the gaps only when there are many and they outnumber the live entries: of 600 slots,
    // 301 dead ones trigger it and 300 don't. It is done here because no component pass is under
    // way.
    if (deadComponents_ > 256 && deadComponents_ * 2 > components_.size()) {
        std::vector<Component*> live;
        std::vector<std::uint8_t> liveCallbacks;
        live.reserve(components_.size() - deadComponents_);
        liveCallbacks.reserve(live.capacity());
        for (Component* c : components_)
            if (c) {
                c->registryIndex_ = live.size();
                live.push_back(c);
                liveCallbacks.push_back(c->callbacks_);
            }
        components_.swap(live);
        componentCallbacks_.swap(liveCallbacks);
        deadComponents_ = 0;
        // The indices have just changed, so the old lists point at wrong places and are rebuilt.
        // Going upwards makes each insertion a plain append.
        for (auto& list : withCallback_) list.clear();
        for (std::size_t i = 0; i < components_.size(); ++i) ListCallbacks(i, componentCallbacks_[i]);
    }
}

void Engine::AdvanceRealTimeOnly(double seconds) {
    // Also turns away NaN. Game time and the frame count stand still here; only real time, the
    // clock and the sound move on.
    if (!(seconds > 0)) return;
    time_.realtimeSinceStartup += seconds;
    time_.unscaledTime += seconds;
    AdvanceClock();
    audio_->Advance(seconds);
}

void Engine::DeliverPause(bool paused) {
    ForEachLiveComponent([paused](Component* c) {
        if (c->isActiveAndEnabled()) c->OnApplicationPause(paused);
    });
    // Saved after the callbacks, so that preferences they set are written too.
    if (paused) prefs_->Save();
}

void Engine::DeliverFocus(bool focused) {
    ForEachLiveComponent([focused](Component* c) {
        if (c->isActiveAndEnabled()) c->OnApplicationFocus(focused);
    });
}

void Engine::ApplicationPause(bool paused) {
    // Noted even while a window covers the game, because SyncCover needs it to decide whether it
    // has to report anything.
    paused_ = paused;
    // Behind a window of the phone's own the game is paused already; it hears of the
    // resume only once the window has gone.
    if (coverPaused_) {
        // The components have already been told of a pause, but preferences changed since then
        // still have to be stored.
        if (paused) prefs_->Save();
        return;
    }
    DeliverPause(paused);
}

void Engine::ApplicationFocus(bool focused) {
    // A change of focus under a window is dropped. SyncCover reports the focus as regained when
    // the window goes.
    if (coverPaused_) return;
    DeliverFocus(focused);
}

void Engine::SyncCover() {
    const bool want = covers_ > 0;
    // Reports only the change between no window and at least one, so a second window on top of the
    // first causes no further pause.
    if (want == coverPaused_) return;
    coverPaused_ = want;
    // Sent to the background meanwhile: the app's own pause and resume say it all.
    if (paused_) return;
    // The two directions mirror each other: focus is lost before the pause, and the resume comes
    // before focus returns.
    if (want) {
        DeliverFocus(false);
        DeliverPause(true);
    } else {
        DeliverPause(false);
        DeliverFocus(true);
    }
}

void Engine::ApplicationQuit() {
    // A phone pauses an app before it closes it: the pause is where the game stores
    // what it keeps and plans its reminders.
    if (!paused_ && !coverPaused_) {
        DeliverFocus(false);
        DeliverPause(true);
    }
    ForEachLiveComponent([](Component* c) {
        if (c->isActiveAndEnabled()) c->OnApplicationQuit();
    });
    // DeliverPause may have saved already, but OnApplicationQuit can change preferences after
    // that.
    prefs_->Save();
    quitRequested_ = true;
}

// ---------------------------------------------------------------- scenes

void Engine::LoadScene(int buildIndex) {
    if (!sceneTable_.Has(buildIndex)) {
        Log::Error("there is no scene with build index ", buildIndex);
        RecordMissedCall("no scene", std::to_string(buildIndex), "LoadScene");
        return;
    }
    // The switch waits for FinishFrame, so the caller's scene lives on until the frame ends. If
    // several loads are asked for in a frame, the last one wins.
    pendingScene_ = buildIndex;
}

AsyncOperationPtr Engine::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    if (!sceneTable_.Has(buildIndex)) {
        Log::Error("there is no scene with build index ", buildIndex);
        RecordMissedCall("no scene", std::to_string(buildIndex), "LoadScene");
        return op;  // never completes, as a failed load would not
    }
    asyncLoads_.push_back({buildIndex, op});
    return op;
}

void Engine::RunAsyncLoads() {
    // A background load takes a few frames and stops at 0.9 until it may switch.
    constexpr int kLoadFrames = 6;
    for (std::size_t i = 0; i < asyncLoads_.size();) {
        AsyncLoad& a = asyncLoads_[i];
        a.frames++;
        // Progress rises evenly, to 0.45 after three frames and 0.9 after six, and then holds
        // until activation is allowed.
        a.op->progress = std::min(0.9f, 0.9f * float(a.frames) / kLoadFrames);
        if (a.frames >= kLoadFrames && a.op->allowSceneActivation) {
            // Copied because the erase ends the reference and callbacks during the switch may add
            // loads. The copy shares the operation object, so the caller sees the final state.
            AsyncLoad done = a;
            asyncLoads_.erase(asyncLoads_.begin() + std::ptrdiff_t(i));
            SwitchScene(done.scene);
            // Set after the switch, so whoever sees isDone finds the new scene in place.
            done.op->progress = 1;
            done.op->isDone = true;
            return;  // a scene switch ends the other loads' frame
        }
        ++i;
    }
}

// Switches inside the call, so objects of the old scene, the caller's own included, are already
// freed when it returns.
void Engine::LoadSceneNow(int buildIndex) {
    if (!sceneTable_.Has(buildIndex)) {
        Log::Error("there is no scene with build index ", buildIndex);
        RecordMissedCall("no scene", std::to_string(buildIndex), "LoadScene");
        return;
    }
    SwitchScene(buildIndex);
}

void Engine::SwitchScene(int buildIndex) {
    const SceneInfo* info = sceneTable_.Get(buildIndex);
    if (!info) return;
    // As at shutdown: the scene's roots are all switched off before any is freed, so a
    // disable callback that reaches an object under another root still finds it there.
    std::vector<std::uint64_t> leaving;
    for (GameObject* r : roots_)
        if (r->scene_ != -1) leaving.push_back(r->id());
    for (std::uint64_t id : leaving)
        if (GameObject* r = Lookup(id)) r->SetActive(false);
    // The scene number is tested again because a disable callback may have asked for its root to
    // be kept.
    for (std::uint64_t id : leaving)
        if (GameObject* r = Lookup(id); r && r->scene_ != -1) DestroyNow(r);
    // Waiting timed destroys are dropped at a switch, also those for objects that survive it.
    delayedDestroy_.clear();
    // Must come before the build, as new objects take their scene number from it.
    activeScene_ = buildIndex;
    building_ = true;
    builtObjects_.clear();
    info->build(*this);
    building_ = false;
    std::vector<GameObject*> built;
    // Taken out of the member first, so the wake-up callbacks can't change the list being walked.
    // Objects built hidden are passed over and wake when they are first shown.
    built.swap(builtObjects_);
    for (GameObject* g : built) {
        if (!objects_.count(g->id()) || g->destroyed_ || !g->activeInHierarchy_) continue;
        OnHierarchyActivated(g);
    }
    Log::Info("scene ", buildIndex, " (", info->name, ") loaded");
    // The hooks run after Awake and OnEnable of the new scene but before its Starts, which wait
    // for the next Step.
    for (auto& hook : sceneLoadedHooks_) hook(buildIndex);
}

std::string Engine::activeSceneName() const {
    const SceneInfo* info = sceneTable_.Get(activeScene_);
    return info ? info->name : std::string();
}

// Registering an index again replaces the earlier scene.
void SceneTable::Register(int buildIndex, std::string name, SceneBuilder build) {
    scenes_[buildIndex] = SceneInfo{std::move(name), std::move(build)};
}

const SceneInfo* SceneTable::Get(int buildIndex) const {
    auto it = scenes_.find(buildIndex);
    return it == scenes_.end() ? nullptr : &it->second;
}

void SceneManager::LoadScene(int i) { Engine::Current().LoadScene(i); }
AsyncOperationPtr SceneManager::LoadSceneAsync(int i) { return Engine::Current().LoadSceneAsync(i); }
int SceneManager::ActiveSceneIndex() { return Engine::Current().activeScene(); }
std::string SceneManager::ActiveSceneName() { return Engine::Current().activeSceneName(); }

// ---------------------------------------------------------------- static access

float Time::deltaTime() { return float(Engine::Current().time().deltaTime); }
// Times are summed as doubles and narrowed only when read. Near 100000 seconds neighbouring floats
// lie about 0.008 apart, so short spans are better taken from deltaTime.
float Time::time() { return float(Engine::Current().time().time); }
float Time::unscaledDeltaTime() { return float(Engine::Current().time().unscaledDeltaTime); }
float Time::unscaledTime() { return float(Engine::Current().time().unscaledTime); }
float Time::realtimeSinceStartup() { return float(Engine::Current().time().realtimeSinceStartup); }
float Time::fixedDeltaTime() { return float(Engine::Current().time().fixedDeltaTime); }
float Time::timeScale() { return Engine::Current().time().timeScale; }
// Zero is allowed and stops game time while frames go on. Step reads the scale at its start, so a
// change made in a callback takes effect in the next frame.
void Time::SetTimeScale(float s) {
    if (!(s >= 0) || !std::isfinite(s)) {
        Log::Warning("time scale ", s, " refused");
        return;
    }
    Engine::Current().time().timeScale = s;
}
std::int64_t Time::frameCount() { return Engine::Current().time().frameCount; }

int Screen::width() { return Engine::Current().screenWidth(); }
int Screen::height() { return Engine::Current().screenHeight(); }
float Screen::dpi() { return Engine::Current().screenDpi(); }

// Now and UtcNow are built from the same count of seconds and differ only in the kind they are
// given.
DateTime Clock::Now() { return DateTime::FromUnixSeconds(UnixSeconds(), DateTimeKind::Local); }
DateTime Clock::UtcNow() { return DateTime::FromUnixSeconds(UnixSeconds(), DateTimeKind::Utc); }
double Clock::UnixSeconds() { return Engine::Current().clock().UnixSeconds(); }

}  // namespace engine
