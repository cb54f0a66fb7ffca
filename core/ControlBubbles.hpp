#pragma once
// The pet's thought bubbles (object "ControlBubbles"): five need bubbles, the
// native advert bubble and the promotion bubble. Need bubbles come at least 7 s
// apart, advert and promotion bubbles at least 17 s apart; every show hides the
// others first and places the bubbles by room and growth stage. Tapping a need
// bubble takes the player where the need is met.
//
// TurnOffBubble (on every bubble) hides the bubbles a while after they appear;
// PosBubbles (on every bubble) recognises taps on the bubble's icon.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class ControlBubbles : public engine::Component {
public:
    enum class type { Borred = 0, Piss = 1, Sick = 2, Hungry = 3, Tired = 4, NativeAd = 5 };
    static constexpr int kPromotion = 6;
    static constexpr int kBubbleCount = 7;
    static constexpr float kNeedGap = 7;
    static constexpr float kAdvertGap = 17;
    static constexpr int kBubbleSound = 24;
    static constexpr int kClickSound = 0;
    static constexpr int kDentistScene = 2;
    // The maker's other games in promotion order.
    static constexpr std::array<const char*, 5> kGames = {"Oskil", "Lunabel", "Vinsy", "Pirra", "Dablo"};

    ControlBubbles();

    // Reads the 24 bubble positions (resources/Pet/bubbles.xml). Missing or bad
    // entries stay at (0, 0, 0) with a log line.
    static std::array<engine::Vec3, 24> ParsePositions(std::string_view xml);

    std::array<engine::GameObject*, kBubbleCount> Bubbles{};
    // Local position of every bubble by room (living, kitchen, bathroom, bedroom)
    // and growth stage 1..6: index room * 6 + size - 1.
    std::array<engine::Vec3, 24> positions{};
    engine::GameObject* Obj4Listening = nullptr;
    engine::GameObject* ObjStartAds = nullptr;  // the start-up advert screen, when the scene has one
    bool bedroomNativeAd = false;
    float time = 0;
    float NativeAdtime = 0;
    std::array<bool, 5> shown{};  // OskilShown ... DabloShown
    std::array<std::string, 5> icons;  // the games' icon sprites
    // Set by the advert layer while a native advert is loaded.
    bool nativeAdLoaded = false;
    // Title of promoted game i (0..4); the game's own name when unset.
    std::function<std::string(int)> promotionTitle;
    // The game bubble 6 promotes now (0..4), or -1.
    int currentPromotion = -1;

    // What became of a bubble request: it passed the guards (and started the 7 s
    // wait); it was refused; it was refused only because the pet is listening for a
    // voice and has heard nothing yet; or only because the pet records or talks back.
    // The last two start no wait, so the room may ask again once the cycle is over.
    enum class Answer { Taken, Refused, Listening, Recording };
    Answer Request(int bubbleType);
    void ShowBubble(int bubbleType) { Request(bubbleType); }
    void HideAllBubbles();
    // Writes the promoted game's title and install label again (after a language change).
    void RefreshPromotionTexts();
    void ClickedBubble(int bubbleType);
    void OnApplicationPause(bool paused) override;

    // The position for a room and growth stage; (0, 0, 0) outside 0..3 and 1..6.
    engine::Vec3 PositionFor(int room, int size) const;
    bool Showing(int index) const;
    // The listening object is up but has heard nothing yet: neither recording nor talking.
    bool PetOnlyListening() const;

private:
    void PositionBubbles();
    void AdvertCheck();
    void ShowPromotion();
    void Show(int index);
    engine::Task PopIn(engine::GameObject* bubble);
};

class TurnOffBubble : public engine::Component {
public:
    TurnOffBubble();
    float time = 1;  // seconds until the automatic hide
    ControlBubbles* controlBubbles = nullptr;

    void OnEnable() override;
    void TurnOffNow();
    void ClickedKitchenBubble();
    void ClickedTiredBubble();
    void ClickedSickBubble();
    void ClickedPissBubble();
    void ClickedBorredBubble();

private:
    void Clicked(ControlBubbles::type kind);
    engine::Task HideLater();
};

class PosBubbles : public engine::Component {
public:
    static constexpr float kMaxDistance = 100;
    engine::Camera* HudCamera = nullptr;
    std::string rez2dKamera;  // the object under the last press

    void Update() override;

private:
    std::string NameUnder(engine::Vec3 screen) const;
    void Act(const std::string& name);
};
