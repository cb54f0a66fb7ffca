/*
 * Fills three panels of the house, 2, 12 and 16, with level-up screens that share one core.
 * BuildCommon makes the star, the reward, the double-reward button and the back button, and
 * returns two parents for the rest: content, and inside it shown, which pops in. Panels 2 and 16
 * then get item slots and panel 12 two lines of text. Panel 16 also gets the growth part, which
 * has to come after BuildCommon because it moves pieces made there. A panel that is missing is
 * logged and skipped, and the others are still built.
 */
#include "scenes/LevelUpScreensBuilder.hpp"

#include "ui/FitText.hpp"

#include <memory>
#include <string>

#include "dressup/CatalogueQuery.hpp"
#include "engine/Animator.hpp"
#include "engine/AnimationClip.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "rooms/PetParts.hpp"
#include "scenes/HouseBuilder.hpp"
#include "scenes/HudBuilder.hpp"
#include "scenes/PetBuilder.hpp"
#include "scenes/SceneParts.hpp"
#include "scenes/SwipeListBuilder.hpp"
#include "ui/FixTextLevelUpItems.hpp"
#include "ui/LevelUpAboveMaxFullScreenInterface.hpp"
#include "ui/LevelUpGrowFullScreenInterface.hpp"
#include "ui/LevelUpItemsInterface.hpp"
#include "ui/ScreenFrame.hpp"
#include "ui/StarMoving.hpp"
#include "ui/TextIds.hpp"
#include "ui/xmlParserUIText.hpp"

namespace scenes {

using namespace engine;

namespace {

// Size of the touch blockers and of the dim, which cover the whole screen.
constexpr Vec2 kScreen{5.4f, 9.6f};
constexpr Color kCream{1, 0.97f, 0.9f, 1};
// Shared by the burst, the landing place and the star, so the three stay on one centre.
constexpr float kStarY = 1.6f;
// Panels draw their backdrop at 40 and their title and X at 43 and 44.
constexpr int kBurstOrder = 41;
// Cards and their contents use 45 to 47, which leaves them under the star at 50 and its number at
// 51.
constexpr int kCardOrder = 45;
constexpr int kStarOrder = 50;

// Interface entries of the screens' own words.
constexpr int kNewLevel = 16;
constexpr int kDoubleReward = 20;
constexpr int kItemsOfLevel = 125;
constexpr int kGrown = 126;
constexpr int kTopLevel = 128;
constexpr int kKeepPlaying = 129;

// Turns the catalogue's items for a level into the form the screens take; the list is empty when
// the level unlocks nothing.
std::vector<UnlockedItem> ItemsOf(const Engine& e, int level) {
    std::vector<UnlockedItem> out;
    for (const CatalogueQuery::Item& i : CatalogueQuery::ItemsUnlockedAt(e, level))
        out.push_back({i.group, i.category, i.name, i.picture});
    return out;
}

// The reveal: what the star lands on pops in once "param" is set.
std::shared_ptr<AnimatorController> RevealController() {
    // Clearing "param" leads back to Hidden, so the reveal can play again the next time it is set.
    auto c = std::make_shared<AnimatorController>();
    c->defaultState = "Hidden";
    c->states = {{"Hidden", 1, true, 1}, {"Reveal", 0.45f, false, 1}};
    c->transitions = {{"Hidden", "Reveal", {{"param", AnimatorCondition::Op::If, 0}}, 0, false},
                      {"Reveal", "Hidden", {{"param", AnimatorCondition::Op::IfNot, 0}}, 0, false}};
    return c;
}

// The track is named after the "Shown" child that BuildCommon makes; rename one and the other has
// to follow. Hidden holds the group at a thousandth of its size. Reveal grows it to 1.08 at 0.3 s
// and settles at full size at 0.45 s, which is also the length of the state.
std::shared_ptr<AnimationClipSet> RevealClips() {
    auto set = std::make_shared<AnimationClipSet>();
    auto scaled = [](float f) {
        PartPose p;
        p.scale = {f, f, 1};
        return p;
    };
    set->byState["Hidden"] = AnimationClip{"Hidden", 1, true, {{"Shown", {{0, scaled(0.001f)}}}}};
    set->byState["Reveal"] =
        AnimationClip{"Reveal", 0.45f, false, {{"Shown", {{0, scaled(0.001f)}, {0.3f, scaled(1.08f)}, {0.45f, scaled(1)}}}}};
    return set;
}

// The growth: the pet copy swells, overshoots and settles at its new size.
std::shared_ptr<AnimatorController> GrowController() {
    // Grow runs while "idAnim" is 1, and any other value returns to Still. It does not loop, so
    // the pet swells once for each time the value is set.
    auto c = std::make_shared<AnimatorController>();
    c->defaultState = "Still";
    c->states = {{"Still", 1, true, 1}, {"Grow", 1.8f, false, 1}};
    c->transitions = {{"Still", "Grow", {{"idAnim", AnimatorCondition::Op::Equals, 1}}, 0, false},
                      {"Grow", "Still", {{"idAnim", AnimatorCondition::Op::NotEquals, 1}}, 0, false}};
    return c;
}

std::shared_ptr<AnimationClipSet> GrowClips() {
    auto set = std::make_shared<AnimationClipSet>();
    auto scaled = [](float f) {
        PartPose p;
        p.scale = {f, f, 1};
        return p;
    };
    set->byState["Grow"] = AnimationClip{
        "Grow", 1.8f, false,
        {{"Rig", {{0, scaled(0.82f)}, {0.5f, scaled(0.8f)}, {0.9f, scaled(1.12f)}, {1.25f, scaled(0.95f)},
                  {1.55f, scaled(1.04f)}, {1.8f, scaled(1)}}}}};
    return set;
}

// What BuildCommon hands on to the builders after it. shown lies inside content, so hiding content
// hides both.
struct Common {
    GameObject* content = nullptr;  // everything but the panel's frame
    GameObject* shown = nullptr;    // what pops in when the star lands
};

// The parts every level-up screen has: the star and its landing place, the new
// level, the reward, the double-reward offer and the leaving controls.
Common BuildCommon(Engine& e, GameObject* panel, LevelUpFullScreenInterface* screen, const HudRefs& hud) {
    Common c;
    // The screen takes over the frame's close button and control flow, and the frame is then
    // disabled so that the two do not both answer the same button.
    if (auto* frame = panel->GetComponent<ScreenFrame>()) {
        screen->xButton = frame->closeButton;
        screen->controlFlow = frame->controlFlow;
        frame->SetEnabled(false);
    }
    // The HUD may have no star; the screen is then given null.
    screen->mainHudStar = hud.star ? &hud.star->gameObject() : nullptr;
    screen->backButton = AddBackButton(e, panel, panel);

    // A touch area over the whole screen. Its z lies between the panel and the content, so the
    // content's own buttons are in front of it.
    GameObject* forbid = Piece(e, "ColliderForbid", {0, 0, -0.02f}, panel);
    Touchable(forbid, kScreen);
    screen->colliderForbid = forbid;

    c.content = Piece(e, "LevelUp", {0, 0, -0.05f}, panel);
    // One line under the title band and over the star, shrunk where the language is long:
    // a second line would reach under the band or behind the star.
    GameObject* subtitle = Piece(e, "Subtitle", {0, 3.2f, 0}, c.content);
    Words(subtitle, 26, kCardOrder, kListInk);
    auto* fitSubtitle = subtitle->AddComponent<FitText>();
    fitSubtitle->maxWidth = 4.4f;
    fitSubtitle->maxHeight = 0.3f;
    AddPanelText(panel, subtitle, kNewLevel, "subtitle");
    // Holds the title to one line as well, so that it does not grow down towards the subtitle. A
    // panel without a title, or with one that does not fit its text, is left alone.
    if (Transform* title = panel->transform().Find("Title"))
        if (auto* fit = title->gameObject().GetComponent<FitText>()) {
            fit->maxLines = 1;
            fit->maxHeight = 0.55f;
        }

    Art(Piece(e, "Burst", {0, kStarY, 0.02f}, c.content), "LevelUp/burst", {3.0f, 3.0f}, kBurstOrder);
    // An empty object that only marks a place: the star's landing point.
    GameObject* landing = Piece(e, "TempStar", {0, kStarY, 0}, c.content);
    screen->tempStar = landing;

    // Built on the landing point but nearer the viewer. The number is a child of the star, so it
    // travels along with it.
    GameObject* star = Piece(e, "NewLevelUpStar", {0, kStarY, -0.3f}, c.content);
    Art(Piece(e, "StarArt", {}, star), "LevelUp/star", {1.45f, 1.45f}, kStarOrder);
    GameObject* number = Piece(e, "LevelNumber", {0, -0.04f, -0.01f}, star);
    TextMesh* numberText = Words(number, 30, kStarOrder + 1, {0.45f, 0.25f, 0.1f, 1});
    numberText->text = "1";
    auto* moving = star->AddComponent<StarMoving>();
    moving->levelNumberText = number;
    moving->LevelUpScript = &panel->transform();
    screen->newLevelUpStar = moving;
    screen->lvlNo.push_back(numberText);

    // The Animator sits here and scales the "Shown" child below. The star hangs outside this
    // branch, so it stays visible while the reward and items are still hidden.
    GameObject* reveal = Piece(e, "Reveal", {0, 0, 0}, c.content);
    auto* animator = reveal->AddComponent<Animator>();
    animator->controller = RevealController();
    animator->clips = RevealClips();
    screen->AnimatorTransform = &reveal->transform();
    c.shown = Piece(e, "Shown", {0, 0, 0}, reveal);

    GameObject* ribbon = Piece(e, "Reward", {0, -0.2f, 0}, c.shown);
    Art(ribbon, "LevelUp/ribbon", {3.6f, 0.95f}, kCardOrder);
    Art(Piece(e, "Coin", {-0.55f, 0.05f, -0.01f}, ribbon), "Ui/icon_coin", {0.62f, 0.62f}, kCardOrder + 1);
    GameObject* amount = Piece(e, "Amount", {0.3f, 0.06f, -0.01f}, ribbon);
    TextMesh* amountText = Words(amount, 34, kCardOrder + 2, kCream);
    amountText->text = "+0";
    // The text starts as "+0"; the screen gets the label here so that it can write the amount.
    screen->coinsCount.push_back(amountText);

    GameObject* video = AddTextButton(e, c.shown, panel, "DoubleReward", "Ui/button_orange", {0, -3.8f, -0.02f},
                                      {3.0f, 0.85f}, kDoubleReward, kCardOrder + 1);
    // Moves the label right to make room for the play icon, which covers -1.3 to -0.8 on a button
    // that begins at -1.5.
    if (Transform* label = video->transform().Find("Label")) label->SetLocalPosition({0.25f, 0, -0.01f});
    Art(Piece(e, "Play", {-1.05f, 0, -0.01f}, video), "Ui/icon_play", {0.5f, 0.5f}, kCardOrder + 2);
    // Starts hidden and is handed to the screen, which can bring it up when there is an offer.
    video->SetActive(false);
    screen->doubleRewardButton = video;
    return c;
}

// Adds the heading and the item cards under parent, here the group that pops in. Cards stand at x
// -1.65, 0 and 1.65, which is centred for three. slotSpacing is the same distance as the step in
// the loop, so change both together. Cards start hidden.
void BuildItemSlots(Engine& e, GameObject* panel, GameObject* parent, LevelUpFullScreenInterface* screen) {
    GameObject* heading = Piece(e, "ItemsHeading", {0, -1.05f, 0}, parent);
    Words(heading, 24, kCardOrder, kListInk);
    AddPanelText(panel, heading, kItemsOfLevel, "items heading", 30);
    screen->itemsHeading = heading;
    screen->slotSpacing = 1.65f;
    std::vector<std::string> icons;
    // Entry i names item_i, so an icon number can be used directly as an index. Each card gets
    // this list and a single renderer, where the level map's slots have one object per icon.
    for (int i = 0; i < kUnlockedItemIcons; ++i) icons.push_back("LevelUp/item_" + std::to_string(i));
    for (int i = 0; i < LevelUpFullScreenInterface::kSlots; ++i) {
        GameObject* slot = Piece(e, "Item " + std::to_string(i + 1), {-1.65f + 1.65f * float(i), -2.3f, -0.02f}, parent);
        Art(slot, "LevelUp/item_card", {1.5f, 1.65f}, kCardOrder);
        Touchable(slot, {1.5f, 1.65f});
        auto* item = slot->AddComponent<LevelUpItemsInterface>();
        item->icons = icons;
        // item_0 is only the first picture.
        item->ico = Art(Piece(e, "Icon", {0, 0.28f, -0.01f}, slot), "LevelUp/item_0", {0.9f, 0.9f}, kCardOrder + 1);
        // The item's own picture (a wardrobe piece has two layers) over the icon's place.
        item->pictureOfItem = parts::ItemPictureIn(e, slot, {0, 0.28f, -0.015f}, {0.9f, 0.9f}, kCardOrder + 1);
        GameObject* wrap = Piece(e, "Name", {0, -0.48f, -0.01f}, slot);
        wrap->AddComponent<FixTextLevelUpItems>();
        item->text = Words(Piece(e, "Text", {}, wrap), 15, kCardOrder + 2, kListInk);
        slot->SetActive(false);
        screen->unlockObjects[std::size_t(i)] = &slot->transform();
    }
}

// Looks up a named part of a room. Both a missing room and a missing part give null, so a caller
// may store the result but has to expect null.
GameObject* Find(GameObject* room, const char* name) {
    if (!room) return nullptr;
    Transform* t = room->transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}

// Splits the screen into two parts that can be shown separately: the growth, and the level-up
// content from BuildCommon. It needs c.content and the back button to exist already, since it
// moves the panel's backdrop, title, X and back button under that content.
void BuildGrowPart(Engine& e, GameObject* panel, LevelUpGrowFullScreenInterface* screen, const Common& c,
                   const HouseRefs& house, const PetRefs& pet) {
    screen->LevelUp = c.content;
    // While the pet grows the room shows behind it; the backdrop comes with the level-up part.
    if (Transform* backdrop = panel->transform().Find("Backdrop")) backdrop->SetParent(&c.content->transform(), true);
    // Nothing to leave by while the pet grows: the frame's controls come with the level-up part.
    for (const char* part : {"Title", "X", "BackButton"})
        if (Transform* t = panel->transform().Find(part)) t->SetParent(&c.content->transform(), true);
    // A sibling of the content and not its child, so either can be active without the other. It
    // starts hidden.
    GameObject* grow = Piece(e, "Grow", {0, 0, -0.05f}, panel);
    grow->SetActive(false);
    screen->Grow = grow;
    // A warm tint at about a third of full strength, so the room still shows through.
    Art(Piece(e, "Dim", {0, 0, 0.05f}, grow), "Ui/dim", kScreen, kBurstOrder)->color = {1, 0.95f, 0.85f, 0.35f};
    GameObject* heading = Piece(e, "Grown", {0, 3.3f, 0}, grow);
    Art(heading, "LevelUp/ribbon", {4.6f, 1.2f}, kCardOrder);
    TextMesh* grown = Words(Piece(e, "Text", {0, 0.08f, -0.01f}, heading), 28, kCardOrder + 1, kCream);
    AddPanelText(panel, &grown->gameObject(), kGrown, "grown", 24);

    GameObject* stage = Piece(e, "Size", {0, -3.35f, 0}, grow);
    Art(stage, "Ui/panel_frame", {3.8f, 1.2f}, kCardOrder);
    TextMesh* name = Words(Piece(e, "StageName", {0, 0.02f, -0.01f}, stage), 32, kCardOrder + 1, {0.75f, 0.35f, 0.15f, 1});
    screen->sizeTexts.push_back(name);
    // The new stage's name is kept back, apart from the heading, which appears with the growth
    // part.
    stage->SetActive(false);
    screen->sizeObj = stage;

    // The copy of the pet: the same rig, drawn over the dim.
    GameObject* copy = Piece(e, "LevelUpAvatar", {0, -1.6f, -0.2f}, grow);
    PetPartsLayout layout = PetPartsLayout::Load("Pet/pet_parts.xml");
    PetParts::Build(e, copy, layout);
    // Adds the same 42 to each sprite, which keeps the order of the pet's parts among themselves.
    // A part at 0 ends at 42, just over the dim at 41. This has to follow PetParts::Build, which
    // makes the sprites.
    for (auto* s : copy->GetComponentsInChildren<SpriteRenderer>(true)) s->sortingOrder += kBurstOrder + 1;
    auto* animator = copy->AddComponent<Animator>();
    animator->controller = GrowController();
    animator->clips = GrowClips();
    // The copy gets a layout and an animator of its own, so growing it leaves the pet in the room,
    // kept as mainAvatar, untouched.
    auto* parts = copy->AddComponent<PetParts>();
    parts->layout = layout;
    parts->animator = animator;
    screen->levelUpAvatar = copy;
    screen->growAnimator = animator;
    screen->mainAvatar = pet.character;

    // A second blocker, in front of the rest: at z -0.5 it lies before the star at -0.35 and the
    // pet copy at -0.25, where the blocker from BuildCommon lies behind both.
    GameObject* blocker = Piece(e, "ColliderForbid2", {0, 0, -0.5f}, panel);
    Touchable(blocker, kScreen);
    screen->colliderForbid2 = blocker;
    screen->BckGrndColl = panel;
    // Furniture from two of the rooms, handed to the screen; either pointer is null when the room
    // or the part is not there.
    screen->sheetAndPillow = Find(house.rooms[3], "Pillow");
    screen->table = Find(house.rooms[1], "Table");
}

}  // namespace

void BuildLevelUpScreens(Engine& e, const HouseRefs& house, const HudRefs& hud, const PetRefs& pet) {
    // Given to both screens that list items. It keeps a reference to the engine, which has to
    // outlive them.
    auto query = [&e](int level) { return ItemsOf(e, level); };

    if (GameObject* panel = house.panels[2]) {
        auto* screen = panel->AddComponent<LevelUpFullScreenInterface>();
        Common c = BuildCommon(e, panel, screen, hud);
        BuildItemSlots(e, panel, c.shown, screen);
        screen->unlockedItems = query;
    } else {
        Log::Warning("level-up screens: the house has no panel 2");
    }

    if (GameObject* panel = house.panels[12]) {
        auto* screen = panel->AddComponent<LevelUpAboveMaxFullScreenInterface>();
        Common c = BuildCommon(e, panel, screen, hud);
        // This screen has no item slots and gets no item query. Its two lines stand where the item
        // heading and cards are on the other screens, under the same group, so they pop in with
        // the reward.
        GameObject* top = Piece(e, "TopLevel", {0, -1.35f, 0}, c.shown);
        Words(top, 26, kCardOrder, kListInk);
        AddPanelText(panel, top, kTopLevel, "top level", 26);
        GameObject* more = Piece(e, "KeepPlaying", {0, -2.2f, 0}, c.shown);
        Words(more, 20, kCardOrder, kListInk);
        AddPanelText(panel, more, kKeepPlaying, "keep playing", 30);
    } else {
        Log::Warning("level-up screens: the house has no panel 12");
    }

    if (GameObject* panel = house.panels[16]) {
        auto* screen = panel->AddComponent<LevelUpGrowFullScreenInterface>();
        Common c = BuildCommon(e, panel, screen, hud);
        BuildItemSlots(e, panel, c.shown, screen);
        screen->unlockedItems = query;
        // Last, because it gathers up the back button and the content that BuildCommon has just
        // made.
        BuildGrowPart(e, panel, screen, c, house, pet);
    } else {
        Log::Warning("level-up screens: the house has no panel 16");
    }
}

}  // namespace scenes
