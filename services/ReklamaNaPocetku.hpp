#pragma once
// The entry advert screen (object "ReklamaNaPocetku" in the entry scene): silent
// while it is up, it marks a first-time player, asks the hub for the entry
// interstitial and ends when the advert's load has ended, when the player taps
// Continue, or after a time-out, whichever comes first; it ends once.
#include "engine/Component.hpp"

namespace engine {
class GameObject;
}

class ReklamaNaPocetku : public engine::Component {
public:
    // Without an answer from the advert service the game starts after this long.
    static constexpr double kAnswerTimeout = 5.0;
    static constexpr int kClickSound = 0;

    engine::GameObject* ContinueButton = nullptr;
    float soundPom = 0;
    float vremeCekanjaNaProveruReklama = 6;

    ReklamaNaPocetku();
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;

    void ImaReklame();
    void NemaReklame();
    void ContinueButtonClicked();
    void CheckAdsAvailability();
    bool ended() const { return ended_; }

private:
    engine::Task TimeOut();
    engine::GameObject* ObjectUnderPointer() const;
    engine::GameObject* tempTransform = nullptr;
    bool ended_ = false;
};
