/*
 * Leads the player from the age question through the consent request to the next scene. Answers of
 * the consent service pass through OnMain and continue in InfoAnswered, FormLoaded and FormClosed.
 * A timer runs against them from the moment the request is made: alreadyReturned tells it that an
 * answer came first, timedOut tells a late form that the game has moved on. Both sides end in
 * ContinueToApp, which starts the scene load a single time.
 */
#include "services/GDPRController.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/Scenes.hpp"
#include "services/LocalizationManager.hpp"
#include "services/NeutralAgeScreenController.hpp"
#include "services/TextWrap.hpp"

GDPRController* GDPRController::instance = nullptr;
bool GDPRController::isFormAvailable = false;

namespace {

constexpr int kFormColumns = 34;

// Runs `f` on the controller on the main thread in the next frame, if it is still there.
template <class F> void OnMain(std::uint64_t id, F f) {
    // The engine is looked up here and again inside the posted job, because it may have gone in
    // between. The job carries the object's id instead of a pointer, so a controller destroyed
    // meanwhile is simply not found.
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e) return;
    e->mainThread().Post([id, f = std::move(f)]() mutable {
        engine::Engine* en = engine::Engine::CurrentOrNull();
        engine::GameObject* g = en ? en->Lookup(id) : nullptr;
        if (auto* c = g && !g->destroyed() ? g->GetComponent<GDPRController>() : nullptr) f(*c);
    });
}

void LogError(const char* what, const std::string& error) {
    // At most 200 characters of the error reach the log; a shorter text passes whole.
    engine::Log::Warning("consent: ", what, ": ", error.substr(0, 200));
}

}  // namespace

void GDPRController::Awake() {
    engine().DontDestroyOnLoad(&gameObject());
    instance = this;
    if (_neutralAgeScreenController) _neutralAgeScreenController->acceptBtnAction = [this](int age) { UserAgeChoosen(age); };
    // RequestGdprStatus gives this same text to Invoke, so the two spellings must stay equal.
    Expose("TimedOut", &GDPRController::TimedOut);
    Expose("ShowFormFromSettings", &GDPRController::ShowFormFromSettings);
}

void GDPRController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GDPRController::Start() {
    if (_neutralAgeScreenController) _neutralAgeScreenController->DeactivateScreen();
    // Asking needs all three: no stored age, the switch on and a screen to ask with. The flow then
    // rests until the accept button calls UserAgeChoosen. No timer runs meanwhile, so the player
    // may take any time to answer.
    if (!PlayerAge::Stored() && useNeutralAgeScreen && _neutralAgeScreenController) {
        _neutralAgeScreenController->ActivateScreen();
        return;
    }
    RequestGdprStatus();
}

void GDPRController::UserAgeChoosen(int age) {
    // Whole years, never below 0: other programs read the key as an age.
    PlayerAge::Store(std::max(0, age));
    engine::PlayerPrefs::Save();
    if (_neutralAgeScreenController) _neutralAgeScreenController->DeactivateScreen();
    // The age has to be stored before this call, because BuildRequest reads the under-age tag from
    // PlayerAge.
    RequestGdprStatus();
}

platform::ConsentRequest GDPRController::BuildRequest() const {
    platform::ConsentRequest r;
    // testGDPR alone changes nothing: without at least one device id the ordinary request is
    // built. In the test request the under-age tag is false whatever age is stored.
    if (testGDPR && !testDevices.empty()) {
        r.debug = true;
        r.debugGeography = 1;
        r.testDeviceHashedIds = testDevices;
        r.tagForUnderAgeOfConsent = false;
    } else {
        r.tagForUnderAgeOfConsent = IsUserUnderAge();
    }
    return r;
}

void GDPRController::RequestGdprStatus() {
    // Started before the request goes out, so the five seconds cover the request and the loading
    // of the form after it.
    Invoke("TimedOut", kTimeOut);
    if (_loader) _loader->SetActive(true);
    const std::uint64_t id = gameObject().id();
    platform::ConsentService::Current().RequestInfoUpdate(BuildRequest(), [id](platform::ConsentService::Error error) {
        OnMain(id, [error](GDPRController& c) { c.InfoAnswered(error); });
    });
}

void GDPRController::InfoAnswered(platform::ConsentService::Error error) {
    if (error) {
        LogError("the consent information could not be updated", *error);
        alreadyReturned = true;
        ContinueToApp();
        return;
    }
    // alreadyReturned stays false on this path, which keeps the timer in force while the form
    // loads.
    if (platform::ConsentService::Current().IsConsentFormAvailable()) {
        LoadForm();
        return;
    }
    alreadyReturned = true;
    ContinueToApp();
}

void GDPRController::LoadForm() {
    const std::uint64_t id = gameObject().id();
    platform::ConsentService::Current().LoadForm(
        [id](std::shared_ptr<platform::ConsentForm> form, platform::ConsentService::Error error) {
            OnMain(id, [form, error](GDPRController& c) { c.FormLoaded(form, error); });
        });
}

void GDPRController::FormLoaded(std::shared_ptr<platform::ConsentForm> form, platform::ConsentService::Error error) {
    // A null form without an error counts as a failure too; value_or then supplies the text for
    // the log.
    if (error || !form) {
        LogError("the consent form could not be loaded", error.value_or("no form"));
        alreadyReturned = true;
        ContinueToApp();
        return;
    }
    _consentForm = std::move(form);
    alreadyReturned = true;
    switch (platform::ConsentService::Current().Status()) {
        case platform::ConsentStatus::Required:
            isFormAvailable = true;
            // The game has gone on already; the settings screen offers the form.
            if (timedOut) return;
            ShowForm();
            break;
        // Consent was given earlier: the form is kept and marked as available, but the player goes
        // on without seeing it.
        case platform::ConsentStatus::Obtained:
            isFormAvailable = true;
            ContinueToApp();
            break;
        default:
            isFormAvailable = false;
            ContinueToApp();
            break;
    }
}

void GDPRController::HandFormTexts() {
    using L = LocalizationManager;
    // Runs before each showing, so the texts follow the language in use at that moment. The body
    // is broken into lines of 34 columns, with the language's tag given to the wrapper as well as
    // to the service.
    platform::ConsentService::Current().SetFormTexts(
        {L::GateText(kTitleText), ui::WrapToColumns(L::GateText(kBodyText), kFormColumns, L::RenderTag(L::SystemLanguage())), L::GateText(kAgreeText),
         L::GateText(kDeclineText), L::RenderTag(L::SystemLanguage())});
}

void GDPRController::ShowForm() {
    if (_loader) _loader->SetActive(false);
    HandFormTexts();
    const std::uint64_t id = gameObject().id();
    platform::ConsentService::Current().ShowForm(_consentForm, [id](platform::ConsentService::Error error) {
        OnMain(id, [error](GDPRController& c) { c.FormClosed(error); });
    });
}

// A form that closed without an error is followed by loading the next one, ready for a later
// showing. The player goes on in either case; after the scene load has been started once, that
// call does nothing.
void GDPRController::FormClosed(platform::ConsentService::Error error) {
    if (error) LogError("the consent form could not be shown", *error);
    else LoadForm();
    ContinueToApp();
}

void GDPRController::TimedOut() {
    if (alreadyReturned) return;
    engine::Log::Info("consent: no answer within ", kTimeOut, " s; going on");
    timedOut = true;
    ContinueToApp();
}

void GDPRController::ContinueToApp() {
    // If the timer fires at 5 seconds and the answer comes at 7, TimedOut starts the load and the
    // later call returns here.
    if (didContinueToApp) return;
    didContinueToApp = true;
    StartTask("LoadNextScene", LoadNextScene());
}

engine::Task GDPRController::LoadNextScene() {
    co_await engine::EndOfFrame();
    if (_loader) _loader->SetActive(false);
    // A negative index, the default, leaves the player in this scene. didContinueToApp is already
    // set, so later calls do not try again.
    if (sceneToLoadIndex < 0) {
        engine::Log::Error("consent: no scene to go on to");
        co_return;
    }
    engine::SceneManager::LoadScene(sceneToLoadIndex);
}

// Works without the timer and the run flags, and a failure here leaves the player where they are.
// Obtained shows the form as well, unlike in FormLoaded, because here the player asked to see it.
void GDPRController::ShowFormFromSettings() {
    const std::uint64_t id = gameObject().id();
    platform::ConsentService::Current().LoadForm(
        [id](std::shared_ptr<platform::ConsentForm> form, platform::ConsentService::Error error) {
            OnMain(id, [form, error](GDPRController& c) {
                if (error || !form) {
                    LogError("the consent form could not be loaded", error.value_or("no form"));
                    return;
                }
                c._consentForm = form;
                switch (platform::ConsentService::Current().Status()) {
                    case platform::ConsentStatus::Required:
                    case platform::ConsentStatus::Obtained:
                        isFormAvailable = true;
                        c.ShowForm();
                        break;
                    default: isFormAvailable = false; break;
                }
            });
        });
}
