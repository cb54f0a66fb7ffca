/*
 * Decides whether a thought bubble may appear, places it, pops it in and takes it away again. A
 * request passes the guards in Request, starts the shared wait and clears what is up; then a need
 * bubble is shown, or for the advert kind a native advert or a promotion. A timer component hides
 * the bubbles later, and a tap reader turns a press and release on one icon into a click that
 * opens a room, the mini-games or another scene. ConstSet::bubbleOn is raised just before a bubble
 * is shown and lowered by HideAllBubbles.
 */
#include "core/ControlBubbles.hpp"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "rooms/MicControlC.hpp"
#include "rooms/slusanjeIsmaranje.hpp"
#include "ui/Localization.hpp"

namespace {
// Entries of the cross-promotion texts: the install label and the first game title.
constexpr int kInstallText = 5;
// Game i has its title at entry 6 + i, so the last game, 4, reads entry 10.
constexpr int kFirstGameTitle = 6;
constexpr float kPopInSeconds = 0.25f;

float Now() { return engine::Time::time(); }

void Play(int id) {
    if (SoundController::sc) SoundController::sc->PlaySound(id);
}

// Null counts as not shown, so optional scene objects can be tested directly.
bool Shown(const engine::GameObject* g) { return g && g->activeInHierarchy(); }

// The bubble's parts: children of its first child.
engine::Transform* Parts(engine::GameObject* bubble) {
    if (!bubble || bubble->transform().childCount() == 0) return nullptr;
    return bubble->transform().GetChild(0);
}
}  // namespace

ControlBubbles::ControlBubbles() {
    Expose("ShowBubble", &ControlBubbles::ShowBubble);
    Expose("HideAllBubbles", &ControlBubbles::HideAllBubbles);
    Expose("RefreshPromotionTexts", &ControlBubbles::RefreshPromotionTexts);
    Expose("ClickedBubble", &ControlBubbles::ClickedBubble);
}

// Entries land in a flat table: room 2, size 3 goes to 2 * 6 + 3 - 1 = 14. A repeated entry
// overwrites the earlier one, and an unreadable document returns all zeros after a single warning.
std::array<engine::Vec3, 24> ControlBubbles::ParsePositions(std::string_view xml) {
    std::array<engine::Vec3, 24> out{};
    std::array<bool, 24> seen{};
    pugi::xml_document doc;
    if (auto res = doc.load_buffer(xml.data(), xml.size()); !res) {
        engine::Log::Warning("bubbles: the position table cannot be read: ", res.description());
        return out;
    }
    // The finite test comes first because a NaN compares false with both bounds and clamp alone
    // would not remove it. An infinite value becomes 0, not 100.
    auto finite = [](float v) { return std::isfinite(v) ? std::clamp(v, -100.0f, 100.0f) : 0.0f; };
    for (pugi::xml_node room : doc.child("bubblePositions").children("room")) {
        // A room without an index reads as -1 and is rejected by the range test; a size without n
        // reads as 0 and is rejected likewise.
        int r = room.attribute("index").as_int(-1);
        if (r < 0 || r > 3) {
            engine::Log::Warning("bubbles: room ", room.attribute("index").as_string(), " is not 0..3");
            continue;
        }
        for (pugi::xml_node n : room.children("size")) {
            int size = n.attribute("n").as_int(0);
            if (size < 1 || size > 6) {
                engine::Log::Warning("bubbles: room ", r, " size ", n.attribute("n").as_string(), " is not 1..6");
                continue;
            }
            std::size_t i = std::size_t(r * 6 + size - 1);
            out[i] = {finite(n.attribute("x").as_float(0)), finite(n.attribute("y").as_float(0)),
                      finite(n.attribute("z").as_float(0))};
            // Kept apart from the value, since (0, 0, 0) is also a position the table may give on
            // purpose.
            seen[i] = true;
        }
    }
    for (std::size_t i = 0; i < seen.size(); ++i)
        if (!seen[i]) engine::Log::Warning("bubbles: no position for room ", i / 6, " size ", i % 6 + 1);
    return out;
}

// ConstSet::Rooms runs up to 12 but the table covers the first four, so the other rooms get the
// origin.
engine::Vec3 ControlBubbles::PositionFor(int room, int size) const {
    if (room < 0 || room > 3 || size < 1 || size > 6) return {};
    return positions[std::size_t(room * 6 + size - 1)];
}

bool ControlBubbles::Showing(int index) const {
    return index >= 0 && index < kBubbleCount && Shown(Bubbles[std::size_t(index)]);
}

// False both when the listening object is down and when the pet is busy, so Request calls it only
// once it knows the object is up.
bool ControlBubbles::PetOnlyListening() const {
    if (!Shown(Obj4Listening)) return false;
    if (ConstSet::isSpeaking) return false;
    if (auto* cycle = Obj4Listening->GetComponent<slusanjeIsmaranje>()) {
        if (cycle->Prica) return false;
        if (const MicControlC* mic = cycle->MikrofonSkripta)
            if (mic->snima || mic->prestaoSnimanje) return false;
    }
    return true;
}

// The promotion bubble, index 6, cannot be asked for directly: it lies past the last accepted kind
// and is reached through AdvertCheck.
ControlBubbles::Answer ControlBubbles::Request(int kind) {
    if (kind < 0 || kind > int(type::NativeAd)) {
        engine::Log::Warning("bubbles: no bubble of kind ", kind);
        return Answer::Refused;
    }
    if (EnergyControllerTutorial::isTutorial || Shown(ObjStartAds)) return Answer::Refused;
    if (ConstSet::dialogActive || ConstSet::takingAShit || ConstSet::forbidBubble || ConstSet::bathingOn ||
        ConstSet::levelUpActive)
        return Answer::Refused;
    // A listening pet takes no bubble: one that records or talks back is never
    // interrupted, and a bubble over the listening pose would hide what it does.
    if (!(Now() > time)) return Answer::Refused;
    // Tested after all other guards, so Listening and Recording mean that nothing but the
    // listening pose stood in the way.
    if (Shown(Obj4Listening)) return PetOnlyListening() ? Answer::Listening : Answer::Recording;
    // The wait starts on acceptance, even if the advert path then shows nothing. A request taken
    // at 20 s blocks others up to and including 27 s.
    time = Now() + kNeedGap;
    // Must come before bubbleOn is raised below, because hiding lowers it. It also shrinks the
    // parts to zero, where the next pop-in starts.
    HideAllBubbles();
    PositionBubbles();
    // The advert path raises bubbleOn and plays the sound itself, and only when something is
    // really shown.
    if (kind == int(type::NativeAd)) {
        AdvertCheck();
        return Answer::Taken;
    }
    ConstSet::bubbleOn = true;
    Play(kBubbleSound);
    Show(kind);
    return Answer::Taken;
}

void ControlBubbles::PositionBubbles() {
    engine::Vec3 p = PositionFor(ConstSet::activeRoomIndex, ConstSet::size);
    for (engine::GameObject* b : Bubbles)
        if (b) b->transform().SetLocalPosition(p);
}

// A loaded native advert goes first and a promotion fills in otherwise. Both use NativeAdtime, so
// either one holds back the next of both kinds.
void ControlBubbles::AdvertCheck() {
    const int ad = int(type::NativeAd);
    if (nativeAdLoaded) {
        if (Showing(ad) || !(Now() > NativeAdtime)) return;
        NativeAdtime = Now() + kAdvertGap;
        ConstSet::bubbleOn = true;
        Play(kBubbleSound);
        // Set before Show activates the bubble, because the automatic hide is started from that
        // component's OnEnable.
        if (Bubbles[ad])
            if (auto* off = Bubbles[ad]->GetComponent<TurnOffBubble>()) off->SetEnabled(!bedroomNativeAd);
        Show(ad);
        return;
    }
    if (Showing(ad) || Showing(kPromotion) || !(Now() > NativeAdtime)) return;
    NativeAdtime = Now() + kAdvertGap;
    ShowPromotion();
}

// Picks the first game neither installed nor shown in this round. When none is left, the round is
// cleared and the second pass starts over: with games 0 and 2 installed and 1, 3 and 4 shown, game
// 1 is next. With all five installed it returns without a bubble.
void ControlBubbles::ShowPromotion() {
    const bool installed[5] = {ConstSet::hasOskil, ConstSet::hasLunabel, ConstSet::hasVinsy, ConstSet::hasPirra,
                               ConstSet::hasDablo};
    int pick = -1;
    for (int pass = 0; pass < 2 && pick < 0; ++pass) {
        for (int i = 0; i < 5 && pick < 0; ++i)
            if (!installed[i] && !shown[std::size_t(i)]) pick = i;
        if (pick >= 0) break;
        shown.fill(false);
        bool all = true;
        for (bool b : installed) all = all && b;
        if (all) return;
    }
    if (pick < 0) return;
    shown[std::size_t(pick)] = true;
    currentPromotion = pick;
    RefreshPromotionTexts();
    ConstSet::bubbleOn = true;
    Play(kBubbleSound);
    Show(kPromotion);
}

// Does nothing before the first promotion, while currentPromotion is -1. Each part is written only
// if the bubble has that child, so a bubble with fewer parts is filled as far as it goes.
void ControlBubbles::RefreshPromotionTexts() {
    int pick = currentPromotion;
    if (pick < 0 || pick >= int(icons.size())) return;
    if (engine::Transform* parts = Parts(Bubbles[kPromotion])) {
        // Parts: 0 frame, 1 icon, 2 title, 3 the install button.
        if (parts->childCount() > 1)
            if (auto* s = parts->GetChild(1)->gameObject().GetComponent<engine::SpriteRenderer>())
                s->sprite = icons[std::size_t(pick)];
        if (parts->childCount() > 2)
            if (auto* t = parts->GetChild(2)->gameObject().GetComponent<engine::TextMesh>())
                Localization::ShowOn(*t, promotionTitle ? promotionTitle(pick) : Localization::GetText3(kFirstGameTitle + pick));
        if (parts->childCount() > 3)
            if (auto* t = parts->GetChild(3)->gameObject().GetComponentInChildren<engine::TextMesh>(true))
                Localization::ShowOn(*t, Localization::Capitals(Localization::GetText3(kInstallText)));
    }
}

// The bubble is activated before its task starts, because PopIn stops as soon as it finds the
// bubble inactive. The task name carries the index, so a restart replaces only this bubble's own
// animation.
void ControlBubbles::Show(int index) {
    engine::GameObject* b = Bubbles[std::size_t(index)];
    if (!b) return;
    b->SetActive(true);
    std::string task = "PopIn" + std::to_string(index);
    StopTask(task);
    StartTask(task, PopIn(b));
}

engine::Task ControlBubbles::PopIn(engine::GameObject* bubble) {
    engine::Transform* parts = Parts(bubble);
    if (!parts) co_return;
    for (float t = 0;;) {
        // Capped at 1 so that a long frame ends at full scale; at 0.125 s k is 0.5.
        float k = std::min(1.0f, t / kPopInSeconds);
        // A small overshoot makes the bubble pop rather than grow.
        float s = k < 1 ? k * (1.15f - 0.15f * k) : 1.0f;
        for (int i = 0; i < std::min(3, parts->childCount()); ++i) parts->GetChild(i)->SetLocalScale({s, s, 1});
        // Tested after the scale is written, so the final size is applied before the loop ends.
        if (k >= 1 || !bubble->activeInHierarchy()) break;
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
    }
    if (parts->childCount() > 3) parts->GetChild(3)->gameObject().SetActive(true);
}

// Resets the parts as well as the bubbles, so a bubble shown again does not flash at full size
// before its pop-in. It may be called with nothing up.
void ControlBubbles::HideAllBubbles() {
    for (engine::GameObject* b : Bubbles) {
        if (!b) continue;
        if (engine::Transform* parts = Parts(b)) {
            for (int i = 0; i < std::min(3, parts->childCount()); ++i) parts->GetChild(i)->SetLocalScale({0, 0, 0});
            if (parts->childCount() > 3) parts->GetChild(3)->gameObject().SetActive(false);
        }
        b->SetActive(false);
    }
    ConstSet::bubbleOn = false;
}

// Starts the trip but hides nothing; TurnOffBubble::Clicked does that afterwards. A need whose
// room is already open gives just the click sound.
void ControlBubbles::ClickedBubble(int kind) {
    Play(kClickSound);
    auto go = [this](const char* method) { engine().SendMessageTo("ControlFlow", method); };
    switch (kind) {
        case int(type::Borred):
            // A sick pet is not taken to the mini-games.
            if (!ConstSet::isSick) go("FullScreenMiniGames");
            break;
        case int(type::Piss):
            if (ConstSet::activeRoomIndex != int(ConstSet::Rooms::BathRoom)) go("ActivateBathRoom");
            break;
        case int(type::Sick):
            engine().LoadScene(kDentistScene);
            break;
        case int(type::Hungry):
            if (ConstSet::activeRoomIndex != int(ConstSet::Rooms::Kitchen)) go("ActivateKitchen");
            break;
        case int(type::Tired):
            if (ConstSet::activeRoomIndex != int(ConstSet::Rooms::BedRoom)) go("ActivateBedRoom");
            break;
        default:
            engine::Log::Warning("bubbles: a tap on kind ", kind, " goes nowhere");
            break;
    }
}

void ControlBubbles::OnApplicationPause(bool paused) {
    if (paused) HideAllBubbles();
}

// ------------------------------------------------------------------ TurnOffBubble

TurnOffBubble::TurnOffBubble() {
    Expose("TurnOffNow", &TurnOffBubble::TurnOffNow);
    Expose("ClickedKitchenBubble", &TurnOffBubble::ClickedKitchenBubble);
    Expose("ClickedTiredBubble", &TurnOffBubble::ClickedTiredBubble);
    Expose("ClickedSickBubble", &TurnOffBubble::ClickedSickBubble);
    Expose("ClickedPissBubble", &TurnOffBubble::ClickedPissBubble);
    Expose("ClickedBorredBubble", &TurnOffBubble::ClickedBorredBubble);
}

// Restarting the task gives a bubble that is enabled again its full time.
void TurnOffBubble::OnEnable() {
    StopTask("HideLater");
    StartTask("HideLater", HideLater());
}

engine::Task TurnOffBubble::HideLater() {
    co_await engine::WaitSeconds(time);
    if (controlBubbles) controlBubbles->HideAllBubbles();
}

// The pending timer is stopped first, or it could later hide a bubble that came up in the
// meantime.
void TurnOffBubble::TurnOffNow() {
    StopTask("HideLater");
    if (controlBubbles) controlBubbles->HideAllBubbles();
}

void TurnOffBubble::Clicked(ControlBubbles::type kind) {
    if (controlBubbles) controlBubbles->ClickedBubble(int(kind));
    TurnOffNow();
}

void TurnOffBubble::ClickedKitchenBubble() { Clicked(ControlBubbles::type::Hungry); }
void TurnOffBubble::ClickedTiredBubble() { Clicked(ControlBubbles::type::Tired); }
void TurnOffBubble::ClickedSickBubble() { Clicked(ControlBubbles::type::Sick); }
void TurnOffBubble::ClickedPissBubble() { Clicked(ControlBubbles::type::Piss); }
void TurnOffBubble::ClickedBorredBubble() { Clicked(ControlBubbles::type::Borred); }

// ------------------------------------------------------------------ PosBubbles

std::string PosBubbles::NameUnder(engine::Vec3 screen) const {
    // No camera, no hit or no object all give an empty name, which Update never acts on.
    engine::Camera* cam = HudCamera ? HudCamera : engine::Camera::main();
    if (!cam) return {};
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(screen.xy()), hit, kMaxDistance)) return {};
    return hit.gameObject() ? hit.gameObject()->name() : std::string();
}

void PosBubbles::Update() {
    if (engine::Input::GetMouseButtonDown(0)) rez2dKamera = NameUnder(engine::Input::mousePosition());
    if (engine::Input::GetMouseButtonUp(0)) {
        std::string name = NameUnder(engine::Input::mousePosition());
        // Press and release must hit the same name, so sliding off the icon cancels the tap. The
        // empty test is needed because two misses would compare equal.
        if (!name.empty() && name == rez2dKamera) Act(name);
        rez2dKamera.clear();
    }
}

// The names are those of the scene's objects, so renaming one there breaks its tap; unknown names
// are ignored.
void PosBubbles::Act(const std::string& name) {
    auto* off = gameObject().GetComponent<TurnOffBubble>();
    if (!off) return;
    if (name == "IcoKitchenBubble") off->ClickedKitchenBubble();
    else if (name == "IcoTiredBubble") off->ClickedTiredBubble();
    else if (name == "IcoSickBubble") off->ClickedSickBubble();
    else if (name == "IcoPissBubble") off->ClickedPissBubble();
    else if (name == "IcoBorredBubble") off->ClickedBorredBubble();
    else if (name == "xDugme") off->TurnOffNow();
}
