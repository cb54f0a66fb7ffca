// The five catalogue screens (the editors shown as rooms 4 to 8) and the HUD's
// dress-up and decoration buttons.
#include <algorithm>
#include <string>

#include "core/ConstSet.hpp"
#include "dressup/CharacterDressUpInterface.hpp"
#include "dressup/DressBathRoom.hpp"
#include "dressup/DressBedRoom.hpp"
#include "dressup/DressCharacter.hpp"
#include "dressup/DressKitchen.hpp"
#include "dressup/DressLiving.hpp"
#include "dressup/BathroomDecorInterface.hpp"
#include "dressup/BedroomDecorInterface.hpp"
#include "dressup/KitchenDecorInterface.hpp"
#include "dressup/LivingRoomDecorInterface.hpp"
#include "dressup/SelectButtonInterface.hpp"
#include "dressup/SliderClickerRotational.hpp"
#include "scenes/DecorBuilder.hpp"
#include "scenes/HouseBuilder.hpp"
#include "scenes/HudBuilder.hpp"
#include "scenes/SceneParts.hpp"
#include "ui/FitText.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/ControlRoomsInterface.hpp"
#include "ui/Localization.hpp"
#include "ui/MainInterfaceButton.hpp"
#include "ui/TextIds.hpp"

namespace scenes {

using namespace engine;
using namespace parts;

namespace {

// Heights of the two rows of controls: the category buttons above, the arrows and the select
// button below.
constexpr float kCategoryRow = 4.1f;
constexpr float kBottomRow = -4.25f;
// The colour wheel's band, and the centre of the arc its swatches turn on, below it.
constexpr float kWheelBandY = 2.3f;
// The arc's centre lies this far below the band: at 2.3 - 6.6 = -4.3 for the usual band and at
// -0.6 - 6.6 = -7.2 in the bathroom.
constexpr float kWheelRadius = 6.6f;
// In the bathroom the band sits on the empty wall under the towel, where the toilet
// and the towel at the back stay in view.
constexpr float kBathroomWheelBandY = -0.6f;
// Base sorting order of the screens. Their parts use 50 to 55, which keeps them in front of the
// HUD's buttons at 22 and the new-item badges at 34 and 35.
constexpr int kOrder = 50;
const Color kWhite = Color::White();

// The art that stands for a category on its button: its second item's picture.
std::string IconOf(const Catalogue& c, int category, const std::string& textureFolder) {
    // Textured categories have no objects to take a picture from, so the icon is the texture
    // numbered 1, the folder's path with "1" added.
    if (!textureFolder.empty()) return textureFolder + "1";
    const auto& els = c.catArray[std::size_t(category)].elements;
    // The search begins at the second item, or at the first if it is the only one, and goes on
    // until a sprite with art turns up. The items were built inactive, so inactive children have
    // to be searched as well.
    for (std::size_t i = els.size() > 1 ? 1 : 0; i < els.size(); ++i)
        if (els[i].Object1)
            for (auto* s : els[i].Object1->GetComponentsInChildren<SpriteRenderer>(true))
                if (!s->sprite.empty()) return s->sprite;
    // Used when none of the items searched has a picture, so the category still gets a button;
    // Common leaves out a category whose icon is empty.
    return "Dress/ui/button";
}

GameObject* Button(Engine& e, const std::string& name, Vec3 pos, GameObject* parent, const std::string& art,
                   Vec2 size, int order) {
    GameObject* b = Object(e, name, pos, parent);
    Sprite(b, art, size, kWhite, order);
    Hit(b, size);
    return b;
}

// The select button: looks 0 selected, 1 locked, 2 select, 3 (none), 4 buy.
GameObject* SelectButton(Engine& e, GameObject* parent) {
    // The looks are told apart by child index, so the order in which they are created below is
    // part of the button's contract. The tap area is on the button itself and stays the same
    // whichever look is shown.
    GameObject* b = Object(e, "SelectButton", {0, kBottomRow, -0.05f}, parent);
    Hit(b, {2.0f, 0.7f});
    b->AddComponent<SelectButtonInterface>();
    const Vec2 pill{2.0f, 0.7f};
    // The labels are put on now and again from the screen's reader whenever the screen
    // shows in another language; each keeps clear of its icon at the left.
    auto label = [&](GameObject* look, const char* name, Vec3 at, int entry, int size, Color c, int order,
                     float maxWidth) {
        GameObject* g = Object(e, name, at, look);
        TextMesh* t = Text(g, "", size, c, order);
        // An entry of -1 marks a label without fixed text, such as the level: it starts empty and
        // is not registered for language changes.
        if (entry >= 0) {
            Localization::ShowOn(*t, Localization::GetText2(entry));
            AddPanelText(parent, g, entry, std::string("select button ") + look->name());
        }
        // Limits the text to the width given and to two lines within a height of 0.6, inside the
        // pill's 0.7. Looks with an icon pass a smaller width, 1.2 or 1.3 against 1.7 for the
        // plain one.
        auto* fit = g->AddComponent<FitText>();
        fit->maxWidth = maxWidth;
        fit->maxHeight = 0.6f;
        fit->maxLines = 2;
        return t;
    };
    GameObject* selected = Object(e, "Selected", {}, b);
    Sprite(selected, "Dress/ui/pill_green", pill, kWhite, kOrder + 2);
    Sprite(Object(e, "Check", {-0.65f, 0, -0.01f}, selected), "Dress/ui/check", {0.42f, 0.42f}, kWhite, kOrder + 3);
    label(selected, "Label", {0.25f, 0, -0.01f}, TextIds::kSelected, 26, kWhite, kOrder + 3, 1.2f);
    GameObject* locked = Object(e, "Locked", {}, b);
    Sprite(locked, "Dress/ui/pill_grey", pill, kWhite, kOrder + 2);
    Sprite(Object(e, "Lock", {-0.72f, 0, -0.01f}, locked), "Dress/ui/lock", {0.38f, 0.38f}, kWhite, kOrder + 3);
    // The shadow is the same text shifted 0.02 right and 0.02 down, drawn one order below the
    // white label. Both texts have to be set alike.
    label(locked, "LevelShadow", {0.23f, -0.02f, -0.005f}, -1, 18, {0, 0, 0, 0.25f}, kOrder + 3, 1.3f);
    label(locked, "Level", {0.21f, 0, -0.01f}, -1, 18, kWhite, kOrder + 4, 1.3f);
    GameObject* select = Object(e, "Select", {}, b);
    Sprite(select, "Dress/ui/pill_orange", pill, kWhite, kOrder + 2);
    label(select, "Label", {0, 0, -0.01f}, TextIds::kSelect, 28, kWhite, kOrder + 3, 1.7f);
    // Holds index 3, so that Buy becomes child 4.
    Object(e, "Unused", {}, b);
    GameObject* buy = Object(e, "Buy", {}, b);
    Sprite(buy, "Dress/ui/pill_gold", pill, kWhite, kOrder + 2);
    Sprite(Object(e, "Coin", {-0.6f, 0, -0.01f}, buy), "Hud/coin", {0.42f, 0.42f}, kWhite, kOrder + 3);
    // Two empty children keep the indices of the price: Coin is 0, the gaps 1 and 2, PriceShadow 3
    // and Price 4.
    Object(e, "Gap2", {}, buy);
    Object(e, "Gap3", {}, buy);
    Text(Object(e, "PriceShadow", {0.17f, -0.02f, -0.005f}, buy), "", 28, {0, 0, 0, 0.25f}, kOrder + 3);
    Text(Object(e, "Price", {0.15f, 0, -0.01f}, buy), "", 28, parts::kInk, kOrder + 4);
    // Hides the five looks until one is chosen. This has to come after all of them are made, since
    // they are fetched by index.
    for (int i = 0; i < 5; ++i) b->transform().GetChild(i)->gameObject().SetActive(false);
    return b;
}

// The colour wheel over the room: swatches on an arc about a centre below the band.
SliderClickerRotational* Wheel(Engine& e, GameObject* parent, GameObject* owner, GameObject** band,
                               float bandY = kWheelBandY) {
    // The wheel turns about this point, in the parent's coordinates. The screens' roots stand at x
    // = 0 and y = 0, so its x and y hold for the world as well.
    const Vec3 centre{0, bandY - kWheelRadius, 0};
    *band = Object(e, "ForColoring", {0, bandY, 0.05f}, parent);
    Sprite(*band, "Dress/ui/wheel_band", {5.4f, 1.1f}, kWhite, kOrder);
    GameObject* panel = Object(e, "ColoringButtons", {}, parent);
    // A tap area over the whole band, slightly taller than the picture at 1.2 against 1.1. It lies
    // a little deeper than the swatches at depth 0.
    GameObject* back = Object(e, "WheelBackground", {0, bandY, 0.02f}, panel);
    Hit(back, {5.4f, 1.2f});
    GameObject* holder = Object(e, "Swatches", centre, panel);
    // All twelve swatches start at the holder's origin, which is the arc's centre; no angle is set
    // in this loop.
    for (int i = 0; i < 12; ++i) {
        GameObject* s = Object(e, "Swatch" + std::to_string(i), {}, holder);
        // A radius of 0.33 makes the tap area slightly larger than the picture, which is 0.62 wide
        // and so reaches 0.31 from the middle.
        s->AddComponent<SphereCollider>()->radius = 0.33f;
        s->AddComponent<SwatchPulse>();
        GameObject* pic = Object(e, "Picture", {}, s);
        Sprite(Object(e, "Fill", {0, 0, -0.01f}, pic), "Dress/ui/swatch", {0.62f, 0.62f}, kWhite, kOrder + 2);
    }
    auto* w = panel->AddComponent<SliderClickerRotational>();
    // The object that turns and the parent of the buttons are one and the same holder, so turning
    // it carries the swatches along.
    w->objekat_koji_se_rotira = &holder->transform();
    w->parent_od_dugmica = &holder->transform();
    w->pozadina_za_kliktanje = back;
    w->InterfejsSkripta = owner;
    w->centerPoint = centre;
    // The panel and the band are separate objects under the screen, and both start hidden. Showing
    // the wheel means switching on both.
    panel->SetActive(false);
    (*band)->SetActive(false);
    return w;
}

// A finished screen: the object to switch on and off, and its logic seen through the base class,
// so that five different screen types fit into one array.
struct Built {
    GameObject* root;
    CatalogueScreen* screen;
};

// The controls every screen has; `icons` are the category buttons' pictures
// (an empty one leaves that button out).
void Common(Engine& e, CatalogueScreen* s, GameObject* root, const std::vector<std::string>& icons) {
    // Only buttons with a picture take up room in the row, which is centred on x = 0. Five buttons
    // stand 0.9 apart from -1.8 to 1.8; with six, the step shrinks to 5 / 6 = 0.83 and the row
    // starts near -2.08. The max keeps an empty list from dividing by zero.
    const int shown = int(std::count_if(icons.begin(), icons.end(), [](const std::string& i) { return !i.empty(); }));
    const float step = std::min(0.9f, 5.0f / float(std::max(shown, 1)));
    float x = -step * float(shown - 1) / 2;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // Null entries keep the three lists in step with the icons' indices. The position x is not
        // advanced, so the row shows no gap.
        if (icons[i].empty()) {
            s->btn.push_back(nullptr);
            s->activeButtons.push_back(nullptr);
            s->newItemBadges.push_back(nullptr);
            continue;
        }
        GameObject* b = Button(e, "btn" + std::to_string(i), {x, kCategoryRow, -0.05f}, root, "Dress/ui/button",
                               {0.74f, 0.74f}, kOrder + 1);
        // The icon, the highlight and the badge are children 0, 1 and 2, each drawn in front of
        // the one before. The last two start hidden.
        Sprite(Object(e, "Icon", {0, 0, -0.01f}, b), icons[i], {0.5f, 0.5f}, kWhite, kOrder + 2);
        GameObject* on = Object(e, "Highlight", {0, 0, -0.02f}, b);
        Sprite(on, "Dress/ui/button_on", {0.86f, 0.86f}, kWhite, kOrder + 3);
        on->SetActive(false);
        GameObject* badge = Object(e, "Badge", {0.28f, 0.28f, -0.03f}, b);
        Sprite(Object(e, "Disc", {}, badge), "Dress/badge", {0.34f, 0.34f}, kWhite, kOrder + 4);
        Text(Object(e, "Count", {0, 0, -0.01f}, badge), "", 16, kWhite, kOrder + 5);
        badge->SetActive(false);
        s->btn.push_back(b);
        s->activeButtons.push_back(on);
        s->newItemBadges.push_back(badge);
        x += step;
    }
    s->btnLeft = Button(e, "ArrowLeft", {-2.05f, kBottomRow, -0.05f}, root, "Dress/ui/arrow", {0.8f, 0.8f}, kOrder + 1);
    // Both arrows share one picture, and the left one is mirrored.
    s->btnLeft->GetComponent<SpriteRenderer>()->flipX = true;
    s->btnRight = Button(e, "ArrowRight", {2.05f, kBottomRow, -0.05f}, root, "Dress/ui/arrow", {0.8f, 0.8f}, kOrder + 1);
    s->btnSelect = SelectButton(e, root);
    GameObject* coins = Button(e, "CoinsButton", {-1.75f, 3.3f, -0.05f}, root, "Dress/ui/coins_plate", {1.6f, 0.46f},
                               kOrder + 1);
    Sprite(Object(e, "Coin", {-0.55f, 0, -0.01f}, coins), "Hud/coin", {0.4f, 0.4f}, kWhite, kOrder + 2);
    TextMesh* balance = Text(Object(e, "Balance", {0.15f, 0, -0.01f}, coins), "0", 22, parts::kInk, kOrder + 2);
    s->btnCoins = coins;
    s->coinsLabel = balance;
    s->btnExit = Button(e, "ExitButton", {2.3f, 3.3f, -0.05f}, root, "Dress/ui/exit", {0.62f, 0.62f}, kOrder + 1);
    GameObject* plate = Object(e, "NamePlate", {0, -3.6f, -0.04f}, root);
    Sprite(plate, "Dress/ui/name_plate", {3.0f, 0.52f}, kWhite, kOrder);
    // The name is written twice, with a faint copy shifted by 0.02 behind the front text. Both
    // need the same text and the same fitting, or the shadow would come apart from the name.
    s->ElementName = Text(Object(e, "ElementName", {0.02f, -0.02f, -0.005f}, plate), "", 26, {0, 0, 0, 0.2f},
                          kOrder + 1);
    s->ElementNameFront = Text(Object(e, "ElementNameFront", {0, 0, -0.01f}, plate), "", 26, parts::kInk, kOrder + 2);
    // On the plate in every script, Arabic's taller lines too.
    for (TextMesh* t : {s->ElementName, s->ElementNameFront}) {
        auto* fit = t->gameObject().AddComponent<FitText>();
        fit->maxWidth = 2.7f;
        fit->maxHeight = 0.46f;
    }
}

// Builds one room's editor screen, hidden. The catalogue must already hold its elements, because
// the icons are taken from their objects.
template <class Screen>
Built RoomScreen(Engine& e, const char* name, RoomCatalogue* cat, const std::vector<std::string>& folders,
                 bool wheel, float wheelY = kWheelBandY) {
    GameObject* root = Object(e, name, {0, 0, -1});
    root->SetActive(false);
    auto* s = root->AddComponent<Screen>();
    s->logicScript = cat;
    std::vector<std::string> icons;
    // A category beyond the end of folders counts as one without textures and takes its icon from
    // its objects.
    for (std::size_t c = 0; c < cat->catArray.size(); ++c)
        icons.push_back(IconOf(*cat, int(c), c < folders.size() ? folders[c] : std::string()));
    Common(e, s, root, icons);
    // Wheel also stores the band in the screen's forColoring; without a wheel, neither that field
    // nor coloringScript is set here.
    if (wheel) s->coloringScript = Wheel(e, root, root, &s->forColoring, wheelY);
    return {root, s};
}

// The picture and its tap area are 0.78 wide. Order 22 puts the button behind its new-items badge
// at 34.
void HudButton(Engine& e, GameObject* parent, const char* name, Vec3 pos, const char* art,
               ConstSet::MainIButtons kind, Transform* flow, Transform* needModel) {
    GameObject* g = Button(e, name, pos, parent, art, {0.78f, 0.78f}, 22);
    auto* b = g->AddComponent<MainInterfaceButton>();
    b->MainIButton = kind;
    b->ControlFlowTransform = flow;
    b->Controller = needModel;
}

}  // namespace

// Needs the catalogues from BuildCatalogues, since each screen reads its pictures from them. It
// fills d.screens and d.screenLogic; flow and controls may be null.
void BuildDecorScreens(Engine& e, DecorRefs& d, const HouseRefs& house, const HudRefs& hud, ControlFlow* flow,
                       Transform* needModel, CoinsController* wallet, ControlRoomsInterface* controls) {
    using Folders = std::vector<std::string>;
    // The order fixes the room numbers: screen i becomes room 4 + i. Within a Folders list the
    // position is the category number and has to agree with the surfaces planned in DressRooms:
    // floor 3 and wall 4 in the living room, but floor 2, wall 3 and table 4 in the kitchen.
    const Built screens[5] = {
        RoomScreen<LivingRoomDecorInterface>(e, "LivingRoomDecorInterface", d.living,
                                             Folders{"", "", "", d.living->pathToResourcesFloor,
                                                     d.living->pathToResourcesWall},
                                             true),
        RoomScreen<KitchenDecorInterface>(e, "KitchenDecorInterface", d.kitchen,
                                          Folders{"", "", d.kitchen->pathToResourcesFloor,
                                                  d.kitchen->pathToResourcesWall, d.kitchen->pathToResourcesTable},
                                          false),
        RoomScreen<BathroomDecorInterface>(e, "BathroomDecorInterface", d.bathroom,
                                           Folders{"", "", "", d.bathroom->pathToResourcesFloor,
                                                   d.bathroom->pathToResourcesWall},
                                           true, kBathroomWheelBandY),
        RoomScreen<BedroomDecorInterface>(e, "BedroomDecorInterface", d.bedroom,
                                          Folders{"", "", "", d.bedroom->pathToResourcesFloor,
                                                  d.bedroom->pathToResourcesWall, d.bedroom->pathToResourcesSheets},
                                          false),
        [&] {
            GameObject* root = Object(e, "CharacterDressUpInterface", {0, 0, -1});
            root->SetActive(false);
            auto* s = root->AddComponent<CharacterDressUpInterface>();
            s->logicScript = d.wardrobe;
            std::vector<std::string> icons;
            // Takes every category but the last, the eye colour, whose items are built alike. With
            // six categories, buttons 0 to 4 come from here, 5 stays null and the eye's button is
            // number 6.
            for (std::size_t c = 0; c + 1 < d.wardrobe->catArray.size(); ++c) icons.push_back(IconOf(*d.wardrobe, int(c), ""));
            icons.push_back("");  // no btn5: the eye colour has its own button
            icons.push_back("Pet/eye_open");
            Common(e, s, root, icons);
            s->coloringScript = Wheel(e, root, root, &s->forColoring);
            return Built{root, s};
        }(),
    };
    // Gives all five screens the same flow and wallet, and registers each root as the controls of
    // its room when there is a ControlRoomsInterface.
    for (int i = 0; i < 5; ++i) {
        d.screens[std::size_t(i)] = screens[i].root;
        d.screenLogic[std::size_t(i)] = screens[i].screen;
        screens[i].screen->controlFlow = flow;
        screens[i].screen->ControlCoins = wallet;
        if (controls) controls->RoomsInterface[std::size_t(4 + i)] = screens[i].root;
    }

    // The HUD: the wardrobe for every room, each room's own decoration button.
    Transform* nav = flow ? &flow->transform() : nullptr;
    // This button and the wardrobe's badge share hud.root: the badge at (2.45, -3.95) sits 0.25 to
    // the right of and above the button. Moving one means moving the other.
    HudButton(e, hud.root, "DressUpBut", {2.2f, -4.2f, 0}, "Dress/ui/hud_dress", ConstSet::MainIButtons::DressUpBut, nav,
              needModel);
    // A room without its own controls gets no button. The offset to the room's badge is the same
    // 0.25, from (1.3, -4.2) to (1.55, -3.95).
    for (int r = 0; r < 4; ++r)
        if (GameObject* g = house.roomInterfaces[std::size_t(r)])
            HudButton(e, g, "RoomDecorBut", {1.3f, -4.2f, 0}, "Dress/ui/hud_decor", ConstSet::MainIButtons::RoomDecorBut,
                      nav, needModel);
}

}  // namespace scenes
