// Scene 1, the house: the game-state record, the services that live across scenes,
// the four rooms with the pet, the HUD, the panels and dialogs, and the models and
// the navigator that drive them.
#include <string>

#include "core/AchCounter.hpp"
#include "core/CoinsController.hpp"
#include "core/ConstSet.hpp"
#include "core/ControlBubbles.hpp"
#include "core/EnergyController.hpp"
#include "core/LevelController.hpp"
#include "dressup/DressCharacter.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "rooms/BedRoomMain.hpp"
#include "rooms/LivingRoomMain.hpp"
#include "rooms/MicControlC.hpp"
#include "core/SaveGame.hpp"
#include "scenes/AdvertBuilder.hpp"
#include "scenes/CareRoomsBuilder.hpp"
#include "scenes/CoinsShopBuilder.hpp"
#include "scenes/DecorBuilder.hpp"
#include "scenes/DialogBuilder.hpp"
#include "scenes/HouseBuilder.hpp"
#include "scenes/HudBuilder.hpp"
#include "scenes/PetBuilder.hpp"
#include "scenes/SceneList.hpp"
#include "scenes/ShareImageBuilder.hpp"
#include "services/Comunication.hpp"
#include "services/FirebaseSve.hpp"
#include "services/ControlNotifications.hpp"
#include "scenes/NotificationParts.hpp"
#include "scenes/LanguageScreenBuilder.hpp"
#include "scenes/LevelMapBuilder.hpp"
#include "scenes/LevelUpScreensBuilder.hpp"
#include "scenes/InfoScreensBuilder.hpp"
#include "scenes/MiniGamesMenuBuilder.hpp"
#include "scenes/SettingsScreenBuilder.hpp"
#include "scenes/SubscribeScreenBuilder.hpp"
#include "scenes/SlotScreensBuilder.hpp"
#include "ui/Localization.hpp"
#include "ui/ScreenShot.hpp"
#include "ui/TextIds.hpp"
#include "services/GPlayAppReview.hpp"
#include "services/GPlayScript.hpp"
#include "ui/CoinsHolderButton.hpp"
#include "ui/ControlCharacterPositionInRooms.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/ControlRooms.hpp"
#include "ui/ControlRoomsInterface.hpp"
#include "ui/DialogController.hpp"
#include "ui/FullScreenController.hpp"
#include "ui/MediatorAnimatorController.hpp"
#include "ui/PermissionsCheckThenStart.hpp"

namespace scenes {

using namespace engine;
using namespace parts;

namespace {

// Where the pet stands in each care room, by growth size 1..6: bigger pets stand a
// little higher so their feet stay on the floor line as they are scaled up.
void PlacePet(ControlCharacterPositionInRooms& p, Transform* pet) {
    p.AvatarParent = pet;
    for (std::size_t i = 0; i < 6; ++i) {
        const float lift = 0.05f * float(i);
        p.defaultPosition[i] = {0, -1.6f + lift, 0};
        p.kitchenPosition[i] = {-0.2f, -1.2f + lift, 0};
        p.bedroomPosition[i] = {0.3f, -1.1f + lift, 0};
    }
}

}  // namespace

void BuildMainScene(Engine& e) {
    // The record and the services come first: everything below reads them as it wakes.
    Object(e, "ConstSet", {})->AddComponent<ConstSet>();
    GameObject* hubObject = Object(e, "Comunication", {});
    hubObject->AddComponent<Comunication>();
    Object(e, "FirebaseSve", {})->AddComponent<FirebaseSve>();
    BuildAdvertManager(e);
    Object(e, "GooglePlay", {})->AddComponent<GPlayScript>();
    Object(e, "GPlayAppReview", {})->AddComponent<GPlayAppReview>();
#ifndef NDEBUG
    Object(e, "ScreenShot", {})->AddComponent<ScreenShot>();
#endif
    Object(e, "AchievementsCounter", {})->AddComponent<AchCounter>();
    Object(e, "SaveGame", {})->AddComponent<SaveGame>();
    BuildSoundBank(e);
    auto* planner = Object(e, "ControlNotifications", {})->AddComponent<ControlNotifications>();
    AddNotificationServices(e);

    Camera* cam = MainCamera(e, {0.98f, 0.92f, 0.82f, 1});
    GameObject* camObj = &cam->gameObject();
    auto* mediator = camObj->AddComponent<MediatorAnimatorController>();

    // The start gate decides before anything built after it starts.
    PermissionsCheckThenStart* gate = BuildStartGate(e);
    const std::size_t firstContentRoot = e.Roots().size();
    // The prompts live on the hub that survives: the one already running, else this one.
    GameObject* promptHub = Comunication::cs ? &Comunication::cs->gameObject() : hubObject;
    if (auto* hub = promptHub->GetComponent<Comunication>(); hub && !hub->mikrofonEkranAndroid)
        BuildMicrophonePrompts(e, promptHub);

    // The rooms (hidden until the navigator shows one) and the pet in them.
    HouseRefs house;
    BuildRooms(e, house);
    PetRefs pet = BuildPet(e);
    BuildNativeBubbles(e, pet.bubbles);
    mediator->anim = pet.animator;
    mediator->EfekatEnergy = pet.effects[0];
    mediator->EfekatHungry = pet.effects[1];
    mediator->EfekatMax = pet.effects[2];
    mediator->EfekatSize = pet.effects[3];
    mediator->LivingRoom = house.livingRoom;
    mediator->listenBubble = pet.listenBubble;
    mediator->KontrolaMikrofona = pet.mic ? &pet.mic->gameObject() : nullptr;
    if (house.rooms[3])
        if (auto* bed = house.rooms[3]->GetComponent<BedRoomMain>()) mediator->SkipSleepDialog = bed->SkipSleepDijalog;

    // The controls common to the care rooms: the HUD.
    GameObject* common = Object(e, "CommonInterfaceAndBubbles", {0, 0, 0});
    HudRefs hud = BuildHud(e, common, cam);
    // The thought bubbles go with the common controls: hidden with them when the
    // rooms go off or a panel opens.
    if (pet.bubbles) pet.bubbles->transform().SetParent(&common->transform());

    // Panels, then dialogs, then the loading screen over everything.
    BuildScreens(e, house);
    BuildHouseLoader(e, house);
    mediator->CoinsShop = house.panels[6];
    mediator->LoaderGoogleGlavna = house.loader;

    // The models start in this order: level, needs, then the navigator.
    DecorRefs decor = BuildCatalogues(e, house, pet, hud);
    auto* wardrobe = decor.wardrobe;

    auto* lc = Object(e, "LevelControler", {})->AddComponent<LevelController>();
    lc->textLevel = hud.levelText;
    lc->barMask = hud.barMask;
    lc->star = hud.star;
    lc->DUCharacter = wardrobe;

    GameObject* energyObj = Object(e, "EnergyControler", {});
    auto* energy = energyObj->AddComponent<EnergyController>();
    GameObject* cfObj = Object(e, "ControlFlow", {});
    auto* dialogs = cfObj->AddComponent<DialogController>();
    auto* panels = cfObj->AddComponent<FullScreenController>();
    auto* rooms = cfObj->AddComponent<ControlRooms>();
    auto* roomControls = cfObj->AddComponent<ControlRoomsInterface>();
    auto* placer = cfObj->AddComponent<ControlCharacterPositionInRooms>();
    energy->lc = lc;
    energy->ControlFlow = &cfObj->transform();
    energy->IconAnimLiving = hud.icons[0];
    energy->IconAnimKitchen = hud.icons[1];
    energy->IconAnimBathroom = hud.icons[2];
    energy->IconAnimBedroom = hud.icons[3];
    energy->BarLiving = hud.bars[0];
    energy->BarKitchen = hud.bars[1];
    energy->BarBathroom = hud.bars[2];
    energy->BarBedroom = hud.bars[3];
    energy->waveLivingRoom = hud.waves[0];
    energy->waveKitchen = hud.waves[1];
    energy->waveBathroom = hud.waves[2];
    energy->waveBedroom = hud.waves[3];
    energy->grad.keys = {{0, {0.9f, 0.25f, 0.2f}}, {0.5f, {0.95f, 0.8f, 0.2f}}, {1, {0.3f, 0.8f, 0.35f}}};
    energy->fliesHolder = pet.flies;
    energy->DirtyHolder = &pet.dirt->transform();
    energy->ControlNotif = &planner->transform();

    for (std::size_t i = 0; i < 4; ++i) {
        rooms->rooms3D[i] = house.rooms[i];
        roomControls->RoomsInterface[i] = house.roomInterfaces[i];
    }
    WireEditorRooms(decor, rooms);
    rooms->accessoriesLivingRoom = house.accessoriesLivingRoom;
    rooms->avatarRootParent = pet.character;
    PlacePet(*placer, &pet.character->transform());
    for (std::size_t i = 0; i < panels->fullScreen.size(); ++i) panels->fullScreen[i] = house.panels[i];
    for (std::size_t i = 0; i < dialogs->dialogs.size(); ++i) dialogs->dialogs[i] = house.dialogs[i];

    auto* cf = cfObj->AddComponent<ControlFlow>();
    cf->controlRooms = rooms;
    cf->controlRoomsInterface = roomControls;
    cf->fullScreenController = panels;
    cf->controlCharacterPosInRooms = placer;
    cf->dialogController = dialogs;
    cf->CommonInterfaceAndBubbles = common;
    cf->roomsTransitionEffect = house.transitionEffect;
    lc->controlFlow = cf;
    mediator->controlFlow = cf;
    mediator->ControlFlowTransform = &cfObj->transform();
    WireScreens(house, cf, dialogs);

    // The text service, and the texts of the panels and dialogs it governs.
    auto* texts = Object(e, "LanguageControl", {})->AddComponent<Localization>();
    texts->LevelControler = lc;
    texts->DressUpCharacter = wardrobe;
    texts->NotifControler = planner;
    for (std::size_t t = 0; t < house.panels.size(); ++t)
        LocalizeScreenTitle(house.panels[t], TextIds::FullScreenTitle(int(t)));
    for (std::size_t slot = 0; slot < house.dialogs.size(); ++slot)
        LocalizeScreenTitle(house.dialogs[slot], TextIds::DialogTitle(slot < 20 ? int(slot) : int(slot) + 1));
    BuildLanguageScreen(e, house.panels[8]);
    BuildSettingsScreen(e, house.panels[0], house.loader);
    BuildInfoScreens(e, house.panels);
    BuildSlotScreens(e, house.panels, house.dialogs, dialogs);
    BuildMiniGamesMenu(e, house.panels[4]);
    BuildLevelUpScreens(e, house, hud, pet);
    BuildLevelMap(e, house.panels[3]);
    WireHud(hud, &cfObj->transform(), &energyObj->transform());

    WireCareRooms(e, house, pet, cfObj, energyObj);

    auto* coins = Object(e, "ControlCoins", {})->AddComponent<CoinsController>();
    coins->HudCamera = cam;
    coins->coinsTexts = {hud.coinsText};
    CoinsHolderButton* frame = hud.coinsHolder;
    coins->onDigitsChanged = [frame](int) { frame->ChangeCoinsNumber(); };
    mediator->coinsController = coins;
    BuildCoinsShop(e, house.panels[6], cam, coins, cf);
    BuildFoodShop(e, house.panels[9], cam, coins, cf);

    // The dialogs' and the wheel's own behaviour and contents, then the gate's hold on the rest.
    DialogLinks links;
    links.controlFlow = &cfObj->transform();
    links.energy = &energyObj->transform();
    links.coins = coins;
    links.camera = cam;
    BuildDialogs(e, house, links);
    BuildWheelOfFortune(e, house, links);
    BuildSubscribeScreen(e, house.panels[17], cam, cf, texts);
    BuildDecorScreens(e, decor, house, hud, cf, &energyObj->transform(), coins, roomControls);
    BuildNativeInterstitial(e, cam);
    // The camera and the photo screen: photos show the room and the pet, not the controls.
    std::vector<GameObject*> hiddenInPhotos = {hud.root};
    for (GameObject* controls : house.roomInterfaces)
        if (Transform* decor = controls ? controls->transform().Find("RoomDecorBut") : nullptr)
            hiddenInPhotos.push_back(&decor->gameObject());
    BuildPhotoScreen(e, house.panels[7], cam, cf, energyObj, hiddenInPhotos, hud.recordButton);
    // Keep this last: the gate holds back what was built before this line.
    HoldBackUntilGate(e, gate, firstContentRoot, camObj);
}

}  // namespace scenes
