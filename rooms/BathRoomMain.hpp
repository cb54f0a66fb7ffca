#pragma once
// The bathroom (object "2 BathRoom"): the pet carried to the toilet when it needs
// to go, the flush, and the bath in three steps: soap rubbed on with the brush,
// rinsed off with the shower (its water counts as hits on every soap bubble), and
// the towel that completes the bath. An icon leads to the brushing room.
#include <array>
#include <random>

#include "engine/Math.hpp"
#include "rooms/RoomFrame.hpp"

namespace engine {
class Animator;
class BoxCollider;
}  // namespace engine

class BathRoomMain : public RoomFrame {
public:
    static constexpr float kDragDepth = 10;
    static constexpr float kMaxMagnitude = 2.5f;
    static constexpr float kSeatDistance = 1.0f;
    static constexpr int kMaxSoap = 200;
    static constexpr int kBrushingScene = 12;
    // A bath with no brush, shower or towel held for this long is over.
    static constexpr double kBathIdleSeconds = 10;
    static constexpr int kBrushLoop = 40, kShowerStart = 17, kShowerLoop = 18, kShowerEnd = 19, kFlushSound = 21,
                         kTowelSound = 53;
    static constexpr std::array<engine::Vec2, 10> kToiletSpots = {{{1.65f, 2.24f}, {1.65f, 2.24f}, {1.61f, 2.28f},
                                                                   {1.5f, 2.08f},  {1.44f, 2.26f}, {1.52f, 1.81f},
                                                                   {1.37f, 1.77f}, {1.3f, 1.27f},  {1.33f, 1.77f},
                                                                   {1.57f, 2.21f}}};
    static const engine::Vec3 kTowelRest;

    BathRoomMain();

    engine::Transform* Avatar = nullptr;
    // Where the brush makes soap (the pet's body) and how far the shower moves up and
    // down: both follow the pet's place in the room.
    engine::Rect brushArea{-3.2f, 0.7f, 3.0f, 4.0f};
    engine::Vec2 showerRangeY{-3.25f, 1.0f};
    engine::Transform* AvatarShadow = nullptr;
    engine::Transform* colliderForbidClick = nullptr;
    engine::GameObject* hand = nullptr;
    engine::Transform* ToiletHolder = nullptr;
    engine::Transform* Brush = nullptr;
    engine::Transform* Shower = nullptr;
    engine::Transform* TowelHolder = nullptr;
    engine::Transform* SoapHolder = nullptr;
    engine::GameObject* Soap = nullptr;
    engine::Transform* DirtHolder = nullptr;
    engine::Transform* WaterParticlesHolder = nullptr;
    engine::Transform* ScrubRoomIcon = nullptr;
    engine::GameObject* Loader = nullptr;
    engine::Transform* BubbleController = nullptr;
    engine::Vec3 positionForTakingADump{};
    float magnitude = 0;
    bool activeBrush = false, finishedBrush = false, activeShower = false, finishedShower = false,
         activeTowel = false;
    engine::Vec3 brushDiff{};
    engine::Vec3 oldBrushPos{};

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The toilet spot for a design and growth size, with the pet's parent at local
    // height pY and vertical scale sY. Designs outside the table take the nearest row.
    static engine::Vec3 ToiletSpot(int design, int size, float pY, float sY);
    static float SizeFactor(int size);
    // How many hits of water a soap bubble takes with n bubbles made.
    static int CollisionCountFor(int soapBubbles);
    int SoapCount() const;
    void SeedRandom(unsigned seed) { rng_.seed(seed); }

protected:
    void ChooseBubble() override;
    bool BubblesSuspended() const override { return activeBrush || activeShower || activeTowel; }
    bool IsTapTarget(engine::GameObject*) const override { return false; }
    void Tapped(engine::GameObject*) override {}

private:
    engine::GameObject* ShownDesign() const;
    engine::GameObject* Leftover(engine::GameObject* design) const;
    void SetLeftoverEmission(engine::GameObject* design, bool on);
    void ComputeToiletSpot();
    engine::Vec3 SpotInWorld() const;
    void Press();
    void Release();
    void BrushOff();
    void ShowerOff();
    void TowelOff();
    void Drop();
    void PetBack();
    void TowelsFolded();
    void MakeSoap(engine::Vec3 finger);
    void SetDrops(bool shown, int param);
    void SetAvatarCollider(bool on);
    void BathActivity();
    engine::Task ShowerSound();
    engine::Task HideDropsAfter(double seconds);
    engine::Task DropsSettle();
    engine::Task ToiletSequence();
    engine::Task Flush();
    engine::Task ToBrushingRoom();
    engine::Task VideoOffer();
    engine::Task BathIdle();

    engine::Transform* pressed_ = nullptr;
    // The pet's place and size before it was picked up (the navigator's placing).
    bool carried_ = false;
    engine::Vec3 restPosition_{}, restScale_{1, 1, 1};  // scrub icon or toilet design under the press
    // Fixed, so a bath played the same way leaves the same soap every run.
    std::mt19937 rng_{0x50a9u};
};
