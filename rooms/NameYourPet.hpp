#pragma once
// The naming screen of the tutorial (object "NameYourPet"): the player names the
// pet with the on-screen keyboard; the name ("ImeKaraktera", at most 13 UTF-16
// units, cut on a character boundary) is stored as it changes. X, OK and the back
// key leave through the loader.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.hpp"

namespace engine {
class Camera;
class GameObject;
class TextMesh;
}  // namespace engine
class NameKeyboard;

class NameYourPet : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Screen; }
    static constexpr int kMaxUnits = 13;
    static constexpr const char* kDefaultName = "Vellop";
    static constexpr float kRayLength = 30;
    static constexpr double kActDelay = 0.1;

    // UTF-16 units of a UTF-8 text (a character beyond the basic plane counts two).
    static int Utf16Units(std::string_view utf8);
    // The longest start of `utf8` of at most `units` UTF-16 units that ends on a character.
    static std::string CutToUnits(std::string_view utf8, int units);

    NameYourPet();

    engine::Camera* HudCamera = nullptr;
    engine::GameObject* kontrolaAnimacije = nullptr;
    engine::TextMesh* imeSlonaTXT = nullptr;
    engine::GameObject* loader = nullptr;
    NameKeyboard* keyboard = nullptr;
    std::string imeSlona = kDefaultName;
    std::string pressedName;

    void OnEnable() override;
    void Update() override;
    // After the keyboard has taken this frame's typing.
    void LateUpdate() override;

    void UpaliTastaturu();
    void UgasiTastaturu();

private:
    void Leave();
    void Act(std::string name);
    void TakeKeyboardText();
    void Store(const std::string& name);
    std::string HitName() const;
    engine::Task ActLater(std::string name);

    std::optional<std::string> stored_;  // what "ImeKaraktera" holds, when it holds anything
};
