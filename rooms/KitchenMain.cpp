/*
 * Follows one food or potion from the press that picks it up, through the drag, to the drop that
 * feeds the pet or sends the item back to its plate. Update drives this in order: Press fills
 * selectedFood and its start position, the drag refreshes the distance to the mouth, and Drop
 * decides from that distance. Outside the tutorial, the need model gets the change in the bars and
 * KontrolaHraneNova refills the plate. selectedFood stays set after a drop, so poceoHrana alone
 * tells whether a drag is running.
 */
#include "rooms/KitchenMain.hpp"

#include <cmath>

#include "core/ConstSet.hpp"
#include "core/ControlBubbles.hpp"
#include "core/EnergyController.hpp"
#include "core/PresenceFlags.hpp"
#include "core/SoundController.hpp"
#include "engine/Animator.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "rooms/AnimController.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "core/NeedModel.hpp"
#include "rooms/KontrolaHraneNova.hpp"
#include "services/Comunication.hpp"
#include "services/CallByName.hpp"
#include "ui/ControlFlow.hpp"

using engine::PlayerPrefs;

namespace {
constexpr const char* kFirstPickMark = "ftu1_12_tut_3_click";
const engine::Vec3 kParking{0, 100, 0};

// The mouse position has no useful depth of its own, so the caller supplies the z; without a main
// camera the result is the origin.
engine::Vec3 FingerPoint(float depth) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return {};
    engine::Vec3 p = engine::Input::mousePosition();
    p.z = depth;
    return cam->ScreenToWorldPoint(p);
}

void Play(int sound) {
    if (SoundController::sc) SoundController::sc->PlaySound(sound);
}
}  // namespace

KitchenMain::KitchenMain() {}

KontrolaHraneNova* KitchenMain::Carousel() const {
    return kontrolaHrane ? kontrolaHrane->gameObject().GetComponent<KontrolaHraneNova>() : nullptr;
}

void KitchenMain::Update() {
    BackKey();
    if (engine::Input::GetMouseButtonDown(0)) Press();
    // A press made above already counts here, so the item jumps to the finger and its distance to
    // the mouth, when one is set, is measured before a release can reach Drop.
    if (poceoHrana && selectedFood) {
        engine::Vec3 p = FingerPoint(kDragDepth);
        selectedFood->SetPosition(p);
        if (pozicijaUsta) {
            const engine::Vec3 m = pozicijaUsta->position();
            // Only x and y count, so the drag depth does not affect whether a drop is near enough.
            razdaljinaOdUsta = std::hypot(p.x - m.x, p.y - m.y);
        }
    }
    if (engine::Input::GetMouseButtonUp(0) && poceoHrana) {
        Drop();
        poceoHrana = false;
    }
    Taps();
    if (!BubblesSuspended()) BubbleTimer();
}

void KitchenMain::Press() {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition().xy()), hit)) return;
    engine::Transform* hitT = &hit.gameObject()->transform();
    for (engine::Transform* slot : foodSlots) {
        // Only the first child of a plate can be picked, the same child
        // KontrolaHraneNova::PlaceItem treats as the one held.
        if (!slot || slot->childCount() == 0 || slot->GetChild(0) != hitT) continue;
        selectedFood = hitT;
        pocetnaPozHrana = hitT->position();
        pocetnaLOKPozHrana = hitT->localPosition();
        poceoHrana = true;
        if (!PlayerPrefs::HasKey(kFirstPickMark)) {
            PresenceFlags::Mark(kFirstPickMark, "asd");
            if (Comunication::cs) Comunication::cs->LogujFirebase(kFirstPickMark);
        }
        return;
    }
}

KitchenMain::Achievement KitchenMain::AchievementFor(const std::string& name) {
    static constexpr const char* kPotions[] = {"PopioEnergyPotion", "PopioHungryPotion", "PopioHealthPotion",
                                               "BackToBabyAch"};
    // Potions match by part of the name and carry no slot; foods below must match whole, so
    // HranaFast2 gives slot 7 but HranaFast4 gives no achievement.
    for (int i = 0; i < 4; ++i)
        if (name.find("HranaPotions" + std::to_string(i)) != std::string::npos) return {kPotions[i], -1};
    static constexpr struct {
        const char* name;
        int slot;
    } kFood[] = {{"HranaFast2", 7},  {"HranaFast3", 8},    {"HranaFruits2", 9},  {"HranaSweet5", 10}, {"HranaFast7", 11},
                 {"HranaMeals0", 12}, {"HranaVeggies0", 13}, {"HranaDrinks3", 14}, {"HranaDrinks1", 15}};
    for (const auto& f : kFood)
        if (name == f.name) return {"PovecajAchZa1", f.slot};
    return {"", -1};
}

void KitchenMain::Drop() {
    if (!selectedFood) return;
    if (razdaljinaOdUsta >= kDropDistance) {
        Return();
        return;
    }
    AnimController* anim = AnimController::AnimCtrl;
    // The tutorial feeds through its step HeAteFood, reached by name, and does not tell the
    // carousel, so this drop does not cause the hidden food to be laid out again.
    if (EnergyControllerTutorial::isTutorial) {
        if (anim) anim->PlayEatAnimation();
        if (!EnergyControllerTrans || !ui::CallByName(&EnergyControllerTrans->gameObject(), "HeAteFood"))
            engine::Log::Warning("kitchen: no tutorial need model took HeAteFood");
        selectedFood->SetPosition(pocetnaPozHrana);
        selectedFood->gameObject().SetActive(false);
        return;
    }
    const std::string name = selectedFood->gameObject().name();
    const Achievement ach = AchievementFor(name);
    if (*ach.message) {
        if (ach.slot >= 0) engine().SendMessageTo("AchievementsCounter", ach.message, ach.slot);
        else engine().SendMessageTo("AchievementsCounter", ach.message);
    }
    // The item goes back to its plate and is hidden before the outcome is known. PojeoHranu then
    // lays it out and shows it again, at once for a potion with more left and after a delay for
    // food, while a refusal shows it at the end of this method.
    Return();
    selectedFood->gameObject().SetActive(false);
    NeedModel* energy =
        EnergyControllerTrans ? EnergyControllerTrans->gameObject().GetComponent<NeedModel>() : nullptr;
    KontrolaHraneNova* carousel = Carousel();
    // Potions leave here before the hunger, sickness and toilet tests, so a pet at 100 still
    // drinks one.
    if (name.find("Potions") != std::string::npos) {
        static constexpr struct {
            const char* key;
            const char* text;
            void (NeedModel::*drink)();
        } kDrinks[] = {
            {"Potions0", "Popio Energy Potion u Kuhinji", &NeedModel::PopioPotionEnergijaSpavanje},
            {"Potions1", "Popio Hungry Potion u Kuhinji", &NeedModel::PopioPotionHungry},
            {"Potions2", "Popio Max Potion u Kuhinji", &NeedModel::PopioPotionMax},
            {"Potions3", "Popio Size Potion u Kuhinji", &NeedModel::PopioPotionSize},
        };
        for (const auto& d : kDrinks) {
            if (name.find(d.key) == std::string::npos) continue;
            engine().SendMessageTo("Comunication", "LogujFlurryDogadjaj", std::string(d.text));
            if (carousel) carousel->PojeoHranu(name);
            if (energy) (energy->*d.drink)();
            break;
        }
        return;
    }
    if (energy && energy->getKitchenEnergy() < 100 && !ConstSet::isSick && !ConstSet::canPiss) {
        Play(kEatSound);
        if (carousel) carousel->PojeoHranu(name);
        // A meal asks for 10 more on the food bar and 3 less on the toilet bar, so eating brings
        // the toilet need nearer.
        energy->ChangeEnergyKitchen(10);
        energy->ChangeEnergyBathroom(-3);
        ConstSet::allowDialogAfterEating = true;
        if (anim) anim->PlayEatAnimation();
        // The first idle effect is taken and placed where the item now rests, since Return has
        // already moved it from the mouth.
        for (engine::GameObject* fx : efekatStvaranjaHrane)
            if (fx && !fx->activeSelf()) {
                fx->transform().SetPosition(selectedFood->position());
                fx->SetActive(true);
                break;
            }
        // Stopping the pending task first means quick meals restart the wait instead of stacking
        // sounds.
        StopTask("MagicSound");
        StartTask("MagicSound", PlaySoundAfter(kMagicSound, kMagicDelay));
        return;
    }
    if (anim) anim->PlayNotHungryAnimation();
    Return();
    selectedFood->gameObject().SetActive(true);
}

void KitchenMain::Return() {
    if (!selectedFood) return;
    engine::Transform* parent = selectedFood->parent();
    // An item whose parent is no longer a plate, because the carousel has already set it aside,
    // matches no slot and is left where it is.
    for (engine::Transform* slot : foodSlots) {
        if (!slot || slot != parent) continue;
        if (slot->childCount() == 1) {
            // Restored relative to the plate, so the item lands right even if the plate has moved
            // since the pick.
            selectedFood->SetLocalPosition(pocetnaLOKPozHrana);
        } else {
            // The carousel laid another item on this plate meanwhile.
            selectedFood->SetPosition(kParking);
            KontrolaHraneNova* carousel = Carousel();
            selectedFood->SetParent(carousel ? carousel->holderZaOstaluHranu : nullptr);
        }
        return;
    }
}

bool KitchenMain::IsTapTarget(engine::GameObject* g) const {
    return (potionsButton && g == &potionsButton->gameObject()) || (strelicaLevo && g == &strelicaLevo->gameObject()) ||
           (strelicaDesno && g == &strelicaDesno->gameObject());
}

void KitchenMain::Tapped(engine::GameObject* g) {
    if (potionsButton && g == &potionsButton->gameObject()) {
        if (ControlFlow)
            if (auto* cf = ControlFlow->gameObject().GetComponent<::ControlFlow>()) cf->FullScreenFoodShop();
    } else if (strelicaLevo && g == &strelicaLevo->gameObject()) {
        TurnLeft();
    } else if (strelicaDesno && g == &strelicaDesno->gameObject()) {
        TurnRight();
    }
}

void KitchenMain::TurnLeft() {
    for (engine::Animator* a : tanjiriAnim)
        if (a) a->SetTrigger("idiLevo");
    if (KontrolaHraneNova* c = Carousel()) c->StrelicaLevo();
    StopTask("PlateSound");
    StartTask("PlateSound", PlaySoundAfter(kPlateSound, kPlateDelay));
}

void KitchenMain::TurnRight() {
    for (engine::Animator* a : tanjiriAnim)
        if (a) a->SetTrigger("idiDesno");
    if (KontrolaHraneNova* c = Carousel()) c->StrelicaDesno();
    StopTask("PlateSound");
    StartTask("PlateSound", PlaySoundAfter(kPlateSound, kPlateDelay));
}

engine::Task KitchenMain::PlaySoundAfter(int sound, double seconds) {
    co_await engine::WaitSeconds(seconds);
    Play(sound);
}

void KitchenMain::ChooseBubble() {
    int kind = -1;
    // Sickness is tested first, so it wins when both flags are set; with neither, kind stays -1
    // and no bubble shows.
    if (ConstSet::isSick) kind = int(ControlBubbles::type::Sick);
    else if (ConstSet::canPiss) kind = int(ControlBubbles::type::Piss);
    if (kind < 0) return;
    // A check held back for the listening pet has put the item back already.
    if (selectedFood && !checkHeld()) {
        Return();
        selectedFood->gameObject().SetActive(true);
    }
    ShowBubble(kind);
}
