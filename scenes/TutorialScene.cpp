// Scene 11, the first-time tutorial: the house's rooms, pet, touch, bubbles and HUD
// with the tutorial's controller in place of the need model; its pointing hands and
// the pet's speech bubbles; the skip button; the reward and naming screens; the
// loading screen that leads to the house.
#include <string>
#include <utility>

#include "core/AchCounter.hpp"
#include "core/ConstSet.hpp"
#include "core/ControlBubbles.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "rooms/AvatarHitDetector.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "rooms/LevelUpAboveMaxFullScreenInterfaceTutorial.hpp"
#include "rooms/LivingRoomMain.hpp"
#include "rooms/NameKeyboard.hpp"
#include "rooms/NameYourPet.hpp"
#include "scenes/AdvertBuilder.hpp"
#include "scenes/CareRoomsBuilder.hpp"
#include "scenes/DecorBuilder.hpp"
#include "scenes/HouseBuilder.hpp"
#include "scenes/HudBuilder.hpp"
#include "scenes/LanguageScreenBuilder.hpp"
#include "scenes/PetBuilder.hpp"
#include "scenes/SceneList.hpp"
#include "services/Comunication.hpp"
#include "services/GPlayScript.hpp"
#include "services/ControlNotifications.hpp"
#include "services/FirebaseSve.hpp"
#include "ui/ControlCharacterPositionInRooms.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/ControlRooms.hpp"
#include "ui/ControlRoomsInterface.hpp"
#include "ui/DialogController.hpp"
#include "ui/FitText.hpp"
#include "ui/FullScreenController.hpp"
#include "ui/Localization.hpp"
#include "ui/MainInterfaceButton.hpp"
#include "ui/xmlParserUIText.hpp"

namespace scenes {

using namespace engine;
using namespace parts;

namespace {

constexpr Vec2 kScreen{5.4f, 9.6f};
constexpr int kHandOrder = 36;
constexpr int kBubbleOrder = 33;
constexpr int kScreenOrder = 70;

// Interface texts of the tutorial (entries of Lokalizacija/Interfejs).
constexpr int kOk = 1;
constexpr int kSkipTutorial = 92;
constexpr int kNameYourPet = 93;
constexpr int kWellDone = 95;
constexpr int kPetIt = 96;
constexpr int kDragFood = 97;
constexpr int kToToilet = 98;
constexpr int kLightOff = 100;
constexpr int kReady = 101;
constexpr int kWakeUp = 119;
constexpr int kTapToContinue = 91;

// A text of the interface in the player's language, kept within `width`.
TextMesh* Said(Engine& e, const std::string& name, Vec3 pos, GameObject* parent, GameObject* reader, int entry,
               int size, float width, int order, Color c = kInk) {
    GameObject* g = Object(e, name, pos, parent);
    TextMesh* t = Text(g, "", size, c, order);
    g->AddComponent<FitText>()->maxWidth = width;
    AddPanelText(reader, g, entry, name);
    return t;
}

struct Pointing {
    Vec3 at;  // where the finger tip points
};

// The nine hands, each pointing up at what its step asks to be touched.
std::array<GameObject*, 9> BuildHands(Engine& e, GameObject* parent) {
    const Pointing kAt[9] = {
        {{0.55f, -1.35f, 0}},   // 0 the pet, to pet it
        {{-1.1f, 3.85f, 0}},    // 1 the kitchen's button
        {{0.0f, -2.95f, 0}},    // 2 the food on the middle plate
        {{-0.1f, 3.85f, 0}},    // 3 the bathroom's button
        {{0.3f, -1.5f, 0}},     // 4 the pet, to carry it to the toilet
        {{0.9f, 3.85f, 0}},     // 5 the bedroom's button
        {{2.1f, -0.55f, 0}},    // 6 the lamp, to switch it off
        {{2.1f, -0.55f, 0}},    // 7 the lamp, to switch it on
        {{0.0f, 1.5f, 0}},      // 8 the wake-up button of the night's dialog
    };
    std::array<GameObject*, 9> hands{};
    for (int i = 0; i < 9; ++i) {
        const Vec3 tip = kAt[i].at;
        GameObject* h = Object(e, "Hand" + std::to_string(i), {tip.x + 0.12f, tip.y - 0.42f, -3.2f}, parent);
        Sprite(h, "Bath/hand", {0.62f, 0.72f}, Color::White(), kHandOrder);
        h->SetActive(false);
        hands[std::size_t(i)] = h;
    }
    return hands;
}

// The pet's speech bubbles, over its head: a sentence, or for the steps that send
// the player to a room, that room's picture.
std::array<GameObject*, 7> BuildSpeech(Engine& e, GameObject* parent) {
    struct Line {
        int entry;         // -1: a picture only
        const char* icon;  // "" : words only
    };
    const Line kLines[7] = {
        {kPetIt, ""},             // 0 pet me
        {-1, "Hud/kitchen"},      // 1 to the kitchen
        {kDragFood, ""},          // 2 feed me
        {kToToilet, "Hud/bathroom"},  // 3 to the bathroom
        {-1, "Hud/bedroom"},      // 4 to the bedroom
        {kLightOff, ""},          // 5 light off
        {kWakeUp, ""},            // 6 light on
    };
    std::array<GameObject*, 7> bubbles{};
    for (int i = 0; i < 7; ++i) {
        GameObject* b = Object(e, "Speech" + std::to_string(i), {0, 1.05f, -3.1f}, parent);
        Sprite(b, "Tutorial/speech", {4.0f, 1.62f}, Color::White(), kBubbleOrder);
        const Line& l = kLines[i];
        const bool both = l.entry >= 0 && *l.icon;
        if (*l.icon)
            Sprite(Object(e, "Picture", {both ? -1.35f : 0.0f, 0.12f, -0.01f}, b), l.icon, {0.8f, 0.8f},
                   Color::White(), kBubbleOrder + 1);
        if (l.entry >= 0)
            Said(e, "Words", {both ? 0.45f : 0.0f, 0.12f, -0.01f}, b, b, l.entry, 22, both ? 2.5f : 3.5f,
                 kBubbleOrder + 2);
        b->SetActive(false);
        bubbles[std::size_t(i)] = b;
    }
    return bubbles;
}

GameObject* Button(Engine& e, const std::string& name, Vec3 pos, GameObject* parent, const std::string& art,
                   Vec2 size, int order) {
    GameObject* g = Object(e, name, pos, parent);
    Sprite(g, art, size, Color::White(), order);
    Hit(g, size);
    return g;
}

GameObject* BuildRewardScreen(Engine& e, GameObject* loader) {
    GameObject* root = Object(e, "TutorialRewardScreen", {0, 0, -4});
    root->SetActive(false);
    GameObject* back = Object(e, "BckGrndColl", {0, 0, 0.2f}, root);
    Sprite(back, "Ui/dim", kScreen, {0, 0, 0, 0.45f}, kScreenOrder);
    Hit(back, kScreen);
    GameObject* card = Object(e, "Card", {0, 0.2f, 0.1f}, root);
    Sprite(card, "Ui/panel_frame", {4.6f, 4.4f}, Color::White(), kScreenOrder + 1);
    Said(e, "Title", {0, 1.78f, 0}, root, root, kWellDone, 34, 3.6f, kScreenOrder + 4);
    Sprite(Object(e, "Rays", {-0.65f, 0.45f, 0.05f}, root), "Tutorial/rays", {1.9f, 1.9f}, Color::White(),
           kScreenOrder + 2);
    Sprite(Object(e, "Coin", {-0.65f, 0.45f, 0}, root), "Ui/icon_coin", {1.1f, 1.1f}, Color::White(),
           kScreenOrder + 3);
    Text(Object(e, "Amount", {0.75f, 0.45f, 0}, root), "+" + std::to_string(EnergyControllerTutorial::kReward), 44,
         kInk, kScreenOrder + 4);
    Said(e, "Ready", {0, -0.75f, 0}, root, root, kReady, 22, 4.0f, kScreenOrder + 4);
    Said(e, "TapToContinue", {0, -1.45f, 0}, root, root, kTapToContinue, 20, 3.6f, kScreenOrder + 4,
         {0.55f, 0.4f, 0.3f, 1});
    GameObject* x = Button(e, "XButton", {1.95f, 2.05f, -0.1f}, root, "Ui/button_close", {0.65f, 0.65f},
                           kScreenOrder + 5);
    // Lies over the buttons for the first seconds: drawn by nothing, it only takes the taps.
    GameObject* blocker = Object(e, "ColliderForbid", {0, 0, -0.5f}, root);
    Hit(blocker, kScreen);
    auto* screen = root->AddComponent<LevelUpAboveMaxFullScreenInterfaceTutorial>();
    screen->colliderForbid = blocker;
    screen->xButton = x;
    screen->BckGrndColl = back;
    screen->loader = loader;
    return root;
}

NameKeyboard* BuildKeyboard(Engine& e, GameObject* parent, Camera* cam) {
    GameObject* kb = Object(e, "Tastatura", {0, -2.3f, -0.2f}, parent);
    auto* keyboard = kb->AddComponent<NameKeyboard>();
    keyboard->HudCamera = cam;
    const char* rows[3] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    constexpr float kPitch = 0.5f;
    for (int r = 0; r < 3; ++r) {
        const std::string row = rows[r];
        const float left = -kPitch * float(row.size() - 1) / 2 - (r == 2 ? 0.3f : 0.0f);
        for (std::size_t i = 0; i < row.size(); ++i) {
            const std::string ch(1, row[i]);
            std::string shown = ch;
            shown[0] = char(shown[0] - 'a' + 'A');
            GameObject* key = Button(e, "Key" + shown, {left + kPitch * float(i), 0.6f - 0.6f * float(r), 0}, kb,
                                     "Tutorial/key", {0.45f, 0.52f}, kScreenOrder + 5);
            Text(Object(e, "Letter", {0, 0.03f, -0.01f}, key), shown, 24, kInk, kScreenOrder + 6);
            keyboard->keys.push_back({key, ch});
        }
    }
    GameObject* del = Button(e, "KeyDelete", {1.95f, -0.6f, 0}, kb, "Tutorial/key_delete", {0.8f, 0.52f},
                             kScreenOrder + 5);
    keyboard->keys.push_back({del, "\b"});
    GameObject* space = Button(e, "KeySpace", {0, -1.2f, 0}, kb, "Tutorial/key_space", {2.4f, 0.52f},
                               kScreenOrder + 5);
    keyboard->keys.push_back({space, " "});
    kb->SetActive(false);
    return keyboard;
}

GameObject* BuildNamingScreen(Engine& e, GameObject* loader, Camera* cam, GameObject* hidden) {
    GameObject* root = Object(e, "NameYourPet", {0, 0, -4});
    root->SetActive(false);
    GameObject* back = Object(e, "Backdrop", {0, 0, 0.2f}, root);
    Sprite(back, "Ui/panel_backdrop", kScreen, Color::White(), kScreenOrder);
    Hit(back, kScreen);
    // Clear of the X at the top right.
    Said(e, "Title", {0, 3.9f, 0}, root, root, kNameYourPet, 34, 3.6f, kScreenOrder + 3);
    GameObject* x = Button(e, "xDugme", {2.25f, 4.35f, -0.1f}, root, "Ui/button_close", {0.6f, 0.6f},
                           kScreenOrder + 4);
    (void)x;
    GameObject* plate = Object(e, "NamePlate", {-0.3f, 1.9f, 0}, root);
    Sprite(plate, "Tutorial/name_plate", {4.0f, 0.96f}, Color::White(), kScreenOrder + 2);
    TextMesh* label = Text(Object(e, "Name", {0, 0.05f, -0.01f}, plate), NameYourPet::kDefaultName, 34, kInk,
                           kScreenOrder + 4);
    label->gameObject().AddComponent<FitText>()->maxWidth = 3.2f;
    Button(e, "EditDugme", {2.15f, 1.9f, -0.1f}, root, "Tutorial/pencil", {0.72f, 0.72f}, kScreenOrder + 4);
    GameObject* ok = Button(e, "OkDugme", {0, 0.6f, -0.1f}, root, "Ui/button_ok", {1.8f, 0.7f}, kScreenOrder + 4);
    Said(e, "Label", {0, 0.02f, -0.01f}, ok, root, kOk, 30, 1.5f, kScreenOrder + 5, Color::White());
    auto* screen = root->AddComponent<NameYourPet>();
    screen->HudCamera = cam;
    screen->kontrolaAnimacije = hidden;
    screen->imeSlonaTXT = label;
    screen->loader = loader;
    screen->keyboard = BuildKeyboard(e, root, cam);
    return root;
}

}  // namespace

void BuildTutorialScene(Engine& e) {
    Object(e, "ConstSet", {})->AddComponent<ConstSet>();
    Object(e, "Comunication", {})->AddComponent<Comunication>();
    Object(e, "FirebaseSve", {})->AddComponent<FirebaseSve>();
    BuildAdvertManager(e);
    // The counter forwards its steps to the glue, which then lives on into the house.
    Object(e, "GooglePlay", {})->AddComponent<GPlayScript>();
    Object(e, "AchievementsCounter", {})->AddComponent<AchCounter>();
    BuildSoundBank(e);
    auto* planner = Object(e, "ControlNotifications", {})->AddComponent<ControlNotifications>();

    Camera* cam = MainCamera(e, {0.98f, 0.92f, 0.82f, 1});

    HouseRefs house;
    BuildRooms(e, house);
    // Drawn as the house draws them: the same walls, floors and furniture.
    BuildRoomLooks(e, house);
    PetRefs pet = BuildPet(e);

    GameObject* common = Object(e, "CommonInterfaceAndBubbles", {0, 0, 0});
    HudRefs hud = BuildHud(e, common, cam);
    if (pet.bubbles) pet.bubbles->transform().SetParent(&common->transform());
    // The tutorial's HUD: the room buttons it opens one by one and its skip button;
    // the level, the coins and the settings wait for the house.
    // So does the record button, which the house's photo part hides and this scene has
    // nothing to answer; left shown it stood over the kitchen's left plate.
    for (const char* name : {"LevelBut", "CoinsBut", "SettingsBut", "RecordVideosBut"})
        if (Transform* t = hud.root->transform().Find(name)) t->gameObject().SetActive(false);
    GameObject* skip = Object(e, "SkipTutorialBut", {1.55f, -4.32f, 0}, hud.root);
    Sprite(skip, "Ui/button_orange", {1.9f, 0.62f}, Color::White(), 22);
    Hit(skip, {1.9f, 0.62f});
    Said(e, "Label", {0, 0.02f, -0.01f}, skip, skip, kSkipTutorial, 20, 1.45f, 31, Color::White());
    auto* skipButton = skip->AddComponent<MainInterfaceButton>();
    skipButton->MainIButton = ConstSet::MainIButtons::SkipTutorialBut;
    hud.buttons.push_back(skipButton);

    BuildHouseLoader(e, house);
    // The bedroom's own potion button belongs to the house: the tutorial's night ends
    // from its dialog.
    if (Transform* potions = house.rooms[3]->transform().Find("PotionsButton"))
        potions->gameObject().SetActive(false);
    // So do the kitchen's potion shop and the brushing room: both would leave the tutorial.
    for (auto [room, name] : {std::pair{1, "PotionsButton"}, std::pair{2, "ScrubRoomIcon"}})
        if (Transform* t = house.rooms[std::size_t(room)]->transform().Find(name)) t->gameObject().SetActive(false);
    // The night's dialog wakes the pet without a potion: its button says so.
    if (Transform* dialog = house.rooms[3]->transform().Find("SkipSleepDijalog")) {
        if (Transform* timer = dialog->Find("Timer")) timer->SetLocalPosition({0, 0.82f, 0});
        if (Transform* use = dialog->Find("UsePotion")) {
            if (auto* art = use->gameObject().GetComponent<SpriteRenderer>()) art->sprite = "Ui/button_green";
            Said(e, "Label", {0, 0.02f, -0.01f}, &use->gameObject(), &dialog->gameObject(), kWakeUp, 24, 2.1f, 23,
                 Color::White());
        }
    }

    GameObject* energyObj = Object(e, "EnergyControler", {});
    auto* tutorial = energyObj->AddComponent<EnergyControllerTutorial>();
    GameObject* cfObj = Object(e, "ControlFlow", {});
    auto* dialogs = cfObj->AddComponent<DialogController>();
    auto* panels = cfObj->AddComponent<FullScreenController>();
    auto* rooms = cfObj->AddComponent<ControlRooms>();
    auto* roomControls = cfObj->AddComponent<ControlRoomsInterface>();
    auto* placer = cfObj->AddComponent<ControlCharacterPositionInRooms>();
    for (std::size_t i = 0; i < 4; ++i) {
        rooms->rooms3D[i] = house.rooms[i];
        roomControls->RoomsInterface[i] = house.roomInterfaces[i];
    }
    rooms->accessoriesLivingRoom = house.accessoriesLivingRoom;
    rooms->avatarRootParent = pet.character;
    placer->AvatarParent = &pet.character->transform();
    for (std::size_t i = 0; i < 6; ++i) {
        const float lift = 0.05f * float(i);
        placer->defaultPosition[i] = {0, -1.6f + lift, 0};
        placer->kitchenPosition[i] = {-0.2f, -1.2f + lift, 0};
        placer->bedroomPosition[i] = {0.3f, -1.1f + lift, 0};
    }
    auto* cf = cfObj->AddComponent<ControlFlow>();
    cf->controlRooms = rooms;
    cf->controlRoomsInterface = roomControls;
    cf->fullScreenController = panels;
    cf->controlCharacterPosInRooms = placer;
    cf->dialogController = dialogs;
    cf->CommonInterfaceAndBubbles = common;
    cf->roomsTransitionEffect = house.transitionEffect;

    tutorial->ControlFlow = &cfObj->transform();
    tutorial->IconAnimLiving = hud.icons[0];
    tutorial->IconAnimKitchen = hud.icons[1];
    tutorial->IconAnimBathroom = hud.icons[2];
    tutorial->IconAnimBedroom = hud.icons[3];
    tutorial->BarLiving = hud.bars[0];
    tutorial->BarKitchen = hud.bars[1];
    tutorial->BarBathroom = hud.bars[2];
    tutorial->BarBedroom = hud.bars[3];
    tutorial->waveLivingRoom = hud.waves[0];
    tutorial->waveKitchen = hud.waves[1];
    tutorial->waveBathroom = hud.waves[2];
    tutorial->waveBedroom = hud.waves[3];
    tutorial->grad.keys = {{0, {0.9f, 0.25f, 0.2f}}, {0.5f, {0.95f, 0.8f, 0.2f}}, {1, {0.3f, 0.8f, 0.35f}}};
    tutorial->fliesHolder = pet.flies;
    tutorial->DirtyHolder = pet.dirt ? &pet.dirt->transform() : nullptr;
    tutorial->ControlCharacterPositionAndScale = &cfObj->transform();
    tutorial->ControlNotif = &planner->transform();
    tutorial->livingRoomButton = &hud.icons[0]->gameObject();
    tutorial->kitchenRoomButton = &hud.icons[1]->gameObject();
    tutorial->bathRoomButton = &hud.icons[2]->gameObject();
    tutorial->bedRoomButton = &hud.icons[3]->gameObject();
    for (GameObject* b : {tutorial->kitchenRoomButton, tutorial->bathRoomButton, tutorial->bedRoomButton})
        b->SetActive(false);
    tutorial->loader = house.loader;

    // Hands and speech over the rooms, under the screens.
    GameObject* guides = Object(e, "TutorialGuides", {0, 0, 0});
    tutorial->Hands = BuildHands(e, guides);
    GameObject* speech = Object(e, "SpeechMessages", {0, 0, 0}, pet.character);
    tutorial->speechMessages = BuildSpeech(e, speech);

    GameObject* naming = BuildNamingScreen(e, house.loader, cam, common);
    GameObject* reward = BuildRewardScreen(e, house.loader);
    if (auto* r = reward->GetComponent<LevelUpAboveMaxFullScreenInterfaceTutorial>()) r->nameYourPetScreen = naming;
    tutorial->tutorialRewardScreen = reward;
    tutorial->nameYourPetScreen = naming;

    WireHud(hud, &cfObj->transform(), &energyObj->transform());
    WireCareRooms(e, house, pet, cfObj, energyObj);
    if (pet.touch) {
        pet.touch->EnergyController = energyObj;
        pet.touch->tutorialPetMePlease = [tutorial] {
            return tutorial->currentState == EnergyControllerTutorial::StateOfTutorial::PetMePlease;
        };
    }

    Object(e, "LanguageControl", {})->AddComponent<Localization>();
}

}  // namespace scenes
