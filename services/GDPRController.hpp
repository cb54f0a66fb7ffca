#pragma once
// The gate's age and consent step: asks the year of birth once (when no age is
// stored), asks the consent service whether advertising consent must be
// collected (telling it when the player is under 13), shows its form when it
// must, and then loads the next scene, once. It lives on after the gate so the
// settings screen can show the form again.
//
// The consent service answers on threads of its own; every answer is handed to
// the main thread before it touches the flags below.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/PlayerAge.hpp"
#include "engine/Component.hpp"
#include "engine/Task.hpp"
#include "platform/ConsentService.hpp"

namespace engine {
class GameObject;
}
class NeutralAgeScreenController;

class GDPRController : public engine::Component {
public:
    static constexpr std::string_view userAgePrefsKey = PlayerAge::kPrefsKey;
    static constexpr int age_gate = PlayerAge::kAgeGate;
    static constexpr double kTimeOut = 5;
    static constexpr int kTitleText = 3, kBodyText = 4, kAgreeText = 5, kDeclineText = 6;
    static GDPRController* instance;
    static bool isFormAvailable;

    // ---- scene data ----
    NeutralAgeScreenController* _neutralAgeScreenController = nullptr;
    engine::GameObject* _loader = nullptr;
    int sceneToLoadIndex = -1;
    bool useNeutralAgeScreen = true;
    bool testGDPR = false;
    std::vector<std::string> testDevices;

    // ---- run flags ----
    bool alreadyReturned = false, timedOut = false, didContinueToApp = false;
    std::shared_ptr<platform::ConsentForm> _consentForm;

    static bool IsUserUnderAge() { return PlayerAge::IsUnderAge(); }
    // The request as it is sent to the consent service.
    platform::ConsentRequest BuildRequest() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UserAgeChoosen(int age);
    void RequestGdprStatus();
    void TimedOut();
    void ContinueToApp();
    void ShowFormFromSettings();

private:
    void InfoAnswered(platform::ConsentService::Error error);
    void LoadForm();
    void FormLoaded(std::shared_ptr<platform::ConsentForm> form, platform::ConsentService::Error error);
    void ShowForm();
    void FormClosed(platform::ConsentService::Error error);
    void HandFormTexts();
    engine::Task LoadNextScene();
};
