/*
 * Builds the level panel as two pages under one screen component: a swipe-list map with a lower
 * panel that slides in, and an information page that starts hidden. BuildLevelMap creates the
 * objects and stores pointers to them in LevelInfoFullScreenInterface and LevelInfoMap; small
 * controllers and clips supply the slide and the figure's hop. Places inside the list are in list
 * units, while sizes meant in panel units go through l.Local or a division by l.scale. The list
 * has to exist before BuildButtons, which hangs its objects on it.
 */
#include "scenes/LevelMapBuilder.hpp"

#include <cmath>
#include <memory>
#include <string>

#include "dressup/CatalogueQuery.hpp"
#include "engine/Animator.hpp"
#include "engine/AnimationClip.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "scenes/SceneParts.hpp"
#include "scenes/SwipeListBuilder.hpp"
#include "ui/ElementsToUnlockInterface.hpp"
#include "ui/FitText.hpp"
#include "ui/FixTextLevelUpItems.hpp"
#include "ui/LevelInfoFullScreenInterface.hpp"
#include "ui/LevelInfoMap.hpp"
#include "ui/LevelInfoMapButton.hpp"
#include "ui/NameInputField.hpp"
#include "ui/ScreenFrame.hpp"
#include "ui/SliderClickerNoSnap.hpp"
#include "ui/TextIds.hpp"
#include "ui/UnlockedItems.hpp"

namespace scenes {

using namespace engine;

namespace {

constexpr Color kCream{1, 0.97f, 0.9f, 1};
constexpr Color kBrown{0.45f, 0.25f, 0.1f, 1};
// The map: 68 buttons up a winding path, one list unit apart and a little more.
constexpr int kButtons = LevelInfoMap::kLastLevel + 1;
// The list's ends come from its row count: these put its bottom end at the first
// level's place in the scroll table.
constexpr int kListRows = 73;
// Top and bottom of the map's window on the panel, 6.15 units apart.
constexpr float kMapTop = 2.55f;
constexpr float kMapBottom = -3.6f;
// With kBottomButton this sets the height of the whole path: level 0 lies at -74 and level 67 at
// -74 + 1.05 * 67 = -3.65. A change here or in the number of levels also calls for a new
// kListRows.
constexpr float kRise = 1.05f;
constexpr float kBottomButton = -74;
// The furthest a button strays from the middle, to either side.
constexpr float kSway = 1.45f;
// Over the bands (52) and the list (46 to 49).
constexpr int kTopOrder = 56;
// The lower panel's pieces use this order plus an offset of up to 7, so they draw over the page
// buttons at kTopOrder.
constexpr int kPanelOrder = 58;
constexpr float kOverBandsZ = -0.4f;
constexpr float kLowerPanelZ = -0.6f;
// The lower panel: its card slides this far below its open place when closed.
constexpr float kSlideDrop = 2.6f;
constexpr float kCardY = 1.25f;
// Height of the name plate above the holder when closed; kPlateOpenY is its height when open,
// where it overlaps the top edge of the card.
constexpr float kPlateY = 0.42f;
constexpr float kPlateOpenY = 2.55f;
// Interface entries.
constexpr int kLevelWord = 123;
constexpr int kEnterName = 94;
constexpr int kGiveAName = 93;
constexpr int kOk = 1;

// A sine over the level number winds the path, with a full swing about every 7.9 levels. Level 0
// gives x 0 and y -74, level 1 about x 1.04 and y -72.95. Buttons, path dots and meadow all take
// their places from here, so they move together.
Vec3 ButtonPlace(int level) {
    return {kSway * std::sin(float(level) * 0.8f), kBottomButton + kRise * float(level), 0};
}

// "param" set opens the panel, cleared closes it. There is no separate open state: Opening does
// not loop and stands for open while "param" stays set. Closing can go straight to Opening, so a
// new request need not wait for Closed. Closing itself ends in the same pose as Closed.
std::shared_ptr<AnimatorController> SlideController() {
    auto c = std::make_shared<AnimatorController>();
    c->defaultState = "Closed";
    c->states = {{"Closed", 1, true, 1}, {"Opening", LevelInfoMap::kMoveSeconds, false, 1},
                 {"Closing", LevelInfoMap::kMoveSeconds, false, 1}};
    c->transitions = {{"Closed", "Opening", {{"param", AnimatorCondition::Op::If, 0}}, 0, false},
                      {"Closing", "Opening", {{"param", AnimatorCondition::Op::If, 0}}, 0, false},
                      {"Opening", "Closing", {{"param", AnimatorCondition::Op::IfNot, 0}}, 0, false}};
    return c;
}

// The heights are offsets from the slide's rest, which is the open place, so 0 means open. Opening
// rises from -2.6, overshoots to 0.12 at 0.55 s and settles at 0.8 s. The last keys lie at 0.8 s,
// so kMoveSeconds must not be shorter or the move would stop before its end.
std::shared_ptr<AnimationClipSet> SlideClips() {
    auto set = std::make_shared<AnimationClipSet>();
    auto at = [](float dy) {
        PartPose p;
        p.position = {0, dy, 0};
        return p;
    };
    set->byState["Closed"] = AnimationClip{"Closed", 1, true, {{"", {{0, at(-kSlideDrop)}}}}};
    set->byState["Opening"] =
        AnimationClip{"Opening", LevelInfoMap::kMoveSeconds, false, {{"", {{0, at(-kSlideDrop)}, {0.55f, at(0.12f)}, {0.8f, at(0)}}}}};
    set->byState["Closing"] =
        AnimationClip{"Closing", LevelInfoMap::kMoveSeconds, false, {{"", {{0, at(0)}, {0.8f, at(-kSlideDrop)}}}}};
    return set;
}

// Hop loops for as long as "moving" is set, and the figure returns to Stand when it is cleared.
std::shared_ptr<AnimatorController> HopController() {
    auto c = std::make_shared<AnimatorController>();
    c->defaultState = "Stand";
    c->states = {{"Stand", 1, true, 1}, {"Hop", 0.35f, true, 1}};
    c->transitions = {{"Stand", "Hop", {{"moving", AnimatorCondition::Op::If, 0}}, 0, false},
                      {"Hop", "Stand", {{"moving", AnimatorCondition::Op::IfNot, 0}}, 0, false}};
    return c;
}

// On the ground the figure is squashed to 1.08 wide and 0.92 high; at the top, 0.35 up, it is
// stretched to 0.95 by 1.05. The first and last keys are equal so that the loop joins without a
// jump. Stand has no clip here.
std::shared_ptr<AnimationClipSet> HopClips() {
    auto set = std::make_shared<AnimationClipSet>();
    auto at = [](float dy, float squash) {
        PartPose p;
        p.position = {0, dy, 0};
        p.scale = {1 + squash, 1 - squash, 1};
        return p;
    };
    set->byState["Hop"] = AnimationClip{
        "Hop", 0.35f, true, {{"", {{0, at(0, 0.08f)}, {0.17f, at(0.35f, -0.05f)}, {0.35f, at(0, 0.08f)}}}}};
    return set;
}

// One size serves both the art and the touch area, so the whole picture can be pressed.
GameObject* RoundButton(Engine& e, GameObject* parent, const std::string& name, const std::string& art, Vec3 pos,
                        float size, int order) {
    GameObject* b = Piece(e, name, pos, parent);
    Art(b, art, {size, size}, order);
    Touchable(b, {size, size});
    return b;
}

// Buttons are appended to map->levels from level 0 upwards, so an index in that list is the level
// number. Keep the loop's order if you change it.
void BuildButtons(Engine& e, const SwipeList& l, LevelInfoMap* map) {
    const Vec2 size = l.Local({0.62f, 0.62f});
    for (int n = 0; n < kButtons; ++n) {
        GameObject* b = Piece(e, "LevelMapButton (" + std::to_string(n) + ")", ButtonPlace(n), l.rows);
        Touchable(b, size);
        // Child 0 the looks (1 passed, 4 current, 6 locked), child 1 its shadow, child 2 the number.
        GameObject* looks = Piece(e, "Looks", {}, b);
        // All seven looks are created although only 0, 1, 4 and 6 get art. The empty ones hold the
        // child indices in place; dropping one would shift the looks after it.
        const char* lookNames[7] = {"Ground", "Passed", "Spare 2", "Spare 3", "Current", "Spare 5", "Locked"};
        for (int i = 0; i < 7; ++i) {
            GameObject* look = Piece(e, lookNames[i], {0, 0, 0}, looks);
            // One order below the other looks, so the ground stays beneath whichever of them is
            // showing.
            if (i == 0) Art(look, "LevelMap/button_ground", size, order::kRow - 1);
            if (i == 1) Art(look, "LevelMap/button_passed", size, order::kRow);
            if (i == 4) Art(look, "LevelMap/button_current", {size.x * 1.2f, size.y * 1.2f}, order::kRow);
            if (i == 6) Art(look, "LevelMap/button_locked", size, order::kRow);
        }
        // Empty, but it keeps the number at child index 2.
        Piece(e, "Spare", {}, b);
        GameObject* number = Piece(e, "Number", {0, 0.03f / l.scale, -0.02f}, b);
        // The shade lies a little right of and below the text. Its offsets are divided by the
        // list's scale so that they stay 0.02 on the panel.
        TextMesh* shade = Words(Piece(e, "Shade", {0.02f / l.scale, -0.02f / l.scale, 0.01f}, number), 20,
                                order::kRowText, {0.3f, 0.2f, 0.15f, 0.35f});
        TextMesh* text = Words(Piece(e, "Text", {}, number), 20, order::kRowMark, kCream);
        // Shade and text need the same size, or the shadow would not match its digits.
        shade->characterSize = text->characterSize = 0.1f / l.scale;
        map->levels.push_back(b->AddComponent<LevelInfoMapButton>());
    }
    // The path between the buttons, and some meadow on either side.
    GameObject* path = Piece(e, "Path", {0, 0, 0.02f}, l.content);
    // Two dots in each gap, at a third and two thirds of the way. Between levels 0 and 1 they lie
    // at about y -73.65 and -73.31. The loop stops one button early because the last has no
    // successor.
    for (int n = 0; n + 1 < kButtons; ++n)
        for (float f : {0.33f, 0.66f}) {
            const Vec3 a = ButtonPlace(n), b = ButtonPlace(n + 1);
            Art(Piece(e, "Step", a + (b - a) * f, path), "LevelMap/path_dot", l.Local({0.16f, 0.16f}), order::kRowIcon - 2);
        }
    // Every fifth level gets a tree on the side away from its button and a flower on the button's
    // side. Level 2 has its button at x 1.45, so the tree stands at -2.6 and the flower at about
    // 0.6 + 0.29 = 0.89. The height offsets put them above and below the button's own line.
    for (int n = 2; n < kButtons; n += 5) {
        const Vec3 p = ButtonPlace(n);
        const float side = p.x > 0 ? -1.0f : 1.0f;
        Art(Piece(e, "Tree", {side * 2.6f, p.y + 0.4f, 0}, path), "LevelMap/tree", l.Local({0.7f, 0.9f}), order::kRowIcon - 3);
        Art(Piece(e, "Flower", {-side * 0.6f + p.x * 0.2f, p.y - 0.5f, 0}, path), "LevelMap/flower", l.Local({0.3f, 0.3f}),
            order::kRowIcon - 3);
    }
}

// Slots stand at x -1.6, 0 and 1.6, which is centred on the card for three of them. The step in
// the loop and slotSpacing are the same distance and have to change together. Slots start hidden.
void BuildSlots(Engine& e, GameObject* card, LevelInfoMap* map) {
    map->slotSpacing = 1.6f;
    for (int i = 0; i < LevelInfoMap::kSlots; ++i) {
        GameObject* slot = Piece(e, "Element " + std::to_string(i + 1), {-1.6f + 1.6f * float(i), 0, -0.02f}, card);
        Art(slot, "LevelUp/item_card", {1.4f, 1.6f}, kPanelOrder + 1);
        auto* item = slot->AddComponent<ElementsToUnlockInterface>();
        GameObject* icons = Piece(e, "Icons", {0, 0.27f, -0.01f}, slot);
        // One hidden object per icon, added in number order, so icons[n] is the one that shows
        // item_n.
        for (int n = 0; n < kUnlockedItemIcons; ++n) {
            GameObject* icon = Piece(e, "Icon " + std::to_string(n), {}, icons);
            Art(icon, "LevelUp/item_" + std::to_string(n), {0.85f, 0.85f}, kPanelOrder + 2);
            icon->SetActive(false);
            item->icons.push_back(icon);
        }
        // Takes the same place and size as the icons, a little in front of them.
        item->pictureOfItem = parts::ItemPictureIn(e, slot, {0, 0.27f, -0.015f}, {0.85f, 0.85f}, kPanelOrder + 2);
        GameObject* wrap = Piece(e, "Name", {0, -0.48f, -0.01f}, slot);
        wrap->AddComponent<FixTextLevelUpItems>();
        item->textt = Words(Piece(e, "Text", {}, wrap), 14, kPanelOrder + 3, kListInk);
        slot->SetActive(false);
        map->elements[std::size_t(i)] = &slot->transform();
    }
}

// Copies the catalogue's answer into the form the screens use. A level that unlocks nothing gives
// an empty list.
std::vector<UnlockedItem> ItemsOf(const Engine& e, int level) {
    std::vector<UnlockedItem> out;
    for (const CatalogueQuery::Item& i : CatalogueQuery::ItemsUnlockedAt(e, level))
        out.push_back({i.group, i.category, i.name, i.picture});
    return out;
}

}  // namespace

// Without a panel it logs a warning and builds nothing. Call it once per panel, since each call
// adds the components and children anew.
void BuildLevelMap(Engine& e, GameObject* panel) {
    if (!panel) {
        Log::Warning("level map: the house has no panel 3");
        return;
    }
    auto* screen = panel->AddComponent<LevelInfoFullScreenInterface>();
    if (auto* frame = panel->GetComponent<ScreenFrame>()) {
        screen->xButton = frame->closeButton;
        screen->controlFlow = frame->controlFlow;
        frame->SetEnabled(false);
    }

    // ---- the map page ----
    GameObject* mapPage = Piece(e, "Map", {0, 0, 0}, panel);
    auto* map = mapPage->AddComponent<LevelInfoMap>();
    screen->Map = mapPage;
    ListLayout layout;
    layout.rows = kListRows;
    layout.top = kMapTop;
    layout.bottom = kMapBottom;
    layout.rowWidth = 5.0f;
    SwipeList l = AddSwipeList<SliderClickerNoSnap>(e, mapPage, mapPage, layout);
    // Swaps the picture of the list's own background for the meadow.
    if (auto* window = l.background->GetComponent<SpriteRenderer>()) window->sprite = "LevelMap/meadow";
    map->list = l.list;
    map->mapContent = &l.content->transform();
    // Buttons lie under l.rows, while the path and the figure lie directly under l.content.
    map->MapButtons = &l.rows->transform();
    BuildButtons(e, l, map);
    GameObject* figure = Piece(e, "JumpingVellop", {0, 0, -0.05f}, l.content);
    // Two nested objects: the map is given the outer one to place, and the Animator moves only the
    // art inside this one. On a single object the hop's offsets and the figure's place on the path
    // would overwrite each other.
    GameObject* hop = Piece(e, "Figure", {}, figure);
    Art(Piece(e, "Art", {0, 0, 0}, hop), "LevelMap/figure", l.Local({0.7f, 0.7f}), order::kRowMark + 1);
    auto* hopper = hop->AddComponent<Animator>();
    hopper->controller = HopController();
    hopper->clips = HopClips();
    map->JumpingVellop = &figure->transform();
    FrameListPanel(e, panel, layout);
    // The function keeps a reference to the engine, so the engine has to outlive the map.
    map->unlockedItems = [&e](int level) { return ItemsOf(e, level); };

    // The lower panel: the item card that slides in, the plate with the name and the caption.
    GameObject* holder = Piece(e, "ElementsHolder", {0, -4.8f, kLowerPanelZ}, mapPage);
    map->ElementsHolder = holder;
    // At rest it is open; its clips lower it from there.
    GameObject* slide = Piece(e, "Slide", {0, 0, 0}, holder);
    auto* slider = slide->AddComponent<Animator>();
    slider->controller = SlideController();
    slider->clips = SlideClips();
    // Its rest is the open place, given here: the screen moves the slide to its closed
    // place before the animator first runs, which must not become the rest it opens to.
    slider->clipPose().SetRest("", PartPose{});
    // Has to equal the pose of the Closed clip, or the card would jump when the animator takes
    // over.
    map->closedPlace = {0, -kSlideDrop, 0};
    GameObject* card = Piece(e, "Card", {0, kCardY, 0}, slide);
    Art(card, "LevelMap/lower_panel", {5.0f, 2.4f}, kPanelOrder);
    GameObject* closer = Piece(e, "ElementsHolderCollider", {0, 0, 0.01f}, card);
    // Repeats the size of the card's art so that the touch area covers all of it; change both
    // together.
    Touchable(closer, {5.0f, 2.4f});
    map->elementsHolderCollider = &closer->transform();
    BuildSlots(e, card, map);
    // Shares the card with the item slots. The hint and the OK button hang under it, so one switch
    // shows or hides both, and they start hidden.
    GameObject* buttons = Piece(e, "ButtonsHolder", {0, 0, -0.03f}, card);
    GameObject* hint = Piece(e, "Hint", {0, 0.45f, 0}, buttons);
    Words(hint, 22, kPanelOrder + 2, kListInk);
    AddPanelText(panel, hint, kGiveAName, "name hint");
    AddTextButton(e, buttons, panel, "OK", "Ui/button_green", {0, -0.35f, 0}, {1.8f, 0.7f}, kOk, kPanelOrder + 2);
    buttons->SetActive(false);
    map->buttonsHolder = buttons;

    GameObject* plate = Piece(e, "Panel", {0, 0, -0.1f}, holder);
    map->panel = &plate->transform();
    // A distance to move, not a place: the strip already sits at kPlateY inside the plate, so 2.55
    // - 0.42 = 2.13 brings it to the open height.
    map->panelOpenY = kPlateOpenY - kPlateY;
    GameObject* strip = Piece(e, "Plate", {0, kPlateY, 0}, plate);
    Art(strip, "LevelMap/name_plate", {5.2f, 0.8f}, kPanelOrder + 4);
    // The strip is 5.2 wide and shared out from left to right: the field covers -2.35 to 0.05, the
    // edit button about 0.08 to 0.63, and the caption at most 0.83 to 2.38. Widening one means
    // moving the others.
    GameObject* field = Piece(e, "NameField", {-1.15f, 0, -0.02f}, strip);
    Touchable(field, {2.4f, 0.55f});
    auto* name = field->AddComponent<NameInputField>();
    name->owner = panel;
    name->textComponent = Words(Piece(e, "Text", {}, field), 24, kPanelOrder + 6, kListInk);
    // Slightly narrower than the 2.4 touch area, so a long name shrinks and stays inside the
    // field.
    name->textComponent->gameObject().AddComponent<FitText>()->maxWidth = 2.2f;
    TextMesh* placeholder = Words(Piece(e, "Placeholder", {}, field), 22, kPanelOrder + 6, {0.55f, 0.45f, 0.4f, 1});
    AddPanelText(panel, &placeholder->gameObject(), kEnterName, "name placeholder");
    name->placeholder = placeholder;
    GameObject* caret = Piece(e, "Caret", {0.9f, 0, -0.01f}, field);
    // The path's dot, stretched to a thin upright bar and tinted dark.
    Art(caret, "LevelMap/path_dot", {0.08f, 0.4f}, kPanelOrder + 7)->color = {0.3f, 0.2f, 0.15f, 1};
    caret->SetActive(false);
    name->caret = caret;
    map->nameField = name;
    map->PlaceholderName = placeholder;
    screen->EditNameButton = RoundButton(e, strip, "EditNameButton", "LevelMap/icon_edit", {0.35f, 0, -0.02f}, 0.55f,
                                         kPanelOrder + 6);
    GameObject* caption = Piece(e, "UnlockText", {1.6f, 0, -0.02f}, strip);
    // Dark ink on the plate's orange, as the stage line on the orange band above reads.
    map->unlockText = Words(caption, 20, kPanelOrder + 6, kListInk);
    caption->AddComponent<FitText>()->maxWidth = 1.55f;

    // ---- the information page ----
    GameObject* info = Piece(e, "LevelInfo", {0, 0, 0}, panel);
    // The map page is left active, so the panel starts on the map.
    screen->LevelInfo = info;
    Art(Piece(e, "Card", {0, -0.5f, -0.02f}, info), "Ui/panel_frame", {4.6f, 5.6f}, 47);
    Art(Piece(e, "Figure", {0, 0.9f, -0.03f}, info), "LevelMap/figure", {1.8f, 1.8f}, 48);
    screen->petName = Words(Piece(e, "PetName", {0, -0.45f, -0.03f}, info), 36, 48, kBrown);
    GameObject* word = Piece(e, "LevelWord", {-0.3f, -1.2f, -0.03f}, info);
    Words(word, 26, 48, kListInk);
    AddPanelText(panel, word, kLevelWord, "level word");
    screen->levelNumber = Words(Piece(e, "LevelNumber", {0.75f, -1.2f, -0.03f}, info), 30, 48, kBrown);
    TextMesh* stage = Words(Piece(e, "Stage", {0, -1.85f, -0.03f}, info), 26, 48, kListInk);
    // The stage is shown twice, here and over the bands; both texts go into the same list.
    screen->size.push_back(stage);
    screen->AchButton = RoundButton(e, info, "AchButton", "LevelMap/icon_trophy", {0, -2.75f, -0.03f}, 0.85f, 48);
    info->SetActive(false);

    // ---- over the bands: the two page buttons and the stage of the pet ----
    screen->MapButton = RoundButton(e, panel, "MapButton", "LevelMap/icon_map", {1.45f, 3.2f, kOverBandsZ}, 0.6f, kTopOrder);
    screen->InfoButton = RoundButton(e, panel, "InfoButton", "LevelMap/icon_info", {2.15f, 3.2f, kOverBandsZ}, 0.6f, kTopOrder);
    TextMesh* stageTop = Words(Piece(e, "Stage", {-0.9f, 3.2f, kOverBandsZ}, panel), 22, kTopOrder, kListInk);
    stageTop->gameObject().AddComponent<FitText>()->maxWidth = 3.0f;
    screen->size.push_back(stageTop);
    screen->backButton = AddBackButton(e, panel, panel);
}

}  // namespace scenes
