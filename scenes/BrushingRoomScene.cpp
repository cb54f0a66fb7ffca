// Scene 12, the teeth-brushing room: the pet's open mouth in the bathroom, the big
// brush, the two-minute clock, the foam, the reward stars and the coin counter, the
// welcome and the loading screen back to the house.
#include <string>

#include "core/CoinsController.hpp"
#include "core/ConstSet.hpp"
#include "engine/Camera.hpp"
#include "rooms/BrushRoomBodyColor.hpp"
#include "rooms/FoamPool.hpp"
#include "rooms/KretanjeZvezdica1.hpp"
#include "rooms/ScrubExit.hpp"
#include "rooms/SpecialRoomController.hpp"
#include "rooms/WelcomeScrubDialog.hpp"
#include "scenes/CareSceneParts.hpp"
#include "scenes/HouseBuilder.hpp"
#include "scenes/PetBuilder.hpp"
#include "scenes/SceneList.hpp"
#include "ui/FitText.hpp"
#include "ui/xmlParserUIText.hpp"
#include "ui/Localization.hpp"

namespace scenes {

using namespace engine;
using namespace parts;
using namespace care;

namespace {

// Interface entries: "Brush your teeth", "Brush for two minutes", "Shiny teeth!".
constexpr int kTitleEntry = 134;
// Used twice: on the welcome card and on the tip that stays after it.
constexpr int kBodyEntry = 135;
constexpr int kShinyEntry = 136;

constexpr Vec3 kFaceAt{0, -0.6f, 0};
constexpr Vec3 kMouthAt{0, -0.85f, 0};
// Both the counter's place and the target of the flying star, so moving the counter moves the
// star's goal with it.
constexpr Vec3 kCoinsAt{-1.85f, 4.3f, -1};

// The keys must match the state names given to ByIdAnim in the scene. In Idle the eyes rest until
// 3.7 s, shut for 0.15 s and rest again until the 4 s loop ends, which makes one blink per round.
std::shared_ptr<AnimationClipSet> FaceClips() {
    auto set = std::make_shared<AnimationClipSet>();
    set->byState["Idle"] = AnimationClip{
        "Idle", 4, true,
        {{"Rig/EyeL", {{0, Skinned("@rest")}, {3.7f, Skinned("Pet/eye_shut")}, {3.85f, Skinned("@rest")}}},
         {"Rig/EyeR", {{0, Skinned("@rest")}, {3.7f, Skinned("Pet/eye_shut")}, {3.85f, Skinned("@rest")}}}}};
    // The rig hops 0.35 up and is back at 0 by 0.7 s; equal first and last keys let the loop
    // repeat without a jump.
    set->byState["Celebrate"] = AnimationClip{
        "Celebrate", 0.7f, true,
        {{"Rig", {{0, Moved(0, 0)}, {0.3f, Moved(0, 0.35f)}, {0.7f, Moved(0, 0)}}},
         {"Rig/EyeL", {{0, Skinned("Pet/eye_happy")}}},
         {"Rig/EyeR", {{0, Skinned("Pet/eye_happy")}}}}};
    set->byState["Proud"] = AnimationClip{
        "Proud", 2, true,
        {{"Rig", {{0, Turned(-3)}, {1, Turned(3)}, {2, Turned(-3)}}},
         {"Rig/EyeL", {{0, Skinned("Pet/eye_happy")}}},
         {"Rig/EyeR", {{0, Skinned("Pet/eye_happy")}}}}};
    return set;
}

// A controller with one repeating state and no transitions. The state name must be a key of the
// clip set used beside it, and the length is given to match that clip: 0.5 for Scrub, 1 for Tick.
std::shared_ptr<AnimatorController> Looping(const std::string& state, float length) {
    auto c = std::make_shared<AnimatorController>();
    c->defaultState = state;
    c->states = {{state, length, true, 1}};
    return c;
}

std::shared_ptr<AnimationClipSet> ScrubClips() {
    auto set = std::make_shared<AnimationClipSet>();
    AnimationTrack stroke{"", {{0, Moved(-0.45f, 0)}, {0.25f, Moved(0.45f, 0.08f)}, {0.5f, Moved(-0.45f, 0)}}};
    AnimationClip clip{"Scrub", 0.5f, true, {}};
    for (const char* part : {"Art", "Bubbles", "Head"}) {
        // Only the path changes between rounds; push_back stores a copy, so the earlier tracks
        // keep theirs.
        stroke.path = part;
        clip.tracks.push_back(stroke);
    }
    set->byState["Scrub"] = clip;
    return set;
}

// Only the face is scaled: it starts at 1.06, settles to 1 within a quarter of a second and holds
// until the second is over. The hand is a child of the face and pulses with it, while the time
// text hangs on the clock and stays still.
std::shared_ptr<AnimationClipSet> TickClips() {
    auto set = std::make_shared<AnimationClipSet>();
    set->byState["Tick"] = AnimationClip{"Tick", 1, true, {{"Face", {{0, Scaled(1.06f)}, {0.25f, Scaled(1)}, {1, Scaled(1)}}}}};
    return set;
}

// Runs once: the card grows from almost nothing to 1.08 at 0.3 s and settles at 1. The track names
// the "Card" child that Banner makes, so renaming it there would break the animation.
std::shared_ptr<AnimationClipSet> PopClips() {
    auto set = std::make_shared<AnimationClipSet>();
    set->byState["Pop"] =
        AnimationClip{"Pop", 0.4f, false, {{"Card", {{0, Scaled(0.001f)}, {0.3f, Scaled(1.08f)}, {0.4f, Scaled(1)}}}}};
    return set;
}

// Brushing repeats until "param" is set; Finish then plays for 0.6 s and passes on to Done with no
// condition. No transition leads back to Brushing.
std::shared_ptr<AnimatorController> FinaleController() {
    auto c = std::make_shared<AnimatorController>();
    c->defaultState = "Brushing";
    c->states = {{"Brushing", 1, true, 1}, {"Finish", 0.6f, false, 1}, {"Done", 1, true, 1}};
    c->transitions = {{"Brushing", "Finish", {{"param", AnimatorCondition::Op::If, 0}}, 0, false},
                      {"Finish", "Done", {}, 1, true}};
    return c;
}

// During Brushing the banner is kept at scale 0.001, too small to see. In Finish the tip shrinks
// away by 0.3 s while the banner grows to 1.1 at 0.45 s and settles at 1. Done keeps the tip
// small.
std::shared_ptr<AnimationClipSet> FinaleClips() {
    auto set = std::make_shared<AnimationClipSet>();
    set->byState["Brushing"] = AnimationClip{"Brushing", 1, true, {{"Banner", {{0, Scaled(0.001f)}}}}};
    set->byState["Finish"] = AnimationClip{
        "Finish", 0.6f, false,
        {{"Banner", {{0, Scaled(0.001f)}, {0.45f, Scaled(1.1f)}, {0.6f, Scaled(1)}}},
         {"Tip", {{0, Scaled(1)}, {0.3f, Scaled(0.001f)}}}}};
    set->byState["Done"] = AnimationClip{"Done", 1, true, {{"Tip", {{0, Scaled(0.001f)}}}}};
    return set;
}

// Returns the outer object, with picture and label one level down under "Card". That split lets
// the pop animation scale the card while the finale scales the whole tip, so the two animators do
// not write to the same object. The text may be 2.8 wide on a 3.6 wide card, leaving 0.4 on each
// side.
GameObject* Banner(Engine& e, const std::string& name, Vec3 at, GameObject* parent, int entry, int order) {
    GameObject* b = Object(e, name, at, parent);
    GameObject* card = Object(e, "Card", {0, 0, 0}, b);
    Sprite(card, "Dentist/banner", {3.6f, 1.1f}, Color::White(), order);
    GameObject* label = Object(e, "Label", {0, 0.05f, -0.02f}, card);
    Text(label, "", 26, kInk, order + 1);
    label->AddComponent<FitText>()->maxWidth = 2.8f;
    AddPanelText(b, label, entry, name);
    return b;
}

}  // namespace

// The room controller is made early, and its fields are filled as each piece comes into being. The
// animators of the brush, the clock and the tip start disabled, and the welcome dialog comes near
// the end because it needs the tip, two of those animators and the controller.
void BuildBrushingRoomScene(Engine& e) {
    Object(e, "ConstSet", {})->AddComponent<ConstSet>();
    BuildSoundBank(e);
    Camera* cam = MainCamera(e, {0.84f, 0.93f, 0.97f, 1});
    Sprite(Object(e, "Bathroom", {0, 0, 5}), "Dentist/bathroom", kScreen, Color::White(), 0);

    // The stars come out from the controller's place, over the pet's head.
    GameObject* controllerObj = Object(e, "Controller", {0, 1.2f, 0});
    auto* room = controllerObj->AddComponent<SpecialRoomController>();

    Face face = PetFace(e, kFaceAt, {4.7f, 4.3f}, kMouthAt, {3.5f, 2.5f},
                        ByIdAnim({{SpecialRoomController::kAnimIdle, "Idle"},
                                  {SpecialRoomController::kAnimCelebrate, "Celebrate"},
                                  {SpecialRoomController::kAnimProud, "Proud"}}),
                        FaceClips());
    room->characterAnim = face.animator;
    // A child of the rig, so the teeth move along with it.
    GameObject* body = Object(e, "VellopBody", {kMouthAt.x, kMouthAt.y, -0.1f}, face.rig);
    Teeth(e, body, 0.62f, -0.7f, 0.57f, {0.53f, 0.57f}, {1, 0.86f, 0.5f, 1}, 4);
    body->AddComponent<BrushRoomBodyColor>();
    room->VellopBody = &body->transform();

    // The brush scrubs across the teeth; the foam comes from its head.
    GameObject* brush = Object(e, "Brush", {-0.55f, -0.95f, -0.6f});
    brush->transform().SetLocalEulerAngles({0, 0, 8});
    Sprite(Object(e, "Art", {0, 0, 0}, brush), "Dentist/big_brush", {2.6f, 0.55f}, Color::White(), 9);
    Sprite(Object(e, "Bubbles", {1.05f, 0.3f, -0.01f}, brush), "Dentist/foam", {0.45f, 0.4f}, Color::White(), 10);
    // Carries no picture: it is a bare point at the bristles that the scrub clip moves with the
    // brush.
    Object(e, "Head", {1.05f, 0.2f, 0}, brush);
    auto* scrub = brush->AddComponent<Animator>();
    scrub->controller = Looping("Scrub", 0.5f);
    scrub->clips = ScrubClips();
    // Keeps the brush at rest until the animator is enabled through brushAnim.
    scrub->SetEnabled(false);
    room->brushAnim = scrub;

    GameObject* foamObj = Object(e, "foamParent", {0, 0, -0.4f});
    auto* foam = foamObj->AddComponent<FoamPool>();
    GameObject* foamTemplate = Object(e, "foam", {0, 0, 0});
    Sprite(foamTemplate, "Dentist/foam", {0.3f, 0.28f}, Color::White(), 8);
    // The template is completed first and then switched off, so it does not show as a piece of
    // foam itself.
    foamTemplate->SetActive(false);
    foam->foam = foamTemplate;
    foam->capacity = 60;
    room->foamParent = foam;

    // The clock: its face pulses every second; the hand turns four times in two minutes.
    GameObject* clock = Object(e, "Clock", {0, 3.3f, -0.5f});
    GameObject* faceOfClock = Object(e, "Face", {0, 0, 0}, clock);
    Sprite(faceOfClock, "Dentist/clock_face", {1.5f, 1.52f}, Color::White(), 12);
    GameObject* hand = Object(e, "SecondsHand", {0, -0.05f, -0.01f}, faceOfClock);
    // The picture is raised 0.4 above the turning point. With a height of 0.68 it reaches from
    // 0.06 to 0.74 above it, so turning SecondsHand swings the hand around its lower end.
    Sprite(Object(e, "Art", {0, 0.4f, 0}, hand), "Dentist/clock_hand", {0.17f, 0.68f}, Color::White(), 13);
    auto* tick = clock->AddComponent<Animator>();
    tick->controller = Looping("Tick", 1);
    tick->clips = TickClips();
    tick->SetEnabled(false);
    GameObject* timer = Object(e, "TimerText", {0, -1.0f, -0.01f}, clock);
    room->timerText = Text(timer, "", 34, kInk, 14);
    // The text was created empty, so the full two minutes are put up here and can be read before
    // the clock starts.
    Localization::ShowOn(*room->timerText, "2:00");
    room->Clock = &clock->transform();
    room->SecondsHand = &hand->transform();

    // The coins the stars pay into.
    GameObject* coinsFrame = Object(e, "CoinsFrame", kCoinsAt);
    Sprite(coinsFrame, "Hud/coins_frame", {1.6f, 0.6f}, Color::White(), 15);
    Sprite(Object(e, "Coin", {-0.55f, 0, -0.01f}, coinsFrame), "Hud/coin", {0.5f, 0.5f}, Color::White(), 16);
    GameObject* coinsText = Object(e, "CoinsText", {0.15f, 0.02f, -0.01f}, coinsFrame);
    auto* coinsMesh = Text(coinsText, "", 24, kInk, 17);
    GameObject* coinsObj = Object(e, "ControlCoins", {});
    auto* coins = coinsObj->AddComponent<CoinsController>();
    coins->HudCamera = cam;
    coins->coinsTexts = {coinsMesh};
    room->ControlCoins = &coinsObj->transform();

    // Starts at the controller's x and y but nearer to the viewer, and stays off until it is
    // needed.
    GameObject* star = Object(e, "Zvezdice", {0, 1.2f, -1}, nullptr);
    Sprite(star, "Dentist/star", {0.6f, 0.6f}, Color::White(), 20);
    auto* fly = star->AddComponent<KretanjeZvezdica1>();
    fly->target = kCoinsAt;
    fly->speed = 5;
    star->SetActive(false);
    room->Zvezdice = star;

    // After the welcome a tip stays at the bottom; at the end the banner replaces it.
    GameObject* finale = Object(e, "Finale", {0, -3.85f, -1});
    GameObject* tip = Banner(e, "Tip", {0, 0, 0}, finale, kBodyEntry, 18);
    auto* pop = tip->AddComponent<Animator>();
    // Written out because Looping makes repeating states only, and this one must run once.
    pop->controller = std::make_shared<AnimatorController>(AnimatorController{"Pop", {{"Pop", 0.4f, false, 1}}, {}});
    pop->clips = PopClips();
    pop->SetEnabled(false);
    // Both the object and its animator start off, and both are handed to the welcome dialog below.
    tip->SetActive(false);
    // Lies slightly in front of the tip and has higher orders, 20 and 21 against 18 and 19, so it
    // covers the tip while one shrinks and the other grows.
    Banner(e, "Banner", {0, 0, -0.05f}, finale, kShinyEntry, 20);
    // Left enabled, unlike the other animators here: its first state is what keeps the banner
    // hidden from the start.
    auto* main = finale->AddComponent<Animator>();
    main->controller = FinaleController();
    main->clips = FinaleClips();
    room->mainAnim = main;
    auto* exit = finale->AddComponent<ScrubExit>();
    exit->animator = main;
    // Must be spelled like the state in FinaleController.
    exit->state = "Finish";

    GameObject* x = Object(e, "xButton", {2.2f, 4.3f, -1});
    Sprite(x, "Ui/button_close", {0.8f, 0.8f}, Color::White(), 15);
    Hit(x, {0.8f, 0.8f});
    room->xButton = x;

    Card welcome = WelcomeCard(e, "WelcomeScrubDialog", kTitleEntry, kBodyEntry, "Dentist/big_brush", {2.4f, 0.5f});
    auto* dialog = welcome.root->AddComponent<WelcomeScrubDialog>();
    dialog->xButton = welcome.xButton;
    dialog->okButton = welcome.okButton;
    dialog->Dialog2 = tip;
    dialog->a1 = pop;
    dialog->a2 = tick;
    dialog->controller = room;
    room->welcomeDialog = welcome.root;

    // Only the loader is taken from these references; the rest of the structure is dropped when
    // the function ends.
    HouseRefs refs;
    BuildHouseLoader(e, refs);
    room->Loader = refs.loader;
}

}  // namespace scenes
