#pragma once
// The dentist's office (scene 2): the pet in the chair, four tools on a tray. The
// player drags each tool over the pet: the brush whitens the teeth, the scaler
// scrapes off the plaques, the drill removes the caries (which brings up the water
// drops) and the suction takes the drops away. When all four are done the pet
// cheers and is cured; the close button leads back to the house. Pointing hands
// show the next tool until one visit has completed every treatment.
#include <array>
#include <random>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Task.hpp"

namespace engine {
class Animator;
class BoxCollider;
class GameObject;
class Transform;
}
class DCaries;
class FoamPool;

class DentistController : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Scene; }
    enum Tool { kDrill = 0, kScaler = 1, kBrush = 2, kSuction = 3 };
    static constexpr int kDrillSpots = 7;
    static constexpr int kPlaques = 6;
    static constexpr int kDrops = 9;
    static constexpr int kClickSound = 0;
    static constexpr int kTreatedVoice = 1;
    static constexpr int kDrillLoop = 38;
    static constexpr int kSuctionLoop = 39;
    static constexpr int kBrushLoop = 40;
    static constexpr int kScrapeSound = 44;
    static constexpr int kCheerSound = 46;
    static constexpr int kOfficeLoop = 54;
    static constexpr int kAnimIdle = 0;
    static constexpr int kAnimTreated = 5;
    static constexpr int kAnimCheer = 9;
    static constexpr int kHouseScene = 1;
    // The treatments' keys, in tool order.
    static constexpr std::array<const char*, 4> kTreatmentKeys{"activateDrillHand", "activateGreenThingHand",
                                                              "activateBrushHand", "activateSuctionHand"};

    // A tool is held, and a tool was held since the last release.
    static bool dentistMouseDown;
    static bool oneEndFix;

    DentistController();

    // ---- scene data ----
    std::array<engine::GameObject*, 4> dentistDevices{};
    std::array<engine::GameObject*, 4> particlesForDevices{};  // entries may be empty
    engine::Animator* AvatarAnim = nullptr;
    engine::GameObject* xButton = nullptr;
    engine::GameObject* Loader = nullptr;
    engine::GameObject* WelcomeDialog = nullptr;
    engine::GameObject* Tut = nullptr;  // child 0 holds the hands: 0 brush, 1 scaler, 2 drill, 3 suction
    engine::GameObject* HandX = nullptr;
    DCaries* BodyColor = nullptr;
    engine::GameObject* Cariessss = nullptr;
    engine::GameObject* Scaleeeee = nullptr;
    engine::GameObject* waterdrops = nullptr;
    std::vector<engine::BoxCollider*> bodyColl;
    FoamPool* foamParent = nullptr;
    std::array<engine::Transform*, kPlaques> plaqueList{};
    float limitX1 = 1.7f;
    float limitX2 = -1.7f;
    float ugaoparametar = -90;
    std::array<float, kPlaques> speeds{10, 10, 10, 10, 10, 10};
    float scaleSpeed = 0.02f;
    float drillLiftPixels = 20;
    float toolDepth = 49;

    // ---- state of the visit ----
    std::array<engine::Vec3, 4> PositionsDevices{};
    std::array<engine::Quat, 4> RotationDevices{};
    std::array<bool, 4> selectedDevice{};
    bool finish1 = false, finish2 = false, finish3 = false, finish4 = false;
    int i1 = 0, i2 = 0, i4 = 0;
    bool hoorayPlayed = false;
    bool fixAnimAllowed = true;
    int tempIndex = -1;
    bool wait1secforjump = false;
    bool fromLeft = false;
    float limitX = 0;
    bool activateBrushHand = true, activateGreenThingHand = true, activateDrillHand = true, activateSuctionHand = true;
    std::array<bool, kPlaques> checkedPlaque{};
    // The scaler hint's glide.
    bool hintMoving = false, hintFinished = false;
    int hintStep = 0;
    engine::Vec3 handDefaultScale{1, 1, 1};
    bool handScaleRead = false;
    float hintScaleTime = 0;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void DialogOff();
    void Finished1();
    void FinishedOnePlaque(int childIndex);
    void Finished2() { ++i2; }
    void Finished3();
    void Finished4();
    void Fixxx();
    void EndFix();
    void ResetStepsForTheGreenThing();
    void CheckForCompletion();
    void Close();
    void PlayAnimation(int index);
    bool AllDone() const { return finish1 && finish2 && finish3 && finish4; }
    engine::Transform* ScalerHand() const;
    engine::GameObject* Hand(int index) const;

private:
    void ChooseHint();
    void Pick(int tool);
    void MoveAndAim(int tool);
    void ReturnTools();
    void ShowCloseHint();
    void IdleRequest();
    void ScalerHint();
    void NextHintPosition();
    void Play(int id);
    int HeldTool() const;
    engine::Task Animation(int index);
    engine::Task HideEffect(int tool);

    bool xPressed_ = false;
    std::int64_t shownFrame_ = -1;
    std::mt19937 random_{27};
};
