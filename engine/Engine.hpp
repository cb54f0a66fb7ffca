#pragma once
// The engine: every live object, the frame loop with its callback order, time,
// scenes, delayed calls, tasks, input and the services a backend provides.
//
// Frame order: main-thread queue, input, pending Start calls, physics steps
// (FixedUpdate, then tasks waiting for a step), Update, delayed calls, tasks
// waiting for time or a frame, animators and particles, LateUpdate; the backend
// draws; then tasks waiting for the end of the frame, deferred destruction and
// scene switches.
#include <array>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/AudioOutput.hpp"
#include "engine/Clock.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/MainThreadQueue.hpp"
#include "engine/Message.hpp"
#include "engine/Prefs.hpp"
#include "engine/Scenes.hpp"
#include "engine/Task.hpp"

namespace engine {

// A call by name that found nothing to land on. Kinds: "no receiver" (a shown object took
// no such message), "no object" (a message to a name nothing shown carries), "no lookup"
// (a look-up whose caller needed the object), "no scene" (a load of an unregistered index),
// "no clip" (a sound asked for by an id its bank has no clip for).
struct MissedCall {
    std::string kind;
    std::string target;  // the object's name, or the scene's index
    std::string what;    // the message, or what the look-up was for
    int scene = -1;      // the scene shown when it happened
    int times = 1;
};

struct TimeState {
    double time = 0;               // scaled game time
    double deltaTime = 0;          // scaled
    double unscaledTime = 0;
    double unscaledDeltaTime = 0;
    double realtimeSinceStartup = 0;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0;
    double maximumDeltaTime = 1.0 / 3.0;
    float timeScale = 1;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

struct EngineConfig {
    std::string dataDir;           // empty: preferences stay in memory
    double startUnixSeconds = 0;   // wall clock at start
    int screenWidth = 540;
    int screenHeight = 960;
    float screenDpi = 160;
};

class PhysicsWorld2D;

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // The engine game code talks to (the latest one constructed and still alive).
    static Engine& Current();
    static Engine* CurrentOrNull();

    // ---- objects ----
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Destroyed at the end of the frame (or after `delay` seconds of game time).
    void Destroy(GameObject* obj, double delay = 0);
    void Destroy(Component* c);
    // The object (a root) and everything below it survive scene loads.
    void DontDestroyOnLoad(GameObject* obj);
    // Only shown objects are found; "a/b/c" walks a path from a root.
    GameObject* Find(std::string_view nameOrPath) const;
    // Whether an object of that name or path is in the scene, shown or hidden.
    bool Exists(std::string_view nameOrPath) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    GameObject* FindWithTag(std::string_view tag) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (auto* r : roots_)
            if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto* r : roots_) {
            auto v = r->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), v.begin(), v.end());
        }
        return out;
    }
    const std::vector<GameObject*>& Roots() const { return roots_; }
    GameObject* Lookup(std::uint64_t id) const;
    std::size_t ObjectCount() const { return objects_.size(); }

    // A message to the shown object of that name, as the native side sends them.
    // Returns whether anyone took it; a message nobody receives is ignored.
    bool SendMessageTo(std::string_view objectName, std::string_view method, const MessageArg& arg = {});
    // Find for a caller that cannot do without the object: a miss is recorded.
    GameObject* FindNeeded(std::string_view nameOrPath, std::string_view purpose);

    // Every call by name that missed since the start (or the last clear), each once with a count;
    // each is also a warning in the log, so a missing piece shows in every run.
    void RecordMissedCall(std::string_view kind, std::string_view target, std::string_view what);
    const std::vector<MissedCall>& missedCalls() const { return missedCalls_; }
    void ClearMissedCalls() { missedCalls_.clear(); }

    // ---- frame ----
    // Runs one frame's updates for `realSeconds` of real time.
    void Step(double realSeconds);
    // The rest of the frame, after the backend has drawn it.
    void FinishFrame();
    // Step + FinishFrame with nothing drawn in between.
    void Frame(double realSeconds) {
        Step(realSeconds);
        FinishFrame();
    }
    // Real time passes without frames (the app is in the background).
    void AdvanceRealTimeOnly(double seconds);
    void ApplicationPause(bool paused);
    void ApplicationFocus(bool focused);
    // A pause first, as a phone pauses an app before it closes it (unless it is paused
    // already), then the quit callbacks, then the preferences are committed.
    void ApplicationQuit();
    bool paused() const { return paused_; }
    // A window of the phone's own (an advert, a service's screen, the share sheet) came
    // over the game or went. On a phone each is an activity of its own: the game is
    // paused from the next frame while one is up and resumed when the last one goes.
    // Frames go on meanwhile, since the window runs on them; game code reads no touch
    // and no key under it (the windows read input() themselves).
    void CoverOpened() { ++covers_; }
    void CoverClosed() {
        if (covers_ > 0) --covers_;
    }
    bool covered() const { return covers_ > 0; }
    // Whether the game's own reading of touches and keys finds nothing: a window is up,
    // or was at the start of this frame (the release that closed it is the window's).
    bool inputCovered() const { return covers_ > 0 || coveredAtFrameStart_; }
    // Changes whenever what a walk of the shown hierarchy finds may have changed: an
    // object made, destroyed, shown, hidden, moved in the tree or given a layer, a
    // component added, destroyed, enabled or disabled. The draw list walks the tree
    // again only then. Numbers are never reused, not even by another engine.
    std::uint64_t structureVersion() const { return structureVersion_; }
    void StructureChanged();
    // Changes whenever an object is renamed, and with it the path of every object under it.
    std::uint64_t namesVersion() const { return namesVersion_; }
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }
    // The game asked to be moved to the background.
    void RequestBackground() { backgroundRequests_++; }
    int backgroundRequests() const { return backgroundRequests_; }

    // ---- scenes ----
    SceneTable& sceneTable() { return sceneTable_; }
    void LoadScene(int buildIndex);
    AsyncOperationPtr LoadSceneAsync(int buildIndex);
    // Switches to the scene at once (start-up and tests).
    void LoadSceneNow(int buildIndex);
    int activeScene() const { return activeScene_; }
    std::string activeSceneName() const;
    // Called after every scene switch with the new build index.
    void OnSceneLoaded(std::function<void(int)> fn) { sceneLoadedHooks_.push_back(std::move(fn)); }

    // ---- services ----
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    InputState& input() { return input_; }
    Prefs& prefs() { return *prefs_; }
    WallClock& clock() { return clock_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    AudioOutput& audio() { return *audio_; }
    MicrophoneInput& microphone() { return *microphone_; }
    void SetAudio(std::unique_ptr<AudioOutput> a);
    void SetMicrophone(std::unique_ptr<MicrophoneInput> m);
    const EngineConfig& config() const { return config_; }
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    float screenDpi() const { return screenDpi_; }
    void SetScreenSize(int w, int h) { screenWidth_ = w; screenHeight_ = h; }
    // Physics-step hooks (the 2D physics world registers itself here).
    void AddPhysicsStepHook(std::function<void(double)> fn) { physicsHooks_.push_back(std::move(fn)); }
    // The 2D rigid-body world, made on first use (its bodies step with the physics steps).
    PhysicsWorld2D& physics2D();
    int NextVoiceId() { return ++lastVoice_; }

    // ---- screen capture ----
    // Asks for this frame, once drawn, as a PNG file at `relative` inside the data
    // folder (a leading "/" is allowed). False, with a log line, for a name that would
    // leave the folder or when there is no data folder. The file appears only if the
    // backend draws pixels: a frame nothing drew is dropped with a warning.
    bool CaptureScreenshot(std::string_view relative);
    // The files asked for since the last call; the frame loop hands them to the backend.
    std::vector<std::string> TakeCaptureRequests() { return std::exchange(captureRequests_, {}); }

    // ---- used by components ----
    void ScheduleInvoke(Component* c, const std::string& method, double delay, double period);
    void CancelInvokes(Component* c, const std::string* method);
    bool IsInvoking(const Component* c, const std::string& method) const;
    void StartTask(Component* c, const std::string& name, Task task);
    void StopTasks(const Component* c, const std::string* name);
    bool IsTaskRunning(const Component* c, const std::string& name) const;
    void SuspendCurrent(std::coroutine_handle<> h, WaitKind kind, double seconds);
    std::size_t PendingInvokeCount() const;
    std::size_t PendingTaskCount() const { return tasks_.size(); }

private:
    // A path "root/child/…" from a root: only shown objects, or every one not destroyed.
    GameObject* FindByPath(std::string_view path, bool shownOnly) const;
    friend class GameObject;
    friend class Component;
    friend class Transform;

    struct InvokeRecord {
        Component* target;
        std::string method;
        double due;
        double period;  // < 0: once
        bool cancelled = false;
    };
    struct TaskRecord {
        Component* owner;
        std::string name;
        Task::Handle root;
        std::coroutine_handle<> resumeAt;
        WaitKind wait = WaitKind::None;
        double until = 0;
        std::int64_t frame = 0;
        bool running = false;
        bool stopped = false;
    };

    void RegisterComponent(Component* c);
    void ActivateComponent(Component* c);  // Awake / OnEnable as the object is shown
    void DeactivateComponent(Component* c);
    void OnHierarchyActivated(GameObject* g);
    void OnHierarchyDeactivated(GameObject* g);
    void RenameObject(GameObject* g, const std::string& oldName);
    void RetagObject(GameObject* g);
    void SortInHierarchyOrder(std::vector<GameObject*>& objects) const;
    void ReparentRoot(GameObject* g, GameObject* oldParent);
    void DestroyNow(GameObject* g);
    void DestroyComponentNow(Component* c);
    void RunStarts();
    void RunInvokes();
    void ResumeTasks(WaitKind kind);
    void ResumeTask(TaskRecord& r);
    void FinishTaskIfDone(std::size_t index);
    void PurgeTasks();
    void RunAsyncLoads();
    void SwitchScene(int buildIndex);
    void AdvanceClock();
    template <class F> void ForEachLiveComponent(F&& f);
    // The same for the components whose type declares that callback.
    template <class F> void ForEachLiveComponentWith(std::uint8_t callback, F&& f);
    void ChooseKeyHandler();

    EngineConfig config_;
    TimeState time_;
    InputState input_;
    WallClock clock_;
    MainThreadQueue mainThread_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<AudioOutput> audio_;
    std::unique_ptr<MicrophoneInput> microphone_;
    SceneTable sceneTable_;
    int screenWidth_, screenHeight_;
    float screenDpi_;

    std::uint64_t nextId_ = 1;
    std::uint64_t shownSerial_ = 0;
    std::unordered_map<std::uint64_t, std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::unordered_multimap<std::string, GameObject*> byName_;
    // Every object that has been given a tag of its own: a look-up by tag (the main
    // camera, asked for many times a frame) visits these, not the whole hierarchy.
    std::vector<GameObject*> tagged_;
    // The last answer for each tag, good while the structure has not changed.
    struct TagAnswer {
        std::uint64_t version = 0;
        std::vector<GameObject*> objects;
    };
    mutable std::unordered_map<std::string, TagAnswer> tagAnswers_;
    std::uint64_t structureVersion_ = 0;
    std::uint64_t namesVersion_ = 0;
    std::vector<Component*> components_;  // in creation order; null once destroyed
    std::vector<std::uint8_t> componentCallbacks_;  // each one's declared callbacks, side by side
    // Per callback (update, fixed, late, internal), the registry places that declare it, in
    // order: a frame's passes visit only these, not every sprite and text of the scene.
    std::array<std::vector<std::size_t>, 4> withCallback_;
    void ListCallbacks(std::size_t index, std::uint8_t callbacks);
    std::size_t deadComponents_ = 0;
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<Component*> pendingDestroyComponents_;
    std::vector<std::pair<double, std::uint64_t>> delayedDestroy_;
    std::vector<InvokeRecord> invokes_;
    std::vector<std::unique_ptr<TaskRecord>> tasks_;
    TaskRecord* currentTask_ = nullptr;
    std::vector<std::function<void(double)>> physicsHooks_;
    std::unique_ptr<PhysicsWorld2D> physics2D_;
    std::vector<std::function<void(int)>> sceneLoadedHooks_;
    std::vector<MissedCall> missedCalls_;
    std::vector<std::string> captureRequests_;

    bool building_ = false;
    std::vector<GameObject*> builtObjects_;
    int activeScene_ = -1;
    int pendingScene_ = -1;
    struct AsyncLoad {
        int scene;
        AsyncOperationPtr op;
        int frames = 0;
    };
    std::vector<AsyncLoad> asyncLoads_;
    bool paused_ = false;
    int covers_ = 0;
    bool coverPaused_ = false;          // the game was told it is paused because of a window
    bool coveredAtFrameStart_ = false;
    void SyncCover();
    void DeliverPause(bool paused);
    void DeliverFocus(bool focused);
    bool quitRequested_ = false;
    int backgroundRequests_ = 0;
    int lastVoice_ = 0;
    Engine* previous_ = nullptr;
};

// Static access to time for game code, as the original engine offers it.
struct Time {
    static float deltaTime();
    static float time();
    static float unscaledDeltaTime();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float s);
    static std::int64_t frameCount();
};

struct Screen {
    static int width();
    static int height();
    static float dpi();
};

}  // namespace engine
