#include "services/Comunication.hpp"

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "platform/Analytics.hpp"

Comunication* Comunication::cs = nullptr;
bool Comunication::Chartboost = false;
bool Comunication::ImaNet = true;
bool Comunication::noviRate = false;
bool Comunication::moguNotifikacije = true;
bool Comunication::blockListeningVideo = false;
bool Comunication::microphonePermission = true;

Comunication::Comunication() {
    Expose("LogujFirebase", &Comunication::LogujFirebase);
    Expose("LogujFlurryDogadjaj", &Comunication::LogujFlurryDogadjaj);
    Expose("SkloniChartboost", &Comunication::SkloniChartboost);
}

void Comunication::Awake() {
    if (cs && cs != this) {
        engine().Destroy(&gameObject());
        return;
    }
    cs = this;
    engine().DontDestroyOnLoad(&gameObject());
}

void Comunication::OnDestroy() {
    if (cs == this) cs = nullptr;
}

void Comunication::LogujFirebase(std::string name) {
    engine::Log::Debug("analytics event ", name);
    platform::Analytics::Current().Log({"analytics", name, "", ""});
}

void Comunication::LogujFirebaseParameter(const std::string& name, const std::string& value) {
    platform::Analytics::Current().Log({"analytics", name, "ime_eventa", value});
}

void Comunication::LogujAppsFlyer(const std::string& name) {
    platform::Analytics::Current().Log({"attribution", name, "", ""});
}

void Comunication::LogujFlurryDogadjaj(std::string text) { engine::Log::Debug(text); }
