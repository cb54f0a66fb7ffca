/*
 * Decides whether the player must be asked for advertising consent, shows the form and remembers
 * the answer. RequestInfoUpdate comes first: until it has run, the status is Unknown and no form
 * is available. LoadForm then hands out a form, ShowForm displays it, and the chosen button goes
 * through Store into memory and the file. The mutex guards the state these calls share, and
 * results are posted to the engine's main thread.
 */
#include "platform/ConsentService.hpp"

#include <fstream>
#include <sstream>

#include "engine/Engine.hpp"
#include "engine/FileAccess.hpp"
#include "engine/Log.hpp"
#include "platform/ModalOverlay.hpp"
#include "platform/ServiceSlot.hpp"
#include "platform/Settings.hpp"
#include "platform/ShareSheet.hpp"

namespace platform {

namespace {

// Without an installed service nothing is asked: the region needs no consent.
class NoConsentService : public ConsentService {
public:
    void RequestInfoUpdate(const ConsentRequest&, Done done) override {
        if (done) done(std::nullopt);
    }
    bool IsConsentFormAvailable() override { return false; }
    ConsentStatus Status() override { return ConsentStatus::NotRequired; }
    void LoadForm(Loaded loaded) override {
        if (loaded) loaded(nullptr, std::string("no consent form on this device"));
    }
    void ShowForm(std::shared_ptr<ConsentForm>, Done dismissed) override {
        if (dismissed) dismissed(std::string("no consent form on this device"));
    }
};

// Without an engine the function is dropped, so the caller gets no answer.
void OnMain(std::function<void()> fn) {
    if (engine::Engine* e = engine::Engine::CurrentOrNull()) e->mainThread().Post(std::move(fn));
}

}  // namespace

using Slot = ServiceSlot<ConsentService, NoConsentService>;
ConsentService& ConsentService::Current() { return Slot::Get(); }
void ConsentService::SetCurrent(std::shared_ptr<ConsentService> s) { Slot::Set(std::move(s)); }

DesktopConsentService::DesktopConsentService(std::filesystem::path file) : file_(std::move(file)) {
    const auto text = engine::ReadDataFile(file_, 64, "consent");
    std::istringstream in(text.value_or(""));
    std::string word;
    // Any other word, or a file that cannot be read, leaves the answer empty, so a player in the
    // region is asked again.
    if (in >> word && (word == "personalised" || word == "non_personalised")) answer_ = word;
}

namespace {
bool RegionSetting() {
    const std::string region = Settings::Current().Get("desktop_consent_region", "eea");
    // An unknown value counts as eea, so a mistyped setting leads to asking rather than to
    // silence.
    if (region != "eea" && region != "other")
        engine::Log::Warning("consent: desktop_consent_region \"", region.substr(0, 40), "\" is not eea or other; taking eea");
    return region != "other";
}
}  // namespace

bool DesktopConsentService::InConsentRegion() const {
    {
        std::lock_guard lock(mutex_);
        // After an update the recorded region holds, debug geography included; before it, the
        // setting is read live.
        if (updated_) return region_;
    }
    return RegionSetting();
}

void DesktopConsentService::RequestInfoUpdate(const ConsentRequest& request, Done done) {
    const bool inRegion = RegionSetting();
    {
        std::lock_guard lock(mutex_);
        // The debug geography can only add the region: "other" with debug on and geography 1 gives
        // true, while "eea" stays true whatever the request says.
        region_ = inRegion || (request.debug && request.debugGeography == 1);
        underAge_ = request.tagForUnderAgeOfConsent;
        updated_ = true;
    }
    OnMain([done = std::move(done)] {
        if (done) done(std::nullopt);
    });
}

bool DesktopConsentService::IsConsentFormAvailable() {
    std::lock_guard lock(mutex_);
    // The stored answer plays no part here, so the form can be opened again to change an earlier
    // choice.
    return updated_ && region_ && !underAge_;
}

ConsentStatus DesktopConsentService::Status() {
    std::lock_guard lock(mutex_);
    if (!updated_) return ConsentStatus::Unknown;
    // Tested before the answer, so an under-age player gets NotRequired even when an answer is
    // stored.
    if (!region_ || underAge_) return ConsentStatus::NotRequired;
    return answer_.empty() ? ConsentStatus::Required : ConsentStatus::Obtained;
}

void DesktopConsentService::LoadForm(Loaded loaded) {
    std::shared_ptr<ConsentForm> form;
    Error error;
    // This call takes and releases the mutex itself. It has to finish before the lock below,
    // because std::mutex cannot be locked twice by one thread.
    if (IsConsentFormAvailable()) {
        std::lock_guard lock(mutex_);
        form = std::make_shared<ConsentForm>(ConsentForm{++serial_});
    } else {
        error = "no consent form is available";
    }
    OnMain([loaded = std::move(loaded), form, error] {
        if (loaded) loaded(form, error);
    });
}

void DesktopConsentService::ShowForm(std::shared_ptr<ConsentForm> form, Done dismissed) {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!form || !e) {
        OnMain([dismissed = std::move(dismissed)] {
            if (dismissed) dismissed(std::string("the consent form cannot be shown"));
        });
        return;
    }
    ConsentFormTexts t;
    {
        std::lock_guard lock(mutex_);
        // Copied so that the overlay is opened without holding the mutex, which Store needs later.
        t = texts_;
    }
    ModalContent c{"ConsentForm", t.title, t.text, t.language, {t.agree, t.decline}, true};
    // The service is installed once for the whole run, so the form may call back into it.
    ModalOverlay::Open(*e, c, [this, dismissed = std::move(dismissed)](int button, ModalOverlay& overlay) {
        // Stored before the dismissal is posted, so a caller that checks Status in its callback
        // already sees the new answer.
        Store(button == 0 ? "personalised" : "non_personalised");
        overlay.Close();
        if (dismissed) OnMain([done = dismissed] { done(std::nullopt); });
    });
}

void DesktopConsentService::SetFormTexts(const ConsentFormTexts& texts) {
    std::lock_guard lock(mutex_);
    texts_ = texts;
}

std::string DesktopConsentService::StoredAnswer() const {
    std::lock_guard lock(mutex_);
    return answer_;
}

void DesktopConsentService::Store(const std::string& answer) {
    {
        std::lock_guard lock(mutex_);
        answer_ = answer;
    }
    // Written outside the lock, so Status does not wait for the disk. If writing fails, the answer
    // in memory still holds for this run.
    if (!WriteFileAtomically(file_, answer + "\n"))
        engine::Log::Warning("consent: the answer could not be stored; the form will be asked again next time");
}

}  // namespace platform
