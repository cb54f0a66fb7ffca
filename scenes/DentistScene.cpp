// Scene 2, the dentist's office: the pet's open mouth in the chair, the four tools
// on their tray, the spots each tool treats, the hint hands, the two welcome pages
// and the loading screen back to the house.
#include <array>
#include <string>

#include "core/ConstSet.hpp"
#include "engine/Camera.hpp"
#include "engine/ParticleSystem.hpp"
#include "scenes/CareSceneParts.hpp"
#include "scenes/HouseBuilder.hpp"
#include "scenes/PetBuilder.hpp"
#include "scenes/SceneList.hpp"
#include "rooms/DCaries.hpp"
#include "rooms/DDevCol.hpp"
#include "rooms/DentistController.hpp"
#include "rooms/FoamPool.hpp"
#include "rooms/WelcomeDentistDialog.hpp"
#include "rooms/WelcomeDentistDialog1.hpp"
#include "ui/TextIds.hpp"

namespace scenes {

using namespace engine;
using namespace parts;
using namespace care;

namespace {

// Interface entries: "Dentist", and the sick pet's line about the dentist.
constexpr int kTitleEntry = 132;
constexpr int kWelcomeBody = 208;
constexpr int kToolsBody = TextIds::kDentistTools;

constexpr Vec3 kFaceAt{0, 0.55f, 0};
// The spot groups reuse this position under the face's rig, so moving it shifts the mouth and
// everything treated in it together.
constexpr Vec3 kMouthAt{0, -0.35f, 0};
constexpr Vec2 kToolSize{0.7f, 1.6f};
// Height of the tools' tips, not of their middles: with art 1.6 tall drawn upwards from the tip, a
// tool covers y from -4.25 to -2.65.
constexpr float kToolY = -4.25f;
// This array and the two below are read with one index, which is also cast to DDevCol::DeviceType
// and used for dentistDevices. A new order must be carried through to that enum, to the drill's
// animator and sparks at index 0, and to the hint hands, which pick their kToolX entry by number.
constexpr std::array<float, 4> kToolX{-1.8f, -0.6f, 0.6f, 1.8f};
constexpr std::array<const char*, 4> kToolNames{"Drill", "Scaler", "Brush", "Suction"};
constexpr std::array<const char*, 4> kToolArt{"Dentist/drill", "Dentist/scaler", "Dentist/brush", "Dentist/suction"};

// The clips are filed under the same state names that ByIdAnim pairs with the controller's
// animation ids, so a renamed state has to change in both places.
std::shared_ptr<AnimationClipSet> FaceClips() {
    auto set = std::make_shared<AnimationClipSet>();
    // The eyes are shut from 3.7 to 3.85 seconds of each 4-second round, a blink of 0.15 seconds.
    // These paths get their "Rig/" prefix in the loop below; the other two clips already carry it,
    // so the loop has to stay on Idle alone.
    set->byState["Idle"] = AnimationClip{"Idle", 4, true,
                                         {{"EyeL", {{0, Skinned("@rest")}, {3.7f, Skinned("Pet/eye_shut")}, {3.85f, Skinned("@rest")}}},
                                          {"EyeR", {{0, Skinned("@rest")}, {3.7f, Skinned("Pet/eye_shut")}, {3.85f, Skinned("@rest")}}}}};
    // The first and last keys hold the same pose, so the 0.2-second shake repeats without a jump.
    set->byState["Treated"] = AnimationClip{
        "Treated", 0.2f, true,
        {{"Rig", {{0, Moved(-0.03f, 0)}, {0.1f, Moved(0.03f, 0)}, {0.2f, Moved(-0.03f, 0)}}},
         {"Rig/EyeL", {{0, Skinned("Pet/eye_shut")}}},
         {"Rig/EyeR", {{0, Skinned("Pet/eye_shut")}}}}};
    // A hop: up 0.35 in 0.3 seconds and down in the next 0.4, ending where it began so that
    // repeated hops join.
    set->byState["Cheer"] = AnimationClip{
        "Cheer", 0.7f, true,
        {{"Rig", {{0, Moved(0, 0)}, {0.3f, Moved(0, 0.35f)}, {0.7f, Moved(0, 0)}}},
         {"Rig/EyeL", {{0, Skinned("Pet/eye_happy")}}},
         {"Rig/EyeR", {{0, Skinned("Pet/eye_happy")}}}}};
    // The idle blink lives on the eyes under the rig.
    for (auto& track : set->byState["Idle"].tracks) track.path = "Rig/" + track.path;
    return set;
}

// One way only: "scaleoff" takes a plaque from On to Off, and no transition leads back, so a
// removed plaque does not return through this controller.
std::shared_ptr<AnimatorController> PlaqueController() {
    auto c = std::make_shared<AnimatorController>();
    c->defaultState = "On";
    c->states = {{"On", 1, true, 1}, {"Off", 0.35f, false, 1}};
    c->transitions = {{"On", "Off", {{"scaleoff", AnimatorCondition::Op::If, 0}}, 0, false}};
    return c;
}

// Only Off has a clip. Over 0.35 seconds, the length the controller gives that state, the picture
// shrinks to a thousandth while it slides right and down. It does not loop, and its track needs a
// child named "Art" under the animated object.
std::shared_ptr<AnimationClipSet> PlaqueClips() {
    auto set = std::make_shared<AnimationClipSet>();
    PartPose gone = Scaled(0.001f);
    gone.position = {0.15f, -0.2f, 0};
    set->byState["Off"] = AnimationClip{"Off", 0.35f, false, {{"Art", {{0, Scaled(1)}, {0.35f, gone}}}}};
    return set;
}

// "dWorks" is tested both ways: set, it starts the shaking state; cleared, it brings the drill
// back to Still.
std::shared_ptr<AnimatorController> DrillController() {
    auto c = std::make_shared<AnimatorController>();
    c->defaultState = "Still";
    c->states = {{"Still", 1, true, 1}, {"Works", 0.08f, true, 1}};
    c->transitions = {{"Still", "Works", {{"dWorks", AnimatorCondition::Op::If, 0}}, 0, false},
                      {"Works", "Still", {{"dWorks", AnimatorCondition::Op::IfNot, 0}}, 0, false}};
    return c;
}

// The track shakes the "Art" child by 0.015 to either side, not the tool itself, so the colliders
// on the tool's root keep still while it works.
std::shared_ptr<AnimationClipSet> DrillClips() {
    auto set = std::make_shared<AnimationClipSet>();
    set->byState["Works"] = AnimationClip{
        "Works", 0.08f, true, {{"Art", {{0, Moved(-0.015f, 0)}, {0.04f, Moved(0.015f, 0)}, {0.08f, Moved(-0.015f, 0)}}}}};
    return set;
}

// A single looping state without transitions: the hand bobs for as long as its object is active,
// and needs no parameter.
std::shared_ptr<AnimatorController> HandController() {
    auto c = std::make_shared<AnimatorController>();
    c->defaultState = "Point";
    c->states = {{"Point", 0.8f, true, 1}};
    return c;
}

// The bob runs along the hand's own axis because it moves a child of the turned object. A hand
// turned by 180 degrees therefore dips 0.18 downwards, towards what it points at.
std::shared_ptr<AnimationClipSet> HandClips() {
    auto set = std::make_shared<AnimationClipSet>();
    set->byState["Point"] =
        AnimationClip{"Point", 0.8f, true, {{"Art", {{0, Moved(0, 0)}, {0.4f, Moved(0, 0.18f)}, {0.8f, Moved(0, 0)}}}}};
    return set;
}

// A pointing hand whose fingertip is at its object's origin; it points up unless turned.
GameObject* PointingHand(Engine& e, const std::string& name, Vec3 at, GameObject* parent, float turn, bool bobs) {
    GameObject* h = Object(e, name, at, parent);
    h->transform().SetLocalEulerAngles({0, 0, turn});
    // The picture is 0.72 tall and centred 0.38 below the origin, so its top edge lies at -0.38 +
    // 0.36 = -0.02. With the fingertip there, turning the parent swings the hand about the point
    // it shows.
    Sprite(Object(e, "Art", {0, -0.38f, 0}, h), "Bath/hand", {0.62f, 0.72f}, Color::White(), 30);
    if (bobs) {
        auto* a = h->AddComponent<Animator>();
        a->controller = HandController();
        a->clips = HandClips();
    }
    return h;
}

DCaries* Spot(Engine& e, const std::string& name, Vec3 at, GameObject* parent, DCaries::CariesType type,
              DentistController* dc) {
    // Makes the part that the four kinds of spot share: the tag, the type and the link to the
    // controller. The caller adds the collider and the picture, which differ by kind.
    GameObject* g = Object(e, name, at, parent);
    g->SetTag(DCaries::kTag);
    auto* spot = g->AddComponent<DCaries>();
    spot->Ctype = type;
    spot->dentistController = dc;
    return spot;
}

}  // namespace

void BuildDentistScene(Engine& e) {
    Object(e, "ConstSet", {})->AddComponent<ConstSet>();
    BuildSoundBank(e);
    // The tools are placed at 49 units in front of the camera: just in front of the spots.
    MainCamera(e, {0.75f, 0.89f, 0.84f, 1}, -50);

    Sprite(Object(e, "Office", {0, 0, 5}), "Dentist/office", kScreen, Color::White(), 0);

    // Made before the pet and the tools, because each spot stores a pointer to this controller,
    // and the rest of the function fills in the controller's fields as the objects come into
    // being.
    GameObject* controllerObj = Object(e, "DentistController", {0, 0, 0});
    auto* dc = controllerObj->AddComponent<DentistController>();

    // The pet, its mouth open; the spots sit on its teeth.
    Face face = PetFace(e, kFaceAt, {4.9f, 4.5f}, kMouthAt, {3.8f, 2.75f},
                        ByIdAnim({{DentistController::kAnimIdle, "Idle"},
                                  {DentistController::kAnimTreated, "Treated"},
                                  {DentistController::kAnimCheer, "Cheer"}}),
                        FaceClips());
    dc->AvatarAnim = face.animator;
    const Vec3 m = kMouthAt;

    // The brush's spot: the teeth themselves, yellowed until brushed.
    DCaries* body = Spot(e, "BodyColor", {m.x, m.y, -0.1f}, face.rig, DCaries::CariesType::type2, dc);
    Teeth(e, &body->gameObject(), 0.78f, -0.95f, 0.62f, {0.58f, 0.62f}, {1, 0.84f, 0.45f, 1}, 4);
    auto* bodyBox = body->gameObject().AddComponent<BoxCollider>();
    // This box spans 1.6 to each side and 1.15 up and down, so it covers the centres of all the
    // caries and plaques. It starts disabled so that it does not lie over those smaller colliders
    // from the beginning.
    bodyBox->size = {3.2f, 2.3f, 0.1f};
    bodyBox->SetEnabled(false);
    dc->bodyColl = {bodyBox};
    dc->BodyColor = body;

    // Seven caries on the teeth.
    GameObject* caries = Object(e, "Cariessss", {m.x, m.y, -0.2f}, face.rig);
    dc->Cariessss = caries;
    // Offsets from the mouth's middle. The array takes its size from kDrillSpots: if that grows
    // without new entries here, the code still compiles and the extra spots land at {0, 0}.
    const Vec2 cariesAt[DentistController::kDrillSpots] = {{-1.24f, 0.78f}, {-0.62f, 0.82f}, {0.62f, 0.76f},
                                                           {1.24f, 0.8f},   {-0.62f, -0.9f}, {0.0f, -0.98f},
                                                           {1.24f, -0.92f}};
    for (int i = 0; i < DentistController::kDrillSpots; ++i) {
        DCaries* s = Spot(e, "Caries" + std::to_string(i), {cariesAt[i].x, cariesAt[i].y, 0}, caries,
                          DCaries::CariesType::type0, dc);
        // The radius of 0.2 reaches a little past the picture, which is 0.15 from middle to edge.
        s->gameObject().AddComponent<SphereCollider>()->radius = 0.2f;
        Sprite(Object(e, "Spot", {0, 0, 0}, &s->gameObject()), "Dentist/caries", {0.3f, 0.3f}, Color::White(), 6);
    }

    // Six plaques along the gums, in the order the scaler's hint visits them.
    GameObject* plaques = Object(e, "Scaleeeee", {m.x, m.y, -0.2f}, face.rig);
    dc->Scaleeeee = plaques;
    // Unfilled entries would become {0, 0} here too, so this list has to grow along with kPlaques.
    const Vec2 plaqueAt[DentistController::kPlaques] = {{-0.93f, 0.55f}, {0.0f, 0.52f},   {0.93f, 0.55f},
                                                        {0.93f, -0.7f},  {0.31f, -0.72f}, {-1.24f, -0.7f}};
    for (int i = 0; i < DentistController::kPlaques; ++i) {
        DCaries* s = Spot(e, "Plaque" + std::to_string(i), {plaqueAt[i].x, plaqueAt[i].y, 0}, plaques,
                          DCaries::CariesType::type1, dc);
        // The child must be called "Art", since that is the path PlaqueClips animates; the
        // animator sits on its parent.
        Sprite(Object(e, "Art", {0, 0, 0}, &s->gameObject()), "Dentist/plaque", {0.5f, 0.33f}, Color::White(), 5);
        auto* box = s->gameObject().AddComponent<BoxCollider>();
        box->size = {0.45f, 0.3f, 0.1f};
        auto* a = s->gameObject().AddComponent<Animator>();
        a->controller = PlaqueController();
        a->clips = PlaqueClips();
        // The list keeps the order of plaqueAt, so reordering the positions above also changes the
        // route through the plaques.
        dc->plaqueList[std::size_t(i)] = &s->transform();
    }

    // Nine water drops, which come up once the drilling is done.
    GameObject* drops = Object(e, "waterdrops", {m.x, m.y, -0.3f}, face.rig);
    dc->waterdrops = drops;
    for (int i = 0; i < DentistController::kDrops; ++i) {
        // Three columns and three rows, with the middle row pushed 0.2 to the right so the drops
        // do not stand in a strict grid. For i = 4 the column is 1 and the row is 1, giving x = 0
        // + 0.2 and y = 0.22 - 0.38 = -0.16.
        const float x = float(i % 3 - 1) * 0.85f + (i / 3 == 1 ? 0.2f : 0.0f);
        const float y = 0.22f - float(i / 3) * 0.38f;
        DCaries* s = Spot(e, "Drop" + std::to_string(i), {x, y, 0}, drops, DCaries::CariesType::type3, dc);
        Sprite(Object(e, "Drop", {0, 0, 0}, &s->gameObject()), "Dentist/waterdrop", {0.3f, 0.38f}, Color::White(), 7);
        s->gameObject().AddComponent<SphereCollider>()->radius = 0.18f;
    }
    // Only the group is switched off. The drops stay active in themselves, so activating this one
    // object shows all of them.
    drops->SetActive(false);

    // Foam the brush leaves behind, from a bounded pool.
    GameObject* foamObj = Object(e, "foamParent", {0, 0, -0.5f});
    auto* foam = foamObj->AddComponent<FoamPool>();
    GameObject* foamTemplate = Object(e, "foam", {0, 0, 0});
    Sprite(foamTemplate, "Dentist/foam", {0.32f, 0.3f}, Color::White(), 8);
    // The template is a pattern for the pool, not a visible piece of foam, so it is kept inactive
    // at the origin.
    foamTemplate->SetActive(false);
    foam->foam = foamTemplate;
    foam->capacity = 40;
    dc->foamParent = foam;

    // The tray and its four tools; a tool's origin is its tip.
    Sprite(Object(e, "Tray", {0, -3.95f, 1}), "Dentist/tray", {5.2f, 1.6f}, Color::White(), 9);
    GameObject* tools = Object(e, "Tools", {0, 0, -1});
    for (std::size_t i = 0; i < 4; ++i) {
        GameObject* t = Object(e, kToolNames[i], {kToolX[i], kToolY, 0}, tools);
        // Raised by half its height, 0.8, so that the lower end of the art sits on the tool's
        // origin.
        Sprite(Object(e, "Art", {0, kToolSize.y / 2, 0}, t), kToolArt[i], kToolSize, Color::White(), 11);
        Object(e, "Anchor", {0, 0.05f, 0}, t);
        GameObject* glow = Object(e, "Working", {0, 0, -0.05f}, t);
        Sprite(glow, "Dentist/glow", {0.4f, 0.4f}, {1, 1, 1, 0.8f}, 10);
        glow->SetActive(false);
        auto* pick = t->AddComponent<BoxCollider>();
        // The box reaches a little below the tip, so a touch on the tip picks the tool.
        pick->center = {0, kToolSize.y / 2 - 0.1f, 0};
        // With its centre at 0.7 and a height of 1.8, the box runs from -0.2 to 1.6 in the tool's
        // own space.
        pick->size = {kToolSize.x, kToolSize.y + 0.2f, 0.1f};
        // A second collider with another job: the box above is for picking the tool up, while this
        // small trigger at the tip is the one handed to DDevCol as its contact.
        auto* tip = t->AddComponent<SphereCollider>();
        tip->radius = 0.2f;
        tip->isTrigger = true;
        auto* contact = t->AddComponent<DDevCol>();
        contact->Dtype = DDevCol::DeviceType(i);
        contact->contact = tip;
        dc->dentistDevices[i] = t;
    }
    if (auto* a = dc->dentistDevices[0]->AddComponent<Animator>()) {
        a->controller = DrillController();
        a->clips = DrillClips();
    }
    GameObject* sparks = Object(e, "DrillSparks", {0, 0, 0});
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->sprite = "Dentist/spark";
    // No steady stream: with a rate of 0, sparks appear only when something asks for them or
    // raises the rate.
    ps->emissionRate = 0;
    ps->startLifetime = 0.35f;
    ps->startSpeed = 1.6f;
    ps->startSize = 0.12f;
    ps->spreadDegrees = 70;
    ps->gravity = 4;
    ps->sortingOrder = 12;
    sparks->SetActive(false);
    dc->particlesForDevices[0] = sparks;

    // The close button and its hint.
    GameObject* x = Object(e, "xButton", {2.2f, 4.25f, -1});
    Sprite(x, "Ui/button_close", {0.8f, 0.8f}, Color::White(), 15);
    Hit(x, {0.8f, 0.8f});
    dc->xButton = x;
    // The button's lower edge is at 4.25 - 0.4 = 3.85, so the fingertip rests 0.1 beneath it and
    // bobs up onto it.
    GameObject* handX = PointingHand(e, "HandX", {2.2f, 3.75f, -1.5f}, nullptr, 0, true);
    handX->SetActive(false);
    dc->HandX = handX;

    // The hint hands: 0 brush, 1 scaler (its child glides over the plaques), 2 drill, 3 suction.
    GameObject* tut = Object(e, "Tut", {0, 0, -1.5f});
    // The order in which the hands are created below sets their child indices. It differs from the
    // order of the tools, where the drill is 0, so the two numberings must not be mixed.
    GameObject* hands = Object(e, "Hands", {0, 0, 0}, tut);
    // The tools' upper ends are at -2.65, and this comes to -4.25 + 1.6 + 0.35 = -2.3. Even at the
    // bottom of its 0.18 bob, a hand turned downwards stays above the tool.
    const float handY = kToolY + kToolSize.y + 0.35f;
    PointingHand(e, "BrushHand", {kToolX[2], handY, 0}, hands, 180, true);
    GameObject* scalerHand = Object(e, "ScalerHand", {0, 0, 0}, hands);
    // Placed near the scaler's tip, pointing up and without a bob, since this hand is the one that
    // travels.
    PointingHand(e, "Hand", {kToolX[1], kToolY + 0.3f, 0}, scalerHand, 0, false);
    PointingHand(e, "DrillHand", {kToolX[0], handY, 0}, hands, 180, true);
    PointingHand(e, "SuctionHand", {kToolX[3], handY, 0}, hands, 180, true);
    // Each hand is off as well as the whole of Tut, so showing a hint takes two steps: Tut and the
    // one hand wanted.
    for (int i = 0; i < hands->transform().childCount(); ++i) hands->transform().GetChild(i)->gameObject().SetActive(false);
    tut->SetActive(false);
    dc->Tut = tut;

    // The welcome's two pages.
    Card page1 = WelcomeCard(e, "WelcomeDialog", kTitleEntry, kWelcomeBody, "Dialogs/sick_tooth", {1.2f, 1.2f});
    Card page2 = WelcomeCard(e, "WelcomeDialog1", kTitleEntry, kToolsBody, "Dentist/tools", {1.85f, 1.1f});
    auto* w1 = page1.root->AddComponent<WelcomeDentistDialog>();
    w1->xButton = page1.xButton;
    w1->okButton = page1.okButton;
    // The controller receives only the first page, so this link is how the second page is reached.
    // The second page in turn is the one that holds the controller.
    w1->nextPage = page2.root;
    auto* w2 = page2.root->AddComponent<WelcomeDentistDialog1>();
    w2->xButton = page2.xButton;
    w2->okButton = page2.okButton;
    w2->controller = dc;
    page2.root->SetActive(false);
    page1.root->SetActive(false);
    dc->WelcomeDialog = page1.root;

    HouseRefs refs;
    BuildHouseLoader(e, refs);
    // refs is a local that ends with this function; the loader is the one thing kept from it.
    dc->Loader = refs.loader;
}

}  // namespace scenes
