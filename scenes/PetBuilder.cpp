/*
 * Assembles the pet and everything attached to it in a room, and separately fills the sound bank.
 * BuildPet loads the part layout and the animation table, creates the driver, then the character
 * with its listening cycle, body parts and mouth, and after that the bubbles, the second animation
 * controller and the touch handling. These parts work through pointers set here, so the order of
 * construction matters: each object must exist before another is given its address. What other
 * builders need comes back in PetRefs. BuildSoundBank shares nothing with the pet and can run
 * without it.
 */
#include "scenes/PetBuilder.hpp"

#include "scenes/SceneParts.hpp"

#include <string>

#include "core/ConstSet.hpp"
#include "core/ControlBubbles.hpp"
#include "core/SoundController.hpp"
#include "engine/Animator.hpp"
#include "engine/AudioSource.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "engine/Resources.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "rooms/AnimController.hpp"
#include "rooms/AvatarHitDetector.hpp"
#include "rooms/ControlAnimations.hpp"
#include "rooms/MicControlC.hpp"
#include "rooms/PetAnimationTable.hpp"
#include "rooms/PetParts.hpp"
#include "rooms/PetMouth.hpp"
#include "rooms/slusanjeIsmaranje.hpp"
#include "services/Comunication.hpp"
#include "scenes/SceneParts.hpp"

namespace scenes {

using namespace engine;

namespace {
constexpr const char* kPartsResource = "Pet/pet_parts.xml";
constexpr const char* kClipsResource = "Animations/pet_clips.xml";
constexpr const char* kBubblesResource = "Pet/bubbles.xml";
constexpr const char* kBankResource = "Sounds/bank.xml";
// Over the pet and the HUD, under the panels and dialogs (40 and up).
constexpr int kBubbleOrder = 34;
// Seconds a bubble stays before it hides itself: long enough to read and tap.
constexpr float kNeedBubbleSeconds = 3.5f;
constexpr float kAdvertBubbleSeconds = 6;

using parts::Object;
using parts::Sprite;
// Fixes one dark text colour for the bubbles and passes the rest on to the shared helper.
TextMesh* Text(GameObject* g, const std::string& text, int size, int order) {
    return parts::Text(g, text, size, {0.17f, 0.18f, 0.26f, 1}, order);
}
void Collider(GameObject* g, Vec2 size) { parts::Hit(g, size); }

// A bubble: Holder with its parts 0 cloud or frame, 1 icon, 2 dots or title,
// and optionally 3; hidden until asked for.
struct Bubble {
    // The root is what gets shown and hidden and carries the timing and placing components; the
    // holder carries the visible parts, whose child order is significant.
    GameObject* root;
    GameObject* holder;
};
// Makes the part common to both kinds of bubble. The caller then adds the children to the holder
// in the expected order and deactivates the root. The camera is passed on as it is and may be
// null.
Bubble MakeBubbleRoot(Engine& e, GameObject* parent, const std::string& name, ControlBubbles* cb, Camera* cam,
                      float hideAfter) {
    GameObject* b = Object(e, name, {}, parent);
    GameObject* holder = Object(e, "Holder", {}, b);
    auto* off = b->AddComponent<TurnOffBubble>();
    off->time = hideAfter;
    off->controlBubbles = cb;
    b->AddComponent<PosBubbles>()->HudCamera = cam;
    return {b, holder};
}

// The cloud, icon and dots must be created in this order, as they are found by child position. The
// tap area is on the icon object, which has the name given by the caller, and at 1.3 by 1.1 it
// covers most of the 1.5 by 1.3 cloud, not just the 0.8 picture.
GameObject* NeedBubble(Engine& e, GameObject* parent, const std::string& name, const std::string& icon,
                       const std::string& art, ControlBubbles* cb, Camera* cam) {
    Bubble b = MakeBubbleRoot(e, parent, name, cb, cam, kNeedBubbleSeconds);
    Sprite(Object(e, "Cloud", {}, b.holder), "Pet/bubble_cloud", {1.5f, 1.3f}, Color::White(), kBubbleOrder);
    GameObject* ico = Object(e, icon, {0, 0.05f, -0.05f}, b.holder);
    Sprite(ico, art, {0.8f, 0.8f}, Color::White(), kBubbleOrder + 1);
    Collider(ico, {1.3f, 1.1f});
    Sprite(Object(e, "Dots", {-0.72f, -0.72f, 0}, b.holder), "Pet/bubble_dots", {0.45f, 0.45f}, Color::White(),
           kBubbleOrder);
    b.root->SetActive(false);
    return b.root;
}

// The advert bubbles: a frame with a close button, a picture, a title and a button row.
GameObject* AdvertBubble(Engine& e, GameObject* parent, const std::string& name, const std::string& picture,
                         const std::string& title, ControlBubbles* cb, Camera* cam) {
    Bubble b = MakeBubbleRoot(e, parent, name, cb, cam, kAdvertBubbleSeconds);
    GameObject* frame = Object(e, "Frame", {}, b.holder);
    Sprite(frame, "Pet/promo_frame", {2.0f, 1.2f}, Color::White(), kBubbleOrder);
    // The close button is a child of the frame, not of the holder, so the icon, title and button
    // row keep positions 1, 2 and 3 in the holder. Its tap area is larger than its picture, 0.45
    // against 0.36.
    GameObject* close = Object(e, "xDugme", {0.92f, 0.52f, -0.1f}, frame);
    Sprite(close, "Pet/icon_close", {0.36f, 0.36f}, Color::White(), kBubbleOrder + 2);
    Collider(close, {0.45f, 0.45f});
    Sprite(Object(e, "Icon", {-0.55f, 0.05f, 0}, b.holder), picture, {0.8f, 0.8f}, Color::White(), kBubbleOrder + 1);
    Text(Object(e, "Title", {0.4f, 0.2f, 0}, b.holder), title, 26, kBubbleOrder + 1);
    GameObject* button = Object(e, "Install", {0.4f, -0.3f, 0}, b.holder);
    Sprite(button, "Pet/install_button", {0.95f, 0.3f}, Color::White(), kBubbleOrder + 1);
    Text(Object(e, "Label", {}, button), "INSTALL", 14, kBubbleOrder + 2);
    b.root->SetActive(false);
    return b.root;
}

// Only searches for a tagged camera and never creates one, so the scene has to make its camera
// before the pet is built; otherwise the bubbles get null.
Camera* MainCamera(Engine& e) {
    for (Camera* c : e.FindObjectsOfType<Camera>(true))
        if (c->gameObject().tag() == "MainCamera") return c;
    return nullptr;
}
}  // namespace

// Expects the main camera to exist and ConstSet::size to hold the pet's current size, since both
// are read during the build.
PetRefs BuildPet(Engine& e) {
    PetRefs refs;
    // The layout comes first because its part paths are handed to the table loader, and the same
    // layout later builds the rig. Clips and body parts thus refer to the same set of paths.
    PetPartsLayout layout = PetPartsLayout::Load(kPartsResource);
    PetAnimationTable table = PetAnimationTable::Load(kClipsResource, layout.Paths());

    // The driver first: the pet's touch handling asks it for a clip as soon as it is shown.
    GameObject* driverObj = Object(e, "AnimController", {});
    GameObject* listening = Object(e, "Obj4Listening", {}, driverObj);
    // Switched off before anything is attached, so the listening cycle and the microphone below
    // are added to an object that is already inactive.
    listening->SetActive(false);
    auto* driver = driverObj->AddComponent<AnimController>();
    driver->animArray = table.rows;
    driver->obj4Listening = listening;
    refs.driver = driver;
    refs.listening = listening;

    GameObject* pet = Object(e, "Character", {0, -1.6f, 0});
    refs.character = pet;
    auto* animator = pet->AddComponent<Animator>();
    // The controller, the clips and the driver's rows come from the one loaded table, so a row the
    // driver picks refers to a state this animator was given.
    animator->controller = table.MakeController();
    animator->clips = table.clips;
    refs.animator = animator;
    driver->animChar = animator;
    // Listen and repeat: the cycle on the listening object, the microphone on its first child.
    auto* cycle = listening->AddComponent<slusanjeIsmaranje>();
    GameObject* micObj = Object(e, "MicControl", {}, listening);
    micObj->AddComponent<AudioSource>();
    auto* mic = micObj->AddComponent<MicControlC>();
    mic->source = micObj->GetComponent<AudioSource>();
    // The cycle and the microphone need each other, so the links are set in both directions after
    // both are created.
    mic->SlushanjeSkripta = cycle;
    cycle->MikrofonSkripta = mic;
    cycle->AvatarAnimator = animator;
    refs.mic = mic;
    // Evaluated at each call, so a permission granted later is noticed. Without a recording device
    // the permission is not even asked about, because the check stops at the first false.
    driver->micPermission = [] { return MicControlC::HasDevice() && Comunication::CheckMicPermision(); };
    GameObject* rig = PetParts::Build(e, pet, layout);
    auto* parts = pet->AddComponent<PetParts>();
    parts->layout = layout;
    parts->animator = animator;
    // Needs the layout and animator set just above, and uses the size as it is at this moment.
    parts->ApplyStage(ConstSet::size);
    auto* mouth = pet->AddComponent<PetMouth>();
    mouth->animator = animator;
    // A layout without this part leaves the field untouched instead of failing.
    if (Transform* m = rig->transform().Find("Mouth")) mouth->mouth = &m->gameObject();

    // Flies buzz over its head, dirt sits on its tummy and sides (never over its eyes).
    GameObject* flies = Object(e, "Flies", {0.4f, 1.3f, 0}, pet);
    Sprite(flies, "Pet/flies", {1.1f, 0.66f}, Color::White(), 13);
    flies->SetActive(false);
    refs.flies = flies;
    GameObject* dirt = Object(e, "Dirt", {0, 0, 0}, pet);
    const Vec3 spots[3] = {{-0.62f, -0.45f, 0}, {0.58f, -0.3f, 0}, {0.05f, -0.78f, 0}};
    for (int i = 0; i < 3; ++i)
        Sprite(Object(e, "Spot" + std::to_string(i), spots[i], dirt), "Pet/dirt_spot", {0.42f, 0.36f},
               {1, 1, 1, 0.3f}, 13);
    dirt->SetActive(false);
    refs.dirt = dirt;
    // The position in this list is the index in refs.effects: energy 0, hungry 1, max 2, size 3.
    // All start hidden.
    const char* effects[] = {"EfekatEnergy", "EfekatHungry", "EfekatMax", "EfekatSize"};
    for (int i = 0; i < 4; ++i) {
        refs.effects[i] = Object(e, effects[i], {0, 0.6f, 0}, pet);
        refs.effects[i]->SetActive(false);
    }

    // The listening bubble floats by the pet's head while it listens.
    GameObject* listenBubble = Object(e, "ListenBubble", {1.2f, -0.4f, -1}, nullptr);
    Sprite(listenBubble, "Pet/listen", {0.9f, 0.9f}, Color::White(), kBubbleOrder);
    listenBubble->SetActive(false);
    driver->listenBubble = listenBubble;
    refs.listenBubble = listenBubble;

    // The thought bubbles, in front of the pet.
    Camera* cam = MainCamera(e);
    GameObject* cbObj = Object(e, "ControlBubbles", {0, 0, -1});
    auto* cb = cbObj->AddComponent<ControlBubbles>();
    if (auto text = Resources::LoadText(kBubblesResource)) cb->positions = ControlBubbles::ParsePositions(*text);
    else Log::Warning("bubbles: ", kBubblesResource, " not found; bubbles float at the holder");
    cb->Obj4Listening = listening;
    // The slot numbers are the bubbles' identity: 0 to 4 are the needs, 5 the ad and 6 the
    // promotion. Changing the order here changes which bubble a given number shows.
    cb->Bubbles[0] = NeedBubble(e, cbObj, "BubbleBorred", "IcoBorredBubble", "Pet/icon_bored", cb, cam);
    cb->Bubbles[1] = NeedBubble(e, cbObj, "BubblePiss", "IcoPissBubble", "Pet/icon_piss", cb, cam);
    cb->Bubbles[2] = NeedBubble(e, cbObj, "BubbleSick", "IcoSickBubble", "Pet/icon_sick", cb, cam);
    cb->Bubbles[3] = NeedBubble(e, cbObj, "BubbleHungry", "IcoKitchenBubble", "Pet/icon_hungry", cb, cam);
    cb->Bubbles[4] = NeedBubble(e, cbObj, "BubbleTired", "IcoTiredBubble", "Pet/icon_tired", cb, cam);
    cb->Bubbles[5] = AdvertBubble(e, cbObj, "BubbleNativeAd", "Pet/promo_frame", "AD", cb, cam);
    cb->Bubbles[6] = AdvertBubble(e, cbObj, "BubblePromotion", "Pet/promo_0", "", cb, cam);
    // Fills the promotion pictures promo_0 to promo_4; the promotion bubble was built with the
    // first of them.
    for (int i = 0; i < 5; ++i) cb->icons[std::size_t(i)] = "Pet/promo_" + std::to_string(i);
    // Runs only after all seven slots are filled.
    cb->HideAllBubbles();
    refs.bubbles = cb;

    // The second animation controller, on its own object with its own animator and table;
    // its props stay hidden until one of its operations shows them.
    GameObject* caObj = Object(e, "ControlAnimations", {});
    // The object stays inactive while its fields are filled and is activated at the end, so the
    // component is completely wired when its object becomes active.
    caObj->SetActive(false);
    auto* ca = caObj->AddComponent<ControlAnimations>();
    ControlAnimations::Table caTable = ControlAnimations::LoadTable();
    ca->animArray = caTable.rows;
    ca->avatarAnimator = Object(e, "ControlAnimationsAvatar", {}, caObj)->AddComponent<Animator>();
    ca->listeningObj = listening;
    // This list holds the addresses of the component's fields, so the loop can fill them through
    // one line. It runs in step with propNames and takes its length from props alone, so a new
    // prop needs an entry at the same position in both.
    GameObject** props[] = {&ca->egg1, &ca->egg2, &ca->cake1, &ca->cake2, &ca->thermoMGame, &ca->platoGame, &ca->carrotGame};
    const char* propNames[] = {"Egg1", "Egg2", "Cake1", "Cake2", "ThermoMGame", "PlatoGame", "CarrotGame"};
    for (std::size_t i = 0; i < std::size(props); ++i) {
        *props[i] = Object(e, propNames[i], {}, caObj);
        (*props[i])->SetActive(false);
    }
    caObj->SetActive(true);
    refs.controlAnimations = ca;

    // Added last, since it needs the bubble controller and the rig's finished parts. A collider
    // missing from the rig leaves its field as it was.
    auto* touch = pet->AddComponent<AvatarHitDetector>();
    touch->BubbleControler = cb;
    if (Transform* t = rig->transform().Find("ColliderEyeL")) touch->ColliderEyeL = &t->gameObject();
    if (Transform* t = rig->transform().Find("ColliderEyeR")) touch->ColliderEyeR = &t->gameObject();
    if (Transform* t = rig->transform().Find("ColliderBody")) touch->ColliderBody = &t->gameObject();
    refs.touch = touch;
    return refs;
}

void BuildSoundBank(Engine& e) {
    GameObject* bank = Object(e, "SoundController", {});
    auto* sc = bank->AddComponent<SoundController>();
    // Gives the bank its full size with null entries first, so an id without a sound stays null,
    // and so does every entry when the bank file is missing.
    sc->Sounds.assign(SoundController::kBankSize, nullptr);
    auto text = Resources::LoadText(kBankResource);
    if (!text) {
        Log::Warning("sound bank: ", kBankResource, " not found; the game is silent");
        return;
    }
    for (const SoundController::Entry& entry : SoundController::ParseBank(*text)) {
        GameObject* g = Object(e, "Sound" + std::to_string(entry.id), {}, bank);
        auto* src = g->AddComponent<AudioSource>();
        src->clip = Resources::LoadClip("Sounds/" + entry.clip);
        src->loop = entry.loop;
        src->volume = entry.volume;
        // The id is used directly as the index, so it must be below kBankSize. If an id occurs
        // twice, the later source takes the slot.
        sc->Sounds[std::size_t(entry.id)] = src;
    }
}

}  // namespace scenes
