// The wheel of fortune panel: the wheel with its eight fields, rim lights,
// pointer and hub, the button groups, the prize display and the hand hint.
#include <cmath>
#include <memory>
#include <string>

#include "core/CoinsController.hpp"
#include "engine/Animator.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "scenes/DialogBuilder.hpp"
#include "scenes/SceneParts.hpp"
#include "ui/AktivirajRukuNaStopDugme.hpp"
#include "ui/CentrirajSpinAgainDugme.hpp"
#include "ui/FitText.hpp"
#include "ui/PodesavanjePoljaNaTocku.hpp"
#include "ui/ScreenFrame.hpp"
#include "ui/TextIds.hpp"
#include "ui/tocakSrece.hpp"
#include "ui/wheeloffortune.hpp"
#include "ui/xmlParserUIText.hpp"

namespace scenes {

using namespace engine;
using namespace parts;

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kInkBrown{0.36f, 0.23f, 0.18f, 1};
constexpr Color kCream{1, 0.96f, 0.88f, 1};
// Panels draw their backdrop at 40 and their title up to 45.
constexpr int kWheelOrder = 42;
constexpr float kWheelY = 0.55f;
constexpr float kWheelSize = 4.2f;
// Centre of a field's coin and amount, inside the wheel's own radius of 2.1.
constexpr float kFieldRadius = 1.4f;
// Used both for building the bulbs and for the tracks that light them, so the two stay in step
// when the number changes.
constexpr int kBulbs = 16;
// Puts the bulbs' centres on the rim, between the wheel's edge at 2.1 and the rim's edge at 2.4.
constexpr float kBulbRadius = 2.32f;
// One turn of the spin clip at speed 1; the ramp's top speed 10 is 2.5 turns a second.
constexpr float kTurnSeconds = 4;
// The ramp's factors in this scene: about half a second up to speed, two and a
// half seconds down to a standstill after Stop.
constexpr float kAcceleration = 20;
constexpr float kSpeedFactor = 1;

GameObject* Button(Engine& e, GameObject* panel, GameObject* parent, const std::string& name, const std::string& art,
                   Vec3 pos, Vec2 size, int labelEntry) {
    GameObject* b = Object(e, name, pos, parent);
    Sprite(b, art, size, kWhite, 46);
    Hit(b, size);
    // A negative entry gives a button without a label. Otherwise the text starts empty and is
    // registered with the panel under its entry number.
    if (labelEntry >= 0) {
        GameObject* label = Object(e, "Label", {0, 0.03f, -0.01f}, b);
        Text(label, "", 28, kCream, 48);
        AddPanelText(panel, label, labelEntry, name + " label");
        // Leaves a quarter unit free on each side: a button 2.8 wide gives its label 2.3.
        label->AddComponent<FitText>()->maxWidth = size.x - 0.5f;
    }
    return b;
}

// One flag, pokreniTocak, drives both ways: set, it leads from Idle to Spin, and cleared, back to
// Idle. Idle has no clip in SpinClips.
std::shared_ptr<AnimatorController> SpinController() {
    auto c = std::make_shared<AnimatorController>();
    c->defaultState = "Idle";
    c->states = {{"Idle", 1, true, 1}, {"Spin", kTurnSeconds, true, 1}};
    c->transitions = {{"Idle", "Spin", {{"pokreniTocak", AnimatorCondition::Op::If, 0}}, 0, false},
                      {"Spin", "Idle", {{"pokreniTocak", AnimatorCondition::Op::IfNot, 0}}, 0, false}};
    return c;
}

std::shared_ptr<AnimationClipSet> SpinClips() {
    auto set = std::make_shared<AnimationClipSet>();
    AnimationClip spin;
    spin.name = "Spin";
    spin.length = kTurnSeconds;
    spin.loop = true;
    AnimationTrack t;
    // The path is the name of a child of the object that carries the Animator, so it must match
    // the Pivot made under Tocak. Rim, bulbs, hub and pointer are not under Pivot and therefore
    // stand still.
    t.path = "Pivot";
    PartPose start, end;
    end.rotation = 360;
    // The last key is a full turn from the first, so the looping clip joins without a jump.
    t.keys = {{0, start}, {kTurnSeconds, end}};
    spin.tracks.push_back(t);
    set->byState["Spin"] = spin;
    return set;
}

// The rim lights: 0 a slow alternation, 1 a light chasing round, 2 all blinking.
std::shared_ptr<AnimatorController> LightsController() {
    auto c = std::make_shared<AnimatorController>();
    c->defaultState = "Alternate";
    c->states = {{"Alternate", 1, true, 1}, {"Chase", 1, true, 1}, {"Blink", 0.5f, true, 1}};
    // The position in this list is the value of id that selects the state: id 2 gives Blink. Id 0
    // is also the default state.
    const char* byId[3] = {"Alternate", "Chase", "Blink"};
    for (int i = 0; i < 3; ++i)
        c->transitions.push_back({"", byId[i], {{"id", AnimatorCondition::Op::Equals, float(i)}}, 0, false});
    return c;
}

// These clips only swap each bulb's picture between on and off. Tracks find their bulb by name,
// "Bulb 1" to "Bulb 16", so the names must match those given when the bulbs are built.
std::shared_ptr<AnimationClipSet> LightsClips() {
    auto set = std::make_shared<AnimationClipSet>();
    auto pose = [](bool on) {
        PartPose p;
        p.sprite = on ? "Wheel/bulb_on" : "Wheel/bulb_off";
        return p;
    };
    AnimationClip alternate{"Alternate", 1, true, {}}, chase{"Chase", 1, true, {}}, blink{"Blink", 0.5f, true, {}};
    for (int i = 0; i < kBulbs; ++i) {
        const std::string path = "Bulb " + std::to_string(i + 1);
        const bool even = i % 2 == 0;
        // Bulbs with an even index are lit for the first half second and the odd ones for the
        // second half.
        alternate.tracks.push_back({path, {{0, pose(even)}, {0.5f, pose(!even)}}});
        // Each bulb lights for its sixteenth of the round, with its neighbour behind it.
        const float step = 1.0f / kBulbs;
        // A bulb is lit from i/16 to (i + 2)/16 of the second, so its light overlaps the next
        // bulb's. Index 4 burns from 0.25 to 0.375. For the last bulb the closing key falls at
        // 17/16, past the clip's end, and the off key at 0 darkens it when the loop starts again.
        AnimationTrack c{path, {}};
        c.keys.push_back({0, pose(false)});
        c.keys.push_back({step * float(i), pose(true)});
        c.keys.push_back({step * float(i + 2), pose(false)});
        chase.tracks.push_back(c);
        // The keys do not depend on the index, so all bulbs go on and off together, a quarter
        // second each.
        blink.tracks.push_back({path, {{0, pose(true)}, {0.25f, pose(false)}}});
    }
    // The keys of byState are the state names of LightsController; a state renamed there must be
    // renamed here too.
    set->byState["Alternate"] = alternate;
    set->byState["Chase"] = chase;
    set->byState["Blink"] = blink;
    return set;
}

}  // namespace

// Fills the house's panel 19, which must exist already; without it a warning is logged and nothing
// is built. The panel's tocakSrece holds the fields, button groups and prize, while wheeloffortune
// on the pivot gets the camera and both animators. The two components point at each other, so
// either can reach the other.
void BuildWheelOfFortune(Engine& e, const HouseRefs& house, const DialogLinks& links) {
    GameObject* panel = house.panels[19];
    if (!panel) {
        Log::Warning("wheel of fortune: the house has no panel 19");
        return;
    }
    // The wheel has its own Close and leaves the back key alone.
    if (auto* frame = panel->GetComponent<ScreenFrame>()) frame->SetEnabled(false);
    if (Transform* x = panel->transform().Find("X")) x->gameObject().SetActive(false);
    if (Transform* b = panel->transform().Find("Backdrop"))
        if (auto* s = b->gameObject().GetComponent<SpriteRenderer>()) {
            // The panel's existing backdrop is reused with the wheel's picture; white removes its
            // former tint, so the art shows in its own colours.
            s->sprite = "Wheel/backdrop";
            s->color = kWhite;
        }
    if (Transform* title = panel->transform().Find("Title")) {
        // Raised to clear the pointer, whose top reaches 0.55 + 2.3 + 0.35 = 3.2.
        title->SetLocalPosition({0, 3.95f, 0});
        if (auto* t = title->gameObject().GetComponent<TextMesh>()) t->color = kInkBrown;
    }

    auto* screen = panel->AddComponent<tocakSrece>();
    screen->ControlCoins = links.coins ? &links.coins->transform() : nullptr;

    GameObject* wheel = Object(e, "Tocak", {0, kWheelY, -0.05f}, panel);
    Sprite(Object(e, "Rim", {0, 0, 0.02f}, wheel), "Wheel/rim", {kWheelSize + 0.6f, kWheelSize + 0.6f}, kWhite,
           kWheelOrder);
    // The Animator sits on the wheel and not on the pivot, because its clip looks for Pivot among
    // the children.
    auto* spin = wheel->AddComponent<Animator>();
    spin->controller = SpinController();
    spin->clips = SpinClips();

    GameObject* pivot = Object(e, "Pivot", {0, 0, 0}, wheel);
    Sprite(pivot, "Wheel/wheel", {kWheelSize, kWheelSize}, kWhite, kWheelOrder + 1);
    for (int i = 0; i < tocakSrece::kFields; ++i) {
        // Field i lies clockwise from the top between 45 i and 45 i + 45 degrees.
        const float a = float((45.0 * i + 22.5) * M_PI / 180.0);
        // Names count from 1 and indices from 0: "Polje 1" is field 0. Sine for x and cosine for y
        // make the angle run clockwise from the top, so field 0, at 22.5 degrees, lands at about x
        // 0.54, y 1.29.
        GameObject* field = Object(e, "Polje " + std::to_string(i + 1),
                                   {kFieldRadius * std::sin(a), kFieldRadius * std::cos(a), -0.01f}, pivot);
        // The field's own up points outwards, so its coin stays outside its amount as the wheel turns.
        field->transform().SetLocalEulerAngles({0, 0, -(45.0f * float(i) + 22.5f)});
        Sprite(Object(e, "Coin", {0, 0.3f, 0}, field), "Wheel/coin_field", {0.42f, 0.42f}, kWhite, kWheelOrder + 2);
        // Coin and gem share one spot. The gem starts hidden, so a field shows a coin unless it is
        // switched over.
        GameObject* gem = Object(e, "Gem", {0, 0.3f, 0}, field);
        Sprite(gem, "Wheel/gem_field", {0.42f, 0.42f}, kWhite, kWheelOrder + 2);
        gem->SetActive(false);
        auto* f = field->AddComponent<PodesavanjePoljaNaTocku>();
        f->nagradeKoini = Text(Object(e, "Amount", {0, -0.2f, 0}, field), "", 26, kInkBrown, kWheelOrder + 3);
        // The order of polja is the fields' clockwise order on the wheel, so an index taken from
        // the wheel's angle can be used here directly.
        screen->polja[std::size_t(i)] = &field->transform();
    }
    auto* turning = pivot->AddComponent<wheeloffortune>();
    turning->HudCamera = links.camera;
    turning->animTocka = spin;
    // Both components have a member called tocak, but they point opposite ways: this one leads to
    // the panel's tocakSrece, the one set on screen below leads to the wheeloffortune.
    turning->tocak = screen;
    turning->ubrzanje = kAcceleration;
    turning->brzina = kSpeedFactor;
    screen->pivotTocak = &pivot->transform();
    screen->tocak = turning;

    GameObject* lights = Object(e, "Lampice", {0, 0, -0.02f}, wheel);
    for (int i = 0; i < kBulbs; ++i) {
        // Bulbs stand 22.5 degrees apart, clockwise from the top: index 0 is at the top and index
        // 4 at the far right, x 2.32, y 0.
        const float a = float(2 * M_PI * i / kBulbs);
        Sprite(Object(e, "Bulb " + std::to_string(i + 1),
                      {kBulbRadius * std::sin(a), kBulbRadius * std::cos(a), 0}, lights),
               "Wheel/bulb_off", {0.26f, 0.26f}, kWhite, kWheelOrder + 4);
    }
    auto* lamps = lights->AddComponent<Animator>();
    lamps->controller = LightsController();
    lamps->clips = LightsClips();
    turning->lampice = lamps;
    // Hub and pointer are drawn last of the wheel's parts, at 47 and 48, over the bulbs at 46 and
    // the amounts at 45.
    Sprite(Object(e, "Hub", {0, 0, -0.03f}, wheel), "Wheel/hub", {0.8f, 0.8f}, kWhite, kWheelOrder + 5);
    // Its centre is 2.3 above the wheel's and it is 0.7 high, so its tip reaches 0.15 over the
    // wheel's edge.
    Sprite(Object(e, "Pointer", {0, kWheelSize / 2 + 0.2f, -0.04f}, wheel), "Wheel/pointer", {0.55f, 0.7f}, kWhite,
           kWheelOrder + 6);

    // The corner Close is always there; what it does depends on the wheel.
    GameObject* close = Object(e, "CloseDugme", {2.25f, 4.35f, -0.1f}, panel);
    Sprite(close, "Dialogs/close", {0.62f, 0.62f}, kWhite, 46);
    Hit(close, {0.62f, 0.62f});

    const float buttonsY = -3.5f;
    const Vec2 big{2.8f, 0.9f};
    // The five groups lie on the same spot and would cover each other, so no more than one should
    // be shown at a time.
    GameObject* groups = Object(e, "Dugmici", {0, buttonsY, -0.1f}, panel);
    // 0: Stop, with the hand pointing at it now and then.
    GameObject* g0 = Object(e, "Stanje 0", {}, groups);
    GameObject* stop = Button(e, panel, g0, "StopDugme", "Dialogs/button_red", {0, 0, 0}, big, TextIds::kStop);
    Sprite(Object(e, "Sign", {-1.0f, 0.02f, -0.01f}, stop), "Wheel/stop", {0.5f, 0.5f}, kWhite, 48);
    // The hand has no hit area of its own; it is handed to the component on this group as ruka.
    GameObject* hand = Object(e, "Ruka", {1.15f, -0.5f, -0.02f}, g0);
    Sprite(hand, "Wheel/hand", {0.6f, 0.75f}, kWhite, 49);
    g0->AddComponent<AktivirajRukuNaStopDugme>()->ruka = hand;
    // 1: slowing down; the Stop button waits greyed out.
    GameObject* g1 = Object(e, "Stanje 1", {}, groups);
    // Put together by hand instead of with Button, which would add a hit area: this copy of Stop
    // must not take taps.
    GameObject* waiting = Object(e, "StopCeka", {0, 0, 0}, g1);
    Sprite(waiting, "Dialogs/button_red", big, {0.8f, 0.75f, 0.7f, 0.6f}, 46);
    Sprite(Object(e, "Sign", {-1.0f, 0.02f, -0.01f}, waiting), "Wheel/stop", {0.5f, 0.5f}, {1, 1, 1, 0.6f}, 48);
    GameObject* waitLabel = Object(e, "Label", {0, 0.03f, -0.01f}, waiting);
    Text(waitLabel, "", 28, {1, 0.96f, 0.88f, 0.6f}, 48);
    AddPanelText(panel, waitLabel, TextIds::kStop, "stop, waiting");
    waitLabel->AddComponent<FitText>()->maxWidth = big.x - 0.5f;
    // 2: Collect.
    GameObject* g2 = Object(e, "Stanje 2", {}, groups);
    Button(e, panel, g2, "CollectDugme", "Dialogs/button_green", {0, 0, 0}, big, 19);
    // 3: spin again after a video, or Close.
    GameObject* g3 = Object(e, "Stanje 3", {}, groups);
    GameObject* watch = Button(e, panel, g3, "WatchDugme", "Dialogs/button_orange", {0, 0.2f, 0}, big, 75);
    GameObject* icon = Object(e, "VideoIcon", {0.9f, 0.03f, -0.01f}, watch);
    Sprite(icon, "Dialogs/video", {0.48f, 0.38f}, kWhite, 48);
    // Needs the Label that Button makes, so the entry passed above must not be negative. The
    // component's icon size and gap are in its own units; dividing by kUnitsPerWorld turns them
    // into world units before they are taken off the label's width.
    auto* centre = watch->AddComponent<CentrirajSpinAgainDugme>();
    if (Transform* l = watch->transform().Find("Label")) centre->spinAgainText = l->gameObject().GetComponent<TextMesh>();
    centre->videoIcon = &icon->transform();
    // The label and the icon beside it share the button.
    if (Transform* l = watch->transform().Find("Label"))
        if (auto* fit = l->gameObject().GetComponent<FitText>())
            fit->maxWidth = big.x - 0.5f -
                            (CentrirajSpinAgainDugme::kIconSize + CentrirajSpinAgainDugme::kGap) /
                                CentrirajSpinAgainDugme::kUnitsPerWorld;
    // Stands under the Watch button with a gap: that one ends at -0.25 and this one begins at
    // -0.475.
    Button(e, panel, g3, "CloseDugme Veliko", "Dialogs/button_red", {0, -0.85f, 0}, {2.2f, 0.75f}, 6);
    // 4: only Close.
    GameObject* g4 = Object(e, "Stanje 4", {}, groups);
    Button(e, panel, g4, "CloseDugme Jedino", "Dialogs/button_red", {0, 0, 0}, big, 6);
    // The position in sviDugmici is the number in the group's name, "Stanje 0" to "Stanje 4", so a
    // new group must keep list and names in step.
    screen->sviDugmici = {g0, g1, g2, g3, g4};
    // All groups start hidden; the one that fits the wheel's state has to be switched on later.
    for (GameObject* g : screen->sviDugmici) g->SetActive(false);

    // The prize: "You won", a coin and the amount.
    GameObject* prize = Object(e, "Nagrade", {0, -2.3f, -0.12f}, panel);
    // The plate spans y -1.85 to -2.75, between the rim's lower edge and the Watch button's top at
    // -2.85. Orders 50 to 52 keep it over the buttons and the hand.
    Sprite(prize, "Wheel/prize", {3.0f, 0.9f}, kWhite, 50);
    GameObject* won = Object(e, "YouWon", {0, 0.2f, -0.01f}, prize);
    Text(won, "", 22, kInkBrown, 52);
    auto* fitWon = won->AddComponent<FitText>();  // over the coin, in every script's line height
    fitWon->maxWidth = 2.6f;
    fitWon->maxHeight = 0.3f;
    AddPanelText(panel, won, 76, "you won");
    GameObject* holder = Object(e, "Nagrada", {0, -0.15f, -0.01f}, prize);
    Sprite(Object(e, "Coin", {-0.45f, 0, 0}, holder), "Hud/coin", {0.42f, 0.42f}, kWhite, 51);
    Text(Object(e, "Amount", {0.3f, 0, 0}, holder), "", 34, kInkBrown, 52);
    prize->SetActive(false);
    // Coin and amount hang under one holder, so the screen can treat them as a single prize; the
    // list has just this entry.
    screen->holderNagrada = {&holder->transform()};
    screen->nagrade = prize;
}

}  // namespace scenes
