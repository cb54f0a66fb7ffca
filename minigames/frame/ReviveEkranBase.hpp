#pragma once
// What every revive screen shares: the offer made once per run at a death and
// only on a fresh answer of the hub's video check, the "YesDugme" that asks the
// hub for the video and "NoDugme" (or the back key) that confirms the death.
// When the video ends without its reward, the screen says so and stays.
#include <functional>
#include <string>

#include "core/ConstSet.hpp"
#include "engine/Camera.hpp"
#include "engine/Component.hpp"
#include "minigames/frame/ScreenPicker.hpp"

class ReviveEkranBase : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Screen; }
    engine::Camera* HudCamera = nullptr;
    std::string rez2dKamera;
    ConstSet::VideoAdType videoType = ConstSet::VideoAdType::MiniFlappy;
    std::string checkWord;  // the word the game sends with its video check
    // The game's confirmed-death operation (hides this screen, runs the game over).
    std::function<void()> confirmedDeath;
    // Shown when the video did not play or closed before its reward.
    engine::GameObject* videoFailedNote = nullptr;
    // Played before either button acts, when the game gives one.
    std::function<void()> buttonSound;

    ReviveEkranBase();
    // At run start: asks the hub to have a video ready.
    void CheckVideo();
    // At a death: true when the revive screen is now offered (play stays frozen).
    bool OfferAtDeath();
    // The same fresh check and once-per-run claim, for a game that shows the
    // screen a moment later (Show()).
    bool ClaimOffer();
    void Show();
    // The hub's revive message reached the game: play goes on, the offer is spent.
    void Revived();
    void KlikNa2DObjekat(std::string name);
    void Update() override;
    bool offerUsed() const { return offerUsed_; }

private:
    void No();
    ScreenPicker picker_{"Kliknuo", true};
    bool offerUsed_ = false;
    bool waitingForVideo_ = false;
};
