/*
 * Furnishes the kitchen, the bathroom and the bedroom, then ties them to the pet and the shared
 * controllers, in two passes. BuildCareRooms adds each room's main component and stores the new
 * objects in its fields. WireCareRooms runs later, once the pet, the needs and the loader exist;
 * it finds those components again by type and fills in what lies outside the rooms. A room without
 * its component is skipped in the second pass, so the order of the two calls matters. Objects that
 * should not show at first are built completely and then switched off.
 */
#include "scenes/CareRoomsBuilder.hpp"

#include <string>

#include "core/ControlBubbles.hpp"
#include "engine/Animator.hpp"
#include "engine/Engine.hpp"
#include "engine/ParticleSystem.hpp"
#include "rooms/BathRoomMain.hpp"
#include "rooms/BedRoomMain.hpp"
#include "rooms/KitchenMain.hpp"
#include "rooms/KontrolaHraneNova.hpp"
#include "rooms/LivingRoomMain.hpp"
#include "rooms/PlateContentsWatch.hpp"
#include "rooms/ProveraHranaNaTanjiru.hpp"
#include "rooms/RoomFrame.hpp"
#include "rooms/SkipSleepDialog.hpp"
#include "scenes/CarouselPlates.hpp"
#include "scenes/HouseBuilder.hpp"
#include "scenes/PetBuilder.hpp"
#include "scenes/SceneParts.hpp"
#include "ui/SmallBehaviours.hpp"

namespace scenes {

using namespace engine;
using namespace parts;

namespace {

constexpr Vec2 kScreen{5.4f, 9.6f};
// Food is drawn at 15; the count badge, the number on it and the sparkle are counted up from here
// as 16, 17 and 18, so they stay above the item.
constexpr int kItemOrder = 15;
// Soap bubbles have a layer of their own: the shower's water rinses them and passes
// through the pet and everything else.
constexpr int kSoapLayer = 8;  // over the pet, so food is drawn in front of the mouth

// The name goes to Transform::Find and may be a path such as "Rig/Mouth". A null parent or a
// missing object gives null, so callers have to check the result.
GameObject* Child(GameObject* parent, const char* name) {
    Transform* t = parent ? parent->transform().Find(name) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

// Picture and touch area share one size. Nothing here reacts to a tap; the caller hands the object
// to the component that does.
GameObject* Button(Engine& e, const std::string& name, Vec3 pos, GameObject* parent, const std::string& art, Vec2 size,
                   int order) {
    GameObject* g = Object(e, name, pos, parent);
    Sprite(g, art, size, Color::White(), order);
    Hit(g, size);
    return g;
}

// ------------------------------------------------------------------ kitchen

void BuildKitchen(Engine& e, GameObject* kitchen) {
    auto* room = kitchen->AddComponent<KitchenMain>();
    GameObject* carouselObj = Object(e, "KontrolaHrane", {0, 0, -0.5f}, kitchen);
    // All items start under this one object, which the carousel also receives as the holder for
    // food that is not on a plate.
    GameObject* parking = Object(e, "OstalaHrana", {0, 0, 0}, carouselObj);
    // Placed before the carousel so its first showing finds the items.
    static constexpr const char* kArt[7] = {"drinks", "fast", "fruits", "meals", "sweets", "veggies", "potions"};
    // The outer index is the category and the inner one the item's number. The prefixes and the
    // picture names must therefore list the categories in the same order, with the potions at
    // kPotionCategory.
    std::array<std::vector<Transform*>, 7> items;
    for (int c = 0; c < 7; ++c) {
        const int count = c == KontrolaHraneNova::kPotionCategory ? KontrolaHraneNova::kPotionItems
                                                                  : KontrolaHraneNova::kFoodItems;
        for (int i = 0; i < count; ++i) {
            // Items wait at height 100, far above a view that is 9.6 high. The object's name is
            // the category's prefix plus the number, while the picture comes from kArt: category
            // 0, item 3 uses "Food/drinks_3".
            GameObject* item = Object(e, std::string(KontrolaHraneNova::kPrefixes[std::size_t(c)]) + std::to_string(i),
                                      {0, 100, 0}, parking);
            Sprite(item, "Food/" + std::string(kArt[c]) + "_" + std::to_string(i), {0.95f, 0.95f}, Color::White(),
                   kItemOrder);
            Hit(item, {0.95f, 0.95f});
            items[std::size_t(c)].push_back(&item->transform());
        }
    }
    auto* carousel = carouselObj->AddComponent<KontrolaHraneNova>();
    // A copy of the lists; the item objects themselves are shared.
    carousel->hrana = items;
    carousel->holderZaOstaluHranu = &parking->transform();
    auto* plates = carouselObj->AddComponent<CarouselPlates>();
    plates->carousel = carousel;
    // The plates stand above the HUD's bottom row (its buttons reach 3.89 below the
    // middle), so every plate and its item stays whole and takes its own touch.
    plates->places = {Vec3{-1.65f, -3.1f, 0}, Vec3{0, -3.3f, -0.05f}, Vec3{1.65f, -3.1f, 0}, Vec3{0, -7.5f, 0}};
    // Three plates stand in view. The fourth place is at -7.5, below the screen's lower edge at
    // -4.8, so that plate waits out of sight.
    for (int p = 0; p < 4; ++p) {
        GameObject* plate = Object(e, "Tanjir" + std::to_string(p), plates->places[std::size_t(p)], carouselObj);
        Sprite(Object(e, "Plate", {0, -0.3f, 0.05f}, plate), "Food/plate", {1.45f, 0.55f}, Color::White(), 13);
        // An empty point just above the plate. The same transform goes to the carousel, the room's
        // food slots and both plate components, so they all look at one spot for the food.
        GameObject* holder = Object(e, "TanjirHolder" + std::to_string(p), {0, 0.12f, 0}, plate);
        // The count sits by the item, clear of the HUD buttons under the side plates.
        GameObject* panel = Object(e, "LabelPanel", {0.55f, 0.2f, -0.05f}, plate);
        GameObject* badge = Object(e, "Badge", {0, 0, 0}, panel);
        Sprite(badge, "Food/count_badge", {0.42f, 0.42f}, Color::White(), kItemOrder + 1);
        carousel->brojHraneNaTanjiru[std::size_t(p)] =
            Text(Object(e, "Count", {0, 0, -0.01f}, badge), "0", 22, Color::White(), kItemOrder + 2);
        panel->SetActive(false);
        carousel->TanjiriHolderiHrane[std::size_t(p)] = &holder->transform();
        plates->plates[std::size_t(p)] = &plate->transform();
        room->foodSlots.push_back(&holder->transform());
        // Order 14 lies between the plate at 13 and the food at 15, so the mark shows on the plate
        // but never over an item.
        GameObject* empty = Object(e, "Prazno", {0, -0.2f, 0.02f}, plate);
        Sprite(empty, "Food/plate_empty", {0.6f, 0.3f}, Color::White(), 14);
        empty->SetActive(false);
        auto* check = plate->AddComponent<ProveraHranaNaTanjiru>();
        check->tanjir = &holder->transform();
        check->prazno = empty;
        plate->AddComponent<PlateContentsWatch>()->tanjir = &holder->transform();
    }
    GameObject* arrows = Object(e, "Strelice", {0, 0, -0.1f}, carouselObj);
    // Above the side plates' items, which they would otherwise cover at the edges.
    GameObject* left = Button(e, "StrelicaLevo", {-2.25f, -2.0f, 0}, arrows, "Food/arrow_left", {0.7f, 0.7f}, 16);
    GameObject* right = Button(e, "StrelicaDesno", {2.25f, -2.0f, 0}, arrows, "Food/arrow_right", {0.7f, 0.7f}, 16);
    // The carousel gets the parent of the pair, through which both arrows can be hidden at once;
    // the room gets each arrow by itself.
    carousel->strelice = arrows;
    room->strelicaLevo = &left->transform();
    room->strelicaDesno = &right->transform();
    room->kontrolaHrane = &carouselObj->transform();
    GameObject* potions =
        Button(e, "PotionsButton", {2.05f, -0.55f, -0.1f}, kitchen, "Food/potions_button", {0.95f, 0.95f}, 16);
    room->potionsButton = &potions->transform();
    // Three separate sparkles, so one can start while another is still showing. Each is set to 0.8
    // seconds before it is switched off for the first time.
    for (int i = 0; i < 3; ++i) {
        GameObject* fx = Object(e, "EfekatHrane" + std::to_string(i), {0, 0, -0.6f}, kitchen);
        Sprite(fx, "Food/sparkle", {1.1f, 1.1f}, Color::White(), kItemOrder + 3);
        fx->AddComponent<TurnOffObjectAfter>()->time = 0.8f;
        fx->SetActive(false);
        room->efekatStvaranjaHrane.push_back(fx);
    }
}

// ------------------------------------------------------------------ bathroom

void BuildBathroom(Engine& e, GameObject* bath) {
    auto* room = bath->AddComponent<BathRoomMain>();
    // The toilet stands at the back of the room, where the carried pet shrinks to sit.
    GameObject* toilets = Object(e, "Toilet", {1.85f, 1.95f, 0.2f}, bath);
    GameObject* design = Object(e, "Toilet0", {0, 0, 0}, toilets);
    Sprite(design, "Bath/toilet", {1.2f, 1.5f}, Color::White(), 3);
    Hit(design, {1.2f, 1.5f});
    design->AddComponent<Animator>();
    // Parent of the stink, so switching this one object shows or hides the particles too.
    GameObject* leftover = Object(e, "Leftover", {0, 0.55f, -0.05f}, design);
    GameObject* stink = Object(e, "Stink", {0, 0.1f, 0}, leftover);
    auto* ps = stink->AddComponent<ParticleSystem>();
    ps->sprite = "Bath/stink";
    ps->startColor = {0.55f, 0.7f, 0.3f, 0.8f};
    ps->startSpeed = 0.5f;
    ps->startLifetime = 1.4f;
    ps->startSize = 0.22f;
    // Four particles a second living 1.4 seconds make five or six at a time, each rising about 0.7
    // at speed 0.5.
    ps->emissionRate = 4;
    ps->sortingOrder = 5;
    leftover->SetActive(false);
    room->ToiletHolder = &toilets->transform();

    GameObject* brush = Object(e, "BrushHolder", {-2.15f, -0.35f, -0.6f}, bath);
    // The holder keeps the resting place and the tool hangs in it at zero, so a local position of
    // zero brings the tool back. The room is given the tool, not the holder.
    GameObject* brushTool = Object(e, "Brush", {0, 0, 0}, brush);
    Sprite(brushTool, "Bath/brush", {0.75f, 0.95f}, Color::White(), 17);
    Hit(brushTool, {0.75f, 0.95f});
    room->Brush = &brushTool->transform();

    GameObject* shower = Object(e, "ShowerHolder", {-1.85f, 2.55f, -0.6f}, bath);
    // The touch area is on this object, while the picture, the hose point and the water are its
    // children and travel with it when it is dragged.
    GameObject* head = Object(e, "Shower", {0, 0, 0}, shower);
    Sprite(Object(e, "Head", {0, 0, 0}, head), "Bath/shower", {1.0f, 0.8f}, Color::White(), 17);
    Hit(head, {1.0f, 0.8f});
    Object(e, "Hose", {0, 0.4f, 0}, head);
    GameObject* jet = Object(e, "Water", {0, -0.35f, 0}, head);
    // Half a turn, so that the jet points down from the shower head.
    jet->transform().SetLocalEulerAngles({0, 0, 180});
    auto* water = jet->AddComponent<ParticleSystem>();
    water->sprite = "Bath/drop";
    water->startColor = {0.55f, 0.8f, 1.0f, 0.9f};
    water->startSpeed = 5;
    // At speed 5 a drop covers about 4.5 in its 0.9 seconds, and at 60 drops a second some 54 are
    // in the air.
    water->startLifetime = 0.9f;
    water->startSize = 0.14f;
    water->spreadDegrees = 20;
    water->emissionRate = 60;
    water->sortingOrder = 18;
    water->collision = true;
    // One bit stands for one layer: 1 shifted by 8 is 256, so only the soap layer is set. Soap
    // left on another layer would not be met by the water.
    water->collidesWith = 1u << kSoapLayer;
    jet->SetActive(false);
    room->Shower = &head->transform();

    GameObject* towels = Object(e, "TowelHolder", {0, 0, -0.6f}, bath);
    // Two pictures under one object: the folded towel shows at first and the open one is off. The
    // touch area belongs to the towel itself and keeps the folded size whichever is shown.
    GameObject* towel = Object(e, "Towel", BathRoomMain::kTowelRest, towels);
    Sprite(Object(e, "Folded", {0, 0, 0}, towel), "Bath/towel_folded", {0.9f, 1.2f}, Color::White(), 17);
    GameObject* open = Object(e, "InUse", {0, 0, 0}, towel);
    Sprite(open, "Bath/towel_open", {1.3f, 1.3f}, Color::White(), 18);
    open->SetActive(false);
    Hit(towel, {0.9f, 1.2f});
    room->TowelHolder = &towels->transform();

    GameObject* soapHolder = Object(e, "SoapHolder", {0, 0, 0}, bath);
    // Kept switched off and far above the view. Its layer is set here, so the water can collide
    // with it once it is in use.
    GameObject* soap = Object(e, "Soap", {0, 100, 0}, bath);
    Sprite(soap, "Bath/soap", {0.45f, 0.45f}, Color::White(), 16);
    Hit(soap, {0.4f, 0.4f});
    soap->SetLayer(kSoapLayer);
    soap->SetActive(false);
    room->SoapHolder = &soapHolder->transform();
    room->Soap = soap;

    // On the wall between the shower and the toilet, clear of every toilet design and of the bubbles.
    GameObject* scrub = Button(e, "ScrubRoomIcon", {0.2f, 1.95f, -0.6f}, bath, "Bath/scrub_icon", {0.85f, 0.85f}, 19);
    room->ScrubRoomIcon = &scrub->transform();
    // While the pet is carried to the toilet nothing else in the room takes a tap.
    GameObject* blocker = Object(e, "ColliderForbidClick", {0, 0, -3}, bath);
    // Has no picture, only a touch area as large as the screen. At depth -3 it lies in front of
    // everything else built in this room, none of which is nearer than -0.7.
    Hit(blocker, kScreen);
    blocker->SetActive(false);
    room->colliderForbidClick = &blocker->transform();
    GameObject* hand = Object(e, "Hand", {0.9f, -0.2f, -0.7f}, bath);
    Sprite(hand, "Bath/hand", {0.7f, 0.8f}, Color::White(), 19);
    hand->SetActive(false);
    room->hand = hand;
    // The pet's body in this room, where the brush leaves soap, and the shower's reach.
    room->brushArea = {-1.15f, -2.7f, 2.3f, 2.3f};
    // The shower rests at 2.55, just inside the upper limit of 2.6.
    room->showerRangeY = {-0.6f, 2.6f};
}

// ------------------------------------------------------------------ bedroom

void BuildBedroom(Engine& e, GameObject* bed) {
    auto* room = bed->AddComponent<BedRoomMain>();
    GameObject* lamps = Object(e, "Lamps", {0, 0, 0}, bed);
    GameObject* lamp = Object(e, "Lamp", {2.1f, -0.25f, -0.1f}, lamps);
    Sprite(lamp, "Bed/lamp", {0.8f, 1.5f}, Color::White(), 7);
    Hit(lamp, {0.8f, 1.5f});
    room->LapmsHolder = &lamps->transform();
    // At order 14 the half-transparent night covers the lamp at 7, while the sleep effect at 15
    // and the potion button from 16 up stay bright. Their depths follow the same sequence.
    GameObject* night = Object(e, "Darkness", {0, 0, -1}, bed);
    Sprite(night, "Bed/night", kScreen, {1, 1, 1, 0.62f}, 14);
    night->SetActive(false);
    GameObject* effect = Object(e, "DarknessEffect", {-0.85f, -0.45f, -1.1f}, bed);
    Sprite(effect, "Bed/zzz", {0.9f, 0.9f}, Color::White(), 15);
    effect->SetActive(false);
    room->Darkness = &night->transform();
    room->DarknessEffect = &effect->transform();
    GameObject* potion = Button(e, "PotionsButton", {-2.05f, -0.4f, -1.2f}, bed, "Bed/potion_button", {0.9f, 0.9f}, 16);
    room->PotionsButton = &potion->transform();
    GameObject* badge = Object(e, "Badge", {0.32f, -0.3f, -0.01f}, potion);
    Sprite(badge, "Food/count_badge", {0.42f, 0.42f}, Color::White(), 17);
    // A different text from the one on the dialog's potion button; each belongs to its own
    // component and starts at "0".
    room->potionsAmount = Text(Object(e, "Amount", {0, 0, -0.01f}, badge), "0", 22, Color::White(), 18);

    // Orders 20 to 22 and depth -2 place the dialog over the darkness and the potion button.
    GameObject* dialog = Object(e, "SkipSleepDijalog", {0, 1.55f, -2}, bed);
    Sprite(Object(e, "Box", {0, 0, 0.05f}, dialog), "Bed/dialog", {3.8f, 2.6f}, Color::White(), 20);
    auto* skip = dialog->AddComponent<SkipSleepDialog>();
    skip->timer_text = Text(Object(e, "Timer", {0, 0.65f, 0}, dialog), "", 40, kInk, 22);
    GameObject* video = Button(e, "WatchVideo", {0, -0.15f, -0.01f}, dialog, "Bed/video_button", {2.4f, 0.6f}, 21);
    GameObject* use = Button(e, "UsePotion", {0, -0.8f, -0.01f}, dialog, "Bed/use_potion_button", {2.4f, 0.6f}, 21);
    skip->potionAmount = Text(Object(e, "Amount", {0.85f, 0, -0.01f}, use), "0", 26, Color::White(), 22);
    skip->WatchVideoActiveButton = video;
    skip->UsePotionButton = &use->transform();
    // The references run both ways: the dialog gets the bedroom, and the bedroom gets the dialog
    // once it is complete.
    skip->BedRoom = &bed->transform();
    dialog->SetActive(false);
    room->SkipSleepDijalog = dialog;
}

}  // namespace

// The room numbers are fixed here: 1 is the kitchen, 2 the bathroom and 3 the bedroom. Those three
// objects must exist; room 0 is not touched.
void BuildCareRooms(Engine& e, HouseRefs& house) {
    BuildKitchen(e, house.rooms[1]);
    BuildBathroom(e, house.rooms[2]);
    BuildBedroom(e, house.rooms[3]);
}

// The rooms, the living room component, the pet's character and both controller objects are used
// without a check, so all of them must be set before this call.
void WireCareRooms(Engine& e, const HouseRefs& house, const PetRefs& pet, GameObject* controlFlow, GameObject* needs) {
    auto* bubbles = e.FindObjectOfType<ControlBubbles>(true);
    for (GameObject* r : house.rooms)
        if (auto* frame = r->GetComponent<RoomFrame>()) {
            // With no bubbles in the scene the frame gets null; a room without a frame is passed
            // over.
            frame->ControlBubbles = bubbles ? &bubbles->transform() : nullptr;
            frame->EnergyControllerTrans = &needs->transform();
        }
    house.livingRoom->ControlFlowTransform = &controlFlow->transform();
    if (auto* k = house.rooms[1]->GetComponent<KitchenMain>()) {
        k->ControlFlow = &controlFlow->transform();
        // The mouth point rides on the pet's mouth, whatever it is doing.
        GameObject* mouth = Child(pet.character, "Rig/Mouth");
        // Without a "Rig/Mouth" the point hangs on the character itself, so the kitchen has a
        // place to feed in either case.
        GameObject* point = Object(e, "PozicijaUsta", {0, 0, 0}, mouth ? mouth : pet.character);
        k->pozicijaUsta = &point->transform();
    }
    if (auto* b = house.rooms[2]->GetComponent<BathRoomMain>()) {
        b->Avatar = &pet.character->transform();
        // The pet can be picked up by its body; the box is on only in this room.
        auto* box = Hit(pet.character, {2.0f, 2.0f});
        box->center = {0, 0, 0};
        // Off from the start, so the body takes no touches until the box is enabled.
        box->SetEnabled(false);
        // A child of the pet, 1.05 below its middle, so it goes along when the pet is carried.
        GameObject* shadow = Object(e, "AvatarShadow", {0, -1.05f, 0.3f}, pet.character);
        Sprite(shadow, "Bath/shadow", {1.8f, 0.4f}, Color::White(), 8);
        b->AvatarShadow = &shadow->transform();
        // Dirt and bubbles are optional parts of the pet and are passed on as null when absent.
        b->DirtHolder = pet.dirt ? &pet.dirt->transform() : nullptr;
        b->BubbleController = pet.bubbles ? &pet.bubbles->transform() : nullptr;
        // The pointer is copied now, so a loader built after this call would not reach the
        // bathroom.
        b->Loader = house.loader;
        // The outer object is the switch and the inner one carries the picture and the animator,
        // so the drops are turned on and off apart from their animation.
        GameObject* drops = Object(e, "WaterParticles", {0, 0, -0.4f}, pet.character);
        GameObject* dropsArt = Object(e, "Drops", {0, 0, 0}, drops);
        Sprite(dropsArt, "Bath/drops", {1.9f, 1.6f}, Color::White(), 14);
        dropsArt->AddComponent<Animator>();
        drops->SetActive(false);
        b->WaterParticlesHolder = &drops->transform();
    }
    if (auto* bed = house.rooms[3]->GetComponent<BedRoomMain>()) bed->ControlFlow = &controlFlow->transform();
}

}  // namespace scenes
