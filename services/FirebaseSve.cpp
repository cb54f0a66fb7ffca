/*
 * Takes the game through an asynchronous start-up chain in which one step's completion begins the
 * next: dependency check, defaults, fetch, activation, copying. After the copy the chain either
 * uploads the device list or puts a single question about this device to the cloud function, or
 * ends at once. stage_ records how far it got and comes to rest at Done or Stopped. The two event
 * methods stand apart from the chain and do not wait for it.
 */
#include "services/FirebaseSve.hpp"

#include "platform/ConsentService.hpp"

#include <pugixml.hpp>

#include "core/ConstSet.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/Resources.hpp"
#include "platform/Analytics.hpp"
#include "platform/ConsentService.hpp"
#include "platform/DeviceHelper.hpp"
#include "platform/RemoteConfig.hpp"
#include "services/Comunication.hpp"

using engine::PlayerPrefs;

FirebaseSve* FirebaseSve::firebaseSve = nullptr;

namespace {
// A completion that reaches the starter only while it is alive.
template <class F> auto Guarded(const std::shared_ptr<bool>& alive, F f) {
    // The weak pointer does not keep the flag alive, so lock() fails once the component is gone.
    // The flag itself covers the time after OnDestroy has run while the object still occupies
    // memory.
    return [weak = std::weak_ptr<bool>(alive), f = std::move(f)](auto&&... a) {
        if (auto p = weak.lock(); p && *p) f(std::forward<decltype(a)>(a)...);
    };
}
}  // namespace

void FirebaseSve::Awake() {
    // A second copy leaves before the chain starts, so the dependency check is made by the
    // surviving one. OnDestroy compares the pointer for the same reason: a copy going away must
    // not clear the survivor's.
    if (firebaseSve && firebaseSve != this) {
        engine().Destroy(&gameObject());
        return;
    }
    engine().DontDestroyOnLoad(&gameObject());
    firebaseSve = this;
    platform::RemoteConfig::Current().CheckDependencies(Guarded(alive_, [this](bool ok) { DependenciesChecked(ok); }));
}

void FirebaseSve::OnDestroy() {
    *alive_ = false;
    if (firebaseSve == this) firebaseSve = nullptr;
}

std::string FirebaseSve::Sanitize(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        // "Level: 3/4" gives "Level__34": the colon and the space each become an underscore and
        // the slash disappears. Neighbouring replacements are not merged, and an empty name stays
        // empty.
        if (c == ' ' || c == ':') out += '_';
        else if (c != '/') out += c;
    }
    return out;
}

void FirebaseSve::LogujFirebase(const std::string& log) {
    platform::Analytics::Current().Log({"analytics", Sanitize(log), "", ""});
}

void FirebaseSve::LogujFirebaseParam(const std::string& log, const std::string& param) {
    platform::Analytics::Current().Log({"analytics", Sanitize(log), "ime_eventa", Sanitize(param)});
}

void FirebaseSve::DependenciesChecked(bool available) {
    // Stopping here leaves ConstSet untouched, so the game keeps its start values, and the cloud
    // function is not asked either.
    if (!available) {
        engine::Log::Error("analytics: the services are not available on this device; no remote configuration this run");
        stage_ = Stage::Stopped;
        return;
    }
    SetDefaults();
}

void FirebaseSve::SetDefaults() {
    stage_ = Stage::Defaults;
    // churn and first_interstitial_or_rate start from what ConstSet holds now, so CopyValues
    // writes the same values back when the remote side gives none. The consent key has no default
    // here because CopyValues asks whether it exists.
    platform::RemoteConfig::Values defaults = {
        {"cloud_function_enabled", "false"},
        {"user_country", ""},
        {"churn", ConstSet::userIsChurn ? "true" : "false"},
        {"first_interstitial_or_rate", ConstSet::interstitial_or_rate},
    };
    platform::RemoteConfig::Current().SetDefaults(std::move(defaults), Guarded(alive_, [this] { Fetch(); }));
}

void FirebaseSve::Fetch() {
    stage_ = Stage::Fetching;
    platform::RemoteConfig::Current().Fetch(0, Guarded(alive_, [this](platform::FetchStatus st) {
        // CopyValues is reached through a successful fetch and its activation, so a failure can't
        // leave ConstSet half overwritten.
        if (st != platform::FetchStatus::Success) {
            engine::Log::Debug("remote configuration: the fetch did not succeed; start values stay this run");
            stage_ = Stage::Stopped;
            return;
        }
        stage_ = Stage::Activating;
        platform::RemoteConfig::Current().Activate(Guarded(alive_, [this] { CopyValues(); }));
    }));
}

void FirebaseSve::CopyValues() {
    auto& rc = platform::RemoteConfig::Current();
    ConstSet::countryType = rc.GetString("user_country");
    ConstSet::userIsChurn = rc.GetBool("churn");
    ConstSet::interstitial_or_rate = rc.GetString("first_interstitial_or_rate");
    // The remote value decides where it is given; without one the consent service's region
    // does, so a player who was asked for consent can change the answer in the settings.
    constexpr const char* kConsentKey = "revoke_consent_settings_required";
    ConstSet::userFromGDPRcountries =
        rc.Has(kConsentKey) ? rc.GetBool(kConsentKey) : platform::ConsentService::Current().InConsentRegion();
    engine::Log::Debug("remote configuration: values copied");
    // The upload takes precedence over the device question: this return skips the call below, and
    // the run stores no answer.
    if (populateDatabase) {
        stage_ = Stage::Segmenting;
        StartTask("UploadDevices", UploadDevices());
        return;
    }
    // The presence of the key counts, not its value. A device stored as "false" is therefore not
    // asked about again.
    if (!rc.GetBool("cloud_function_enabled") || PlayerPrefs::HasKey("DeviceSegmentationComplete")) {
        stage_ = Stage::Done;
        return;
    }
    stage_ = Stage::Segmenting;
    platform::CloudFunction::Current().Call(
        "addMessage", {{"text", platform::DeviceHelper::Current().Info().model}, {"push", "true"}},
        Guarded(alive_, [this](std::optional<std::string> reply) {
            // The chain ends whatever the reply is. The key is written in CloudFunctionAnswered
            // alone, so a missing or empty reply leaves it unset and the question open.
            stage_ = Stage::Done;
            if (!reply || reply->empty()) {
                engine::Log::Debug("cloud function: no answer; asked again next launch");
                return;
            }
            CloudFunctionAnswered(*reply);
        }));
}

void FirebaseSve::CloudFunctionAnswered(const std::string& reply) {
    claudFunctionResult = reply;
    // Looks for the text anywhere in the reply, with case respected: {"high":true} counts as yes,
    // "True" does not.
    ConstSet::highLtvDevice = reply.find("true") != std::string::npos;
    PlayerPrefs::SetString("DeviceSegmentationComplete", ConstSet::highLtvDevice ? "true" : "false");
    auto send = [](const std::string& name) {
        Comunication* hub = Comunication::cs;
        // Without a hub the events are dropped. The answer is already stored by then, so they are
        // not sent on a later launch either.
        if (!hub) return;
        hub->LogujFlurryDogadjaj(name);
        hub->LogujFirebase(name);
        hub->LogujAppsFlyer(name);
    };
    // countryType was filled by CopyValues earlier in the chain. A high-value device in
    // "high_country" sends both events, one elsewhere sends the world event alone.
    if (ConstSet::highLtvDevice && ConstSet::countryType == "high_country") send("device_high_ltv_buyer");
    if (ConstSet::highLtvDevice) send("device_high_ltv_world");
}

engine::Task FirebaseSve::UploadDevices() {
    auto text = engine::Resources::LoadText("Devices.xml");
    pugi::xml_document doc;
    if (!text || !doc.load_buffer(text->data(), text->size())) {
        engine::Log::Warning("analytics: there is no device list to upload");
        stage_ = Stage::Done;
        co_return;
    }
    // Takes the text of each child of the root element, whatever the child is called. doc belongs
    // to the coroutine, so the nodes stay valid across the waits.
    for (pugi::xml_node n : doc.first_child().children()) {
        std::string model = n.text().get();
        // The loop does not wait for the reply, and a failed call does not stop the upload. The
        // callback captures nothing of this object, so it needs no Guarded.
        platform::CloudFunction::Current().Call("populateDatabase", {{"text", model}, {"push", "true"}},
                                                [](std::optional<std::string> reply) {
                                                    engine::Log::Debug("cloud function: ", reply ? *reply : "failed");
                                                });
        // The gap also follows the last call: ten devices take about 20 seconds before the stage
        // becomes Done.
        co_await engine::WaitSeconds(kUploadGap);
    }
    stage_ = Stage::Done;
}
