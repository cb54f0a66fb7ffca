#pragma once
// The communication hub (object "Comunication"): one instance for the whole run,
// reached through `cs` or by messages by name. This first form carries the logging
// the game's state needs and the hub's flags; the platform calls come later.
#include <string>

#include "engine/Component.hpp"

class Comunication : public engine::Component {
public:
    static Comunication* cs;
    static bool Chartboost;
    static bool ImaNet;
    static bool noviRate;
    static bool moguNotifikacije;
    static bool blockListeningVideo;
    // Whether the platform reports the microphone permission granted.
    static bool microphonePermission;

    Comunication();
    void Awake() override;
    void OnDestroy() override;

    void LogujFirebase(std::string name);
    void LogujFirebaseParameter(const std::string& name, const std::string& value);
    void LogujAppsFlyer(const std::string& name);
    void LogujFlurryDogadjaj(std::string text);
    void SkloniChartboost() {}

    // The two microphone pre-prompts, children of this object, hidden until the start gate shows one.
    engine::GameObject* mikrofonEkranAndroid = nullptr;
    engine::GameObject* mikrofonEkranAndroid2 = nullptr;
    static bool CheckMicPermision() { return microphonePermission; }
};
