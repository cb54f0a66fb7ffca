#pragma once
// The newsletter form on panel 17 (reached through the navigator's
// FullScreenSubScribe). The player types a name and an e-mail address; both are
// checked, a bad one is marked, and a good pair is posted as a form to the
// newsletter service's base address + "/subscribe" on a worker thread. Success
// takes the player to the coins shop with 200 coins through the reward dialog,
// paid once per install; a failure re-enables the form with the texts kept.
// The name and the address are never written to the log.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Task.hpp"
#include "platform/HttpClient.hpp"
#include "services/TapPicker.hpp"

namespace engine {
class Camera;
class GameObject;
class TextMesh;
}  // namespace engine
class ControlFlow;
class InputField;

class EmailSubscription : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Screen; }
    static constexpr int kReward = 200;
    static constexpr const char* kRewardPaidKey = "newsletterRewardPaid";
    static constexpr double kTimeoutSeconds = 15;
    // The entries of the eleven texts, in the order of `texts`.
    static constexpr int kTextEntries[11] = {9, 9, 12, 14, 5, 6, 4, 10, 10, 15, 9};

    InputField* nameField = nullptr;
    InputField* emailField = nullptr;
    engine::GameObject* nameHint = nullptr;   // the fields' placeholders
    engine::GameObject* emailHint = nullptr;
    engine::GameObject* errorName = nullptr;
    engine::GameObject* errorEmail = nullptr;
    const engine::Camera* HudCamera = nullptr;
    ControlFlow* controlFlow = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* forma = nullptr;
    engine::GameObject* introTekst = nullptr;
    engine::GameObject* loader = nullptr;
    std::vector<engine::TextMesh*> texts;
    float panelRaisedY = 1.075f;  // the panel's lift while typing (world units)
    int introColumns = 0;         // the introduction's line width; 0: as written

    std::string name, email, rez2dKamera;
    bool proveriErrorIme = false, proveriErrorEmail = false;
    int duzinaName = 0, duzinaEmail = 0;
    bool podesiPozicijuForme = false;
    bool prebacio = false;
    bool invalid = false;

    EmailSubscription();
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void Update() override;

    void Localize(const std::vector<std::string>& strings, const std::vector<float>& sizes);
    void EndEditName();
    void EndEditEmail();
    void SendDugme();

    bool sending() const { return request_ != nullptr; }

    // The checks, as the form makes them.
    static bool NameIsGood(const std::string& name);
    // Test 1: the pattern, after the domain's IDNA conversion; `invalid` tells
    // whether the conversion failed.
    static bool AddressMatchesPattern(const std::string& address, bool& invalid);
    // Test 2: the parts.
    static bool AddressPartsAreGood(const std::string& address);
    // The newsletter list of a stored language: its own, or the one of every other language.
    static std::string ListIdFor(const std::string& language);
    // The form's fields in their order.
    static platform::FormFields Fields(const std::string& name, const std::string& email, const std::string& language);

private:
    void Act(const std::string& button);
    void Send();
    void Answered(const platform::HttpResult& r);
    void FieldsEnabled(bool on);
    void Show(engine::GameObject* g, bool on);
    void Log(const char* what);
    void OpenCoinsShop();
    engine::Task PlaceFormSoon();
    engine::Task LowerForm();
    void PlaceForm(float formY, float panelY);

    std::unique_ptr<platform::HttpTransfer> request_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<std::string> strings_;
};
