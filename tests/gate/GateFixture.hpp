/*
 * Runs the start-up gate without a screen or a phone, so that a test can set what the outside
 * world answers and then step through frames. Gate puts its doubles in the platform's current
 * slots and registers scenes 0 and 13; nothing loads until Start, which leaves time to change a
 * double or store an age first. WorkerConsent either answers at once from a joined worker thread
 * or keeps the callback until the test releases it. An answer has therefore been delivered when
 * the call returns, but what the gate does with it on the main thread shows only after more
 * frames. The doubles also count and keep what they were asked, and the tests read that directly.
 */
#pragma once
// The start-up gate on a headless engine: the real scene 0, a stand-in for the
// entry scene that counts its loads, and doubles for the network, the native
// dialog and the consent service. The consent double answers from a worker
// thread, as the phone's service may.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/Camera.hpp"
#include "platform/AlertDialog.hpp"
#include "platform/ConsentService.hpp"
#include "platform/LocalNotifications.hpp"
#include "scenes/SceneList.hpp"
#include "services/GDPRController.hpp"
#include "services/LocalizationManager.hpp"
#include "services/NeutralAgeScreenController.hpp"
#include "services/NotificationController.hpp"
#include "tests/services/HubFixture.hpp"

namespace gatetest {

using platform::ConsentStatus;
using Error = platform::ConsentService::Error;

// The thread is joined at once, so f has run to its end when this returns and the order of events
// is the same in each run. The calling thread is blocked meanwhile, so f must not wait for it.
inline void OnWorker(const std::function<void()>& f) { std::thread(f).join(); }

class WorkerConsent : public platform::ConsentService {
public:
    // What the service answers; `answerInfo`/`answerLoad` false keep the callback for later.
    bool answerInfo = true, answerLoad = true, formAvailable = true;
    // Empty means success. Both are read when the gate asks, so a test sets them before that.
    Error infoError, loadError;
    ConsentStatus status = ConsentStatus::Required;

    std::vector<platform::ConsentRequest> requests;
    int loads = 0, shows = 0;
    // Callbacks waiting for the test. pendingClose is filled by each ShowForm, while pendingInfo
    // and pendingLoad are filled only when the matching answer flag is false.
    Done pendingInfo, pendingClose;
    Loaded pendingLoad;
    platform::ConsentFormTexts texts;

    void RequestInfoUpdate(const platform::ConsentRequest& r, Done done) override {
        requests.push_back(r);
        if (!answerInfo) {
            pendingInfo = std::move(done);
            return;
        }
        OnWorker([done, e = infoError] { done(e); });
    }
    bool IsConsentFormAvailable() override { return formAvailable; }
    ConsentStatus Status() override { return status; }
    void LoadForm(Loaded loaded) override {
        // Counted before the answer is decided, so a load that is held back counts too.
        ++loads;
        if (!answerLoad) {
            pendingLoad = std::move(loaded);
            return;
        }
        // A failed load hands over a null form together with the error, a good one a form and no
        // error.
        OnWorker([this, loaded] { loaded(loadError ? nullptr : std::make_shared<platform::ConsentForm>(), loadError); });
    }
    void ShowForm(std::shared_ptr<platform::ConsentForm>, Done dismissed) override {
        ++shows;
        // The form counts as open until Close is called, which is the only place that runs this
        // callback.
        pendingClose = std::move(dismissed);
    }
    void SetFormTexts(const platform::ConsentFormTexts& t) override { texts = t; }

    // The player closes the form; the status is then `after`.
    void Close(ConsentStatus after) {
        // Set before the callback runs, so that code asking for the status on being told of the
        // dismissal finds the new one.
        status = after;
        // The callback is taken out and the member cleared before it runs, so that a new form
        // shown in answer can store its own callback without losing it here. A form must have been
        // shown, as calling an empty std::function throws.
        Done d = std::move(pendingClose);
        pendingClose = nullptr;
        OnWorker([d] { d(std::nullopt); });
    }
    // Needs a load held back by answerLoad being false. It answers with a form whatever loadError
    // says.
    void AnswerLoadNow() {
        Loaded l = std::move(pendingLoad);
        pendingLoad = nullptr;
        OnWorker([l] { l(std::make_shared<platform::ConsentForm>(), std::nullopt); });
    }
};

// Members are destroyed in reverse order, so the engine and its objects go first, while the
// doubles declared above it are still alive.
struct Gate {
    hubtest::UtcZone zone;
    hubtest::Doubles doubles;
    hubtest::LogCapture log;
    std::shared_ptr<platform::FakeAlertDialog> dialog = std::make_shared<platform::FakeAlertDialog>();
    std::shared_ptr<WorkerConsent> consent = std::make_shared<WorkerConsent>();
    std::shared_ptr<platform::FakeNotifications> notes = std::make_shared<platform::FakeNotifications>();
    engine::Engine e;
    int entryLoads = 0;

    // Runs as the argument for building the engine, so the statics left by an earlier test are
    // reset before any engine object exists.
    static engine::EngineConfig Config() {
        hubtest::FreshStatics();
        GDPRController::isFormAvailable = false;
        LocalizationManager::ForgetDetection();
        engine::EngineConfig c;
        c.startUnixSeconds = hubtest::kStart;
        return c;
    }
    explicit Gate(const std::string& locale = "en_GB.UTF-8") : e(Config()) {
        doubles.settings->Set("desktop_locale", locale);
        platform::AlertDialog::SetCurrent(dialog);
        platform::ConsentService::SetCurrent(consent);
        platform::LocalNotifications::SetCurrent(notes);
        e.sceneTable().Register(0, "StartGate", scenes::BuildGateScene);
        // The loader keeps this, so a Gate must not be copied or moved.
        e.sceneTable().Register(13, "EntryScene", [this](engine::Engine& en) {
            ++entryLoads;
            en.CreateObject("EntryScreen");
        });
    }
    // The slots and isFormAvailable outlive the test, so fresh doubles take the place of the used
    // dialog and consent service and the flag is cleared.
    ~Gate() {
        platform::AlertDialog::SetCurrent(std::make_shared<platform::FakeAlertDialog>());
        platform::ConsentService::SetCurrent(std::make_shared<WorkerConsent>());
        GDPRController::isFormAvailable = false;
        engine::Log::SetEcho(true);
    }
    void Start() { e.LoadSceneNow(0); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.Frame(hubtest::kFrame);
    }
    // Counts 60 frames to the second. Adding a half rounds to the nearest frame, so 0.6 s is 36
    // frames even if the product comes out just under 36. Less than half a frame gives none.
    void Seconds(double s) { Frames(int(s * 60 + 0.5)); }

    // Goes through the roots by name because Find serves here as the test for being shown, and the
    // offline tests need this object while it is switched off.
    engine::GameObject* Consent() {
        for (auto* r : e.Roots())
            if (r->name() == "GDPRController") return r;
        return nullptr;
    }
    GDPRController* gdpr() {
        engine::GameObject* g = Consent();
        return g ? g->GetComponent<GDPRController>() : nullptr;
    }
    NeutralAgeScreenController* picker() {
        engine::GameObject* g = Consent();
        return g ? g->GetComponentInChildren<NeutralAgeScreenController>(true) : nullptr;
    }
    bool Shown(const std::string& path) { return e.Find(path) != nullptr; }
    // Presses and releases over a shown object, a frame each.
    void Press(const std::string& path) {
        engine::GameObject* g = e.Find(path);
        // An ASSERT returns from this function only, which is why it has to return void. After a
        // failed Press, Tap still goes on to Release.
        ASSERT_NE(g, nullptr) << path << " is not shown";
        e.input().QueuePress(At(g));
        Frames(1);
    }
    void Release(const std::string& path) {
        // Looked up again rather than kept from Press, since the frame in between may have hidden
        // or moved the object.
        engine::GameObject* g = e.Find(path);
        ASSERT_NE(g, nullptr) << path << " is not shown";
        e.input().QueueRelease(At(g));
        Frames(1);
    }
    void Tap(const std::string& path) {
        Press(path);
        Release(path);
    }
    // Aims at the object's own position through the main camera, so a scene with a camera has to
    // be loaded first.
    static engine::Vec2 At(engine::GameObject* g) {
        return engine::Camera::main()->WorldToScreenPoint(g->transform().position()).xy();
    }
};

}  // namespace gatetest
