/*
 * Plays the kitchen, bathroom and bedroom through taps and drags on the screen, and checks plates,
 * bars, stored values and dialogs. Fixtures built on Room open one room and let a second pass
 * before the test acts; rules that need no scene are called directly with tables. Potion stocks
 * travel through the preferences, so the kitchen tests store them before the kitchen opens and the
 * carousel builds its ring. Bars are written straight into the energy object, with CheckAll after
 * them where flags such as sickness must follow. ConstSet's flags are static and pass from one
 * house to the next unless they are reset.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/ControlBubbles.hpp"
#include "core/PrefsArrays.hpp"
#include "core/StoredDate.hpp"
#include "rooms/AnimController.hpp"
#include "engine/Animator.hpp"
#include "core/SoundController.hpp"
#include "engine/TextMesh.hpp"
#include "platform/Permissions.hpp"
#include "rooms/BathRoomMain.hpp"
#include "rooms/BedRoomMain.hpp"
#include "rooms/KitchenMain.hpp"
#include "rooms/KontrolaHraneNova.hpp"
#include "rooms/SkipSleepDialog.hpp"
#include "tests/ui/HouseFixture.hpp"

namespace {

using engine::Vec2;
using engine::Vec3;
using housetest::House;

// Drops the depth, so a world point becomes the pixel where a finger would touch it.
Vec2 Screen(Vec3 world) { return engine::Camera::main()->WorldToScreenPoint(world).xy(); }

// A house with one care room shown, and a finger that presses, moves and lets go
// at world points, as a player drags.
struct Room : House {
    // Rooms 1 to 3 are opened here. With 0 the house stays as it started, which lets a test store
    // potions before the kitchen is first shown.
    explicit Room(int room) {
        if (room == 1) nav().ActivateKitchen();
        if (room == 2) nav().ActivateBathRoom();
        if (room == 3) nav().ActivateBedRoom();
        Seconds(1);
    }
    // Press, Move and Release each run one frame, so the room sees them one after another and not
    // all in the same frame.
    void Press(Vec3 w) {
        e.input().QueuePress(Screen(w));
        e.Frame(1.0 / 60);
    }
    void Move(Vec3 w) {
        e.input().QueueMove(Screen(w));
        e.Frame(1.0 / 60);
    }
    void Release(Vec3 w) {
        e.input().QueueRelease(Screen(w));
        e.Frame(1.0 / 60);
    }
    // The object must be present and shown, because the result of Find is used unchecked.
    Vec3 At(const std::string& name) { return e.Find(name)->transform().position(); }
    template <class C> C& Get() { return *e.FindObjectOfType<C>(true); }
    std::vector<int> Potions() { return PrefsArrays::GetIntArray("kolicinaNamirnicaPotions", 0, 4); }
};

void StorePotions(const std::vector<int>& p) { PrefsArrays::SetIntArray("kolicinaNamirnicaPotions", p); }

// Positions are those on the screen: 0 left, 1 middle, 2 right. PlateAt turns one into the holder
// that stands there in the current rotation. A hidden item is still a child of its holder, so it
// is still named.
std::string OnPlate(KontrolaHraneNova& k, int position) {
    engine::Transform* h = k.TanjiriHolderiHrane[std::size_t(KontrolaHraneNova::PlateAt(k.stanjeTanjira, position))];
    return h->childCount() ? h->GetChild(0)->gameObject().name() : "";
}

// The labels belong to the holders as well, so they are looked up through the same rotation.
std::string Label(KontrolaHraneNova& k, int position) {
    return k.brojHraneNaTanjiru[std::size_t(KontrolaHraneNova::PlateAt(k.stanjeTanjira, position))]->text;
}

// ------------------------------------------------------------------ carousel

TEST(FoodCarousel, PlatesByRotationState) {
    // Each entry is (position - state) modulo 4. In state 1 the left position gives 0 - 1, which
    // wraps to holder 3.
    const int table[4][4] = {{0, 1, 2, 3}, {3, 0, 1, 2}, {2, 3, 0, 1}, {1, 2, 3, 0}};
    for (int s = 0; s < 4; ++s)
        for (int p = 0; p < 4; ++p) EXPECT_EQ(KontrolaHraneNova::PlateAt(s, p), table[s][p]) << s << "," << p;
}

TEST(FoodCarousel, WithoutPotionsTheFirstCategoryShowsAndARightTurnBringsTheLastItem) {
    Room h(1);
    auto& k = h.Get<KontrolaHraneNova>();
    // The categories come in a shuffled order, so the expected names are built from the order this
    // carousel drew.
    const std::string first = KontrolaHraneNova::kPrefixes[std::size_t(k.categoryOrder()[0])];
    const std::string last = KontrolaHraneNova::kPrefixes[std::size_t(k.categoryOrder()[5])];
    EXPECT_EQ(OnPlate(k, 0), first + "0");
    EXPECT_EQ(OnPlate(k, 1), first + "1");
    EXPECT_EQ(OnPlate(k, 2), first + "2");
    h.TapObject("StrelicaDesno");
    EXPECT_EQ(k.stanjeTanjira, 1);
    EXPECT_EQ(OnPlate(k, 0), last + "7");
    EXPECT_EQ(OnPlate(k, 1), first + "0");
    h.TapObject("StrelicaLevo");
    h.TapObject("StrelicaLevo");
    // Two left turns lead from 1 over 0 to 3, as the state wraps. The ring is then one step past
    // its start, with items 1, 2 and 3 on the plates.
    EXPECT_EQ(k.stanjeTanjira, 3);
    EXPECT_EQ(OnPlate(k, 2), first + "3");
}

TEST(FoodCarousel, PotionsLeadTheRingAndLeaveItWhenTheLastIsDrunk) {
    ConstSet::ResetToDefaults();
    Room h(0);
    // Only kinds in stock get a place in the ring, so kinds 0 and 2 join and 1 and 3 stay out.
    StorePotions({2, 0, 1, 0});
    h.nav().ActivateKitchen();
    h.Seconds(1);
    auto& k = h.Get<KontrolaHraneNova>();
    EXPECT_EQ(OnPlate(k, 0), "HranaPotions0");
    EXPECT_EQ(Label(k, 0), "2");
    h.TapObject("StrelicaDesno");
    // The other potion stands directly before the first in the ring, so one right turn brings it
    // to the left plate.
    EXPECT_EQ(OnPlate(k, 0), "HranaPotions2");
    h.TapObject("StrelicaLevo");
    k.PojeoHranu("HranaPotions0");
    EXPECT_EQ(Label(k, 0), "1");
    // Stored at once, not only when the kitchen hides.
    EXPECT_EQ(h.Potions(), (std::vector<int>{1, 0, 1, 0}));
    k.PojeoHranu("HranaPotions0");
    EXPECT_EQ(h.Potions(), (std::vector<int>{0, 0, 1, 0}));
    // Gone from the ring: the left plate shows the entry before it, the last one.
    EXPECT_EQ(OnPlate(k, 0), "HranaPotions2");
    // Six categories of eight foods make 48, and the one potion kind still in stock makes 49.
    EXPECT_EQ(k.listaDostupneHrane.size(), 49u);
}

TEST(FoodCarousel, EatenFoodComesBackOnlyWhereItIsStillShown) {
    Room h(1);
    auto& k = h.Get<KontrolaHraneNova>();
    const std::string middle = OnPlate(k, 1);
    engine::GameObject* item = h.e.Find(middle);
    // Hides the item by hand, as if it had been eaten, and then reports it. The item is due back
    // after half a second: still away at 0.4 s, back by 0.6 s.
    item->SetActive(false);
    k.PojeoHranu(middle);
    h.Seconds(0.4);
    EXPECT_FALSE(item->activeSelf());
    h.Seconds(0.2);
    EXPECT_TRUE(item->activeSelf());
    // Turned out of view within the half second: it stays away.
    const std::string right = OnPlate(k, 2);
    engine::GameObject* r = h.e.Find(right);
    r->SetActive(false);
    k.PojeoHranu(right);
    // A right turn moves every item one place to the right, which takes the one on the right plate
    // out of view.
    k.StrelicaDesno();
    h.Seconds(0.7);
    EXPECT_FALSE(r->activeSelf());
}

TEST(FoodCarousel, EveryCategoryCanComeLast) {
    Room h(1);
    auto& k = h.Get<KontrolaHraneNova>();
    std::set<int> lastSeen;
    // The seeds run in a fixed sequence, so the test gives the same result each time. It stops as
    // soon as all six categories have been seen last.
    for (unsigned seed = 0; seed < 200 && lastSeen.size() < 6; ++seed) {
        k.SeedRandom(seed);
        // The order is drawn anew when the carousel is enabled, so it has to go off and on after
        // each seed.
        k.gameObject().SetActive(false);
        k.gameObject().SetActive(true);
        lastSeen.insert(k.categoryOrder()[5]);
    }
    EXPECT_EQ(lastSeen.size(), 6u);
}

TEST(FoodCarousel, ItemNames) {
    const struct {
        const char* name;
        bool ok;
        int category, index;
    } cases[] = {{"HranaDrinks3", true, 0, 3}, {"HranaFast7", true, 1, 7},    {"HranaFruits0", true, 2, 0},
                 {"HranaMeals5", true, 3, 5},  {"HranaSweet2", true, 4, 2},   {"HranaVeggies1", true, 5, 1},
                 {"HranaPotions3", true, 6, 3}, {"HranaPotions4", false, 0, 0}, {"HranaFast", false, 0, 0},
                 {"Plate", false, 0, 0},       {"HranaFast-1", false, 0, 0}};
    for (const auto& c : cases) {
        // The outputs are compared only for names that parse; what they hold after a refusal is
        // left open. Refused are a potion index above 3, a missing index, a negative one and a
        // name that is no food.
        int cat = -9, idx = -9;
        EXPECT_EQ(KontrolaHraneNova::ParseName(c.name, cat, idx), c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(std::make_pair(cat, idx), std::make_pair(c.category, c.index)) << c.name;
        }
    }
}

// ------------------------------------------------------------------ kitchen

struct Kitchen : Room {
    Kitchen() : Room(1) {}
    KontrolaHraneNova& carousel() { return Get<KontrolaHraneNova>(); }
    // Drags the middle plate's item to `offset` from the mouth and lets go.
    std::string DropMiddle(float offset) {
        // The name is read before the drag and returned, so a test can look for the item after it
        // was eaten. The offset is only sideways, so it is the whole distance from the mouth.
        const std::string name = OnPlate(carousel(), 1);
        Press(At(name));
        Vec3 m = At("PozicijaUsta");
        Move({m.x + offset, m.y, 0});
        Release({m.x + offset, m.y, 0});
        return name;
    }
};

TEST(Kitchen, AnEatenItemsPlateShowsItsEmptyMarkUntilTheItemComesBack) {
    Kitchen h;
    // A pet at 50 is not full, and 40 on the toilet bar is high enough for it to accept food.
    h.energy().m_kitchenEnergy = 50;
    h.energy().m_bathRoomEnergy = 40;
    auto mark = [&](int position) {
        // The empty mark hangs beside the holder under the same plate, hence the step up to the
        // parent.
        engine::Transform* plate = h.carousel().TanjiriHolderiHrane[std::size_t(
            KontrolaHraneNova::PlateAt(h.carousel().stanjeTanjira, position))]->parent();
        return plate->Find("Prazno")->gameObject().activeSelf();
    };
    h.Seconds(0.2);
    for (int p = 0; p < 3; ++p) EXPECT_FALSE(mark(p)) << "plate " << p << " holds its item";
    h.DropMiddle(0);
    h.Seconds(0.1);
    EXPECT_TRUE(mark(1)) << "the eaten item is gone from the middle plate";
    EXPECT_FALSE(mark(0));
    // With the 0.1 s before, this passes the half second after which the item returns.
    h.Seconds(0.6);
    EXPECT_FALSE(mark(1)) << "the item came back";
}

TEST(Kitchen, FoodDroppedWithinReachIsEatenAndJustOutsideComesBack) {
    // The reach excludes its limit: 0.84 is eaten, and exactly 0.85 is not.
    for (float offset : {0.84f, 0.85f}) {
        Kitchen h;
        // Starting at 99 also checks the ceiling, since the bar must stop at 100. A meal costs 3
        // on the toilet bar, 40 to 37.
        h.energy().m_kitchenEnergy = 99;
        h.energy().m_bathRoomEnergy = 40;
        const std::string name = h.DropMiddle(offset);
        const bool eaten = offset < 0.85f;
        EXPECT_EQ(h.energy().m_kitchenEnergy, eaten ? 100 : 99) << offset;
        EXPECT_EQ(h.energy().m_bathRoomEnergy, eaten ? 37 : 40) << offset;
        EXPECT_EQ(h.e.Find(name) == nullptr, eaten) << "an eaten item is hidden until it comes back";
        EXPECT_EQ(OnPlate(h.carousel(), 1), name);
    }
}

TEST(Kitchen, APetThatIsFullSickOrNeedsTheToiletRefusesFood) {
    // Each row breaks one condition and leaves the others good: full at 100, sick, or a toilet bar
    // down at 20.
    const struct {
        int food, toilet;
        bool sick;
    } cases[] = {{100, 40, false}, {50, 40, true}, {50, 20, false}};
    for (const auto& c : cases) {
        Kitchen h;
        h.energy().m_kitchenEnergy = c.food;
        h.energy().m_bathRoomEnergy = c.toilet;
        h.energy().m_healthEnergy = c.sick ? 1 : 100;
        // Must follow the writes above, because the flags that make the pet refuse are worked out
        // from the bars.
        h.energy().CheckAll();
        const std::string name = h.DropMiddle(0.1f);
        EXPECT_EQ(h.energy().m_kitchenEnergy, c.food);
        EXPECT_EQ(h.energy().m_bathRoomEnergy, c.toilet);
        ASSERT_NE(h.e.Find(name), nullptr) << "back on its plate at once";
        // The carousel has not turned, so in state 0 the middle position is holder 1.
        EXPECT_EQ(h.e.Find(name)->transform().parent(), h.carousel().TanjiriHolderiHrane[1]);
    }
}

TEST(Kitchen, APotionIsDrunkEvenByAFullSickPet) {
    Room h(0);
    // With a single kind in stock it leads the ring, so it is on show and can be grabbed by name.
    StorePotions({0, 0, 1, 0});
    h.nav().ActivateKitchen();
    h.Seconds(1);
    h.energy().m_livingRoomEnergy = 30;
    // Set after the kitchen has opened, right before the drag, to show that sickness does not stop
    // a potion as it stops food.
    ConstSet::isSick = true;
    h.Press(h.At("HranaPotions2"));
    Vec3 m = h.At("PozicijaUsta");
    h.Move(m);
    h.Release(m);
    EXPECT_EQ(h.energy().m_livingRoomEnergy, 100);
    EXPECT_EQ(h.Potions()[2], 0);
    ConstSet::isSick = false;
}

TEST(Kitchen, AchievementsByItemName) {
    // The match may depend on the single item: HranaMeals0 counts on slot 12, while HranaMeals1
    // has no slot. A slot of -1 stands for none.
    const struct {
        const char* name;
        std::string message;
        int slot;
    } cases[] = {{"HranaPotions0", "PopioEnergyPotion", -1}, {"HranaPotions3", "BackToBabyAch", -1},
                 {"HranaFast2", "PovecajAchZa1", 7},         {"HranaDrinks1", "PovecajAchZa1", 15},
                 {"HranaMeals0", "PovecajAchZa1", 12},       {"HranaMeals1", "", -1}};
    for (const auto& c : cases) {
        auto a = KitchenMain::AchievementFor(c.name);
        EXPECT_EQ(a.message, c.message) << c.name;
        EXPECT_EQ(a.slot, c.slot) << c.name;
    }
}

TEST(Kitchen, TheBackKeyStoresTheExitTime) {
    Kitchen h;
    // Removed first, so that finding the key afterwards proves the back key wrote it.
    h.prefs().DeleteKey("OldExitTime");
    h.BackKey();
    EXPECT_TRUE(h.prefs().HasKey("OldExitTime"));
}

// ------------------------------------------------------------------ bathroom

TEST(Bathroom, SoapHitsByBubbleCount) {
    // Every 25 bubbles take one off, starting from 4: 1 to 25 give 4, 26 to 50 give 3. From 101 on
    // it stays at 0 and does not go negative.
    const int cases[][2] = {{1, 4}, {25, 4}, {26, 3}, {50, 3}, {51, 2}, {75, 2}, {76, 1}, {100, 1}, {101, 0}, {200, 0}};
    for (const auto& c : cases) EXPECT_EQ(BathRoomMain::CollisionCountFor(c[0]), c[1]) << c[0];
}

TEST(Bathroom, ToiletSpotsByDesignAndSize) {
    // The second argument selects a divisor for the table's value: 1 divides by 0.86 and 2 by 0.9,
    // while 4 takes it as it is.
    EXPECT_FLOAT_EQ(BathRoomMain::ToiletSpot(3, 1, 0, 1).x, 1.5f / 0.86f);
    EXPECT_FLOAT_EQ(BathRoomMain::ToiletSpot(0, 4, 0.5f, 2).y, 2.24f - 0.25f);
    EXPECT_FLOAT_EQ(BathRoomMain::ToiletSpot(0, 2, 0.5f, 2).y, 2.24f / 0.9f - 0.25f + 0.5f);
    // No design shown, or one past the table: the nearest row, not memory past it.
    EXPECT_FLOAT_EQ(BathRoomMain::ToiletSpot(-1, 4, 0, 1).x, 1.65f);
    EXPECT_FLOAT_EQ(BathRoomMain::ToiletSpot(12, 4, 0, 1).x, 1.57f);
}

struct Bath : Room {
    Bath() : Room(2) {}
    BathRoomMain& room() { return Get<BathRoomMain>(); }
};

TEST(Bathroom, ThePetSitsOnTheToiletWhenLetGoCloseEnough) {
    // The finger's point goes through screen coordinates, so the far case stands a
    // hair past 1.0 rather than on it.
    for (float d : {0.99f, 1.01f}) {
        Bath h;
        // A bar this low, once CheckAll has run, is what lets the press below start carrying the
        // pet.
        h.energy().m_bathRoomEnergy = 10;
        h.energy().CheckAll();
        h.Seconds(0.1);
        engine::Transform& pet = h.e.Find("Character")->transform();
        const Vec3 rest = pet.localPosition();
        h.Press(pet.position());
        ASSERT_TRUE(ConstSet::takingAShit) << d;
        const Vec3 spot = h.room().positionForTakingADump;
        h.Move({spot.x + d, spot.y, 0});
        h.Release({spot.x + d, spot.y, 0});
        // The seat distance excludes its limit, so 0.99 sits down and 1.01 does not.
        const bool sits = d < BathRoomMain::kSeatDistance;
        // Checked right after the release: the pet has either snapped onto the spot or gone
        // straight back to its place.
        EXPECT_EQ(h.e.Find("Character")->transform().localPosition().x, sits ? spot.x : rest.x) << d;
        // Long enough for the visit to end. Only then does the bar go from 10 to 50 and the pet
        // return.
        h.Seconds(3.2);
        EXPECT_EQ(h.energy().m_bathRoomEnergy, sits ? 50 : 10) << d;
        EXPECT_EQ(pet.localPosition().x, rest.x) << "back in its place after the toilet";
    }
}

TEST(Bathroom, CarryingThePetToTheToiletIsNeitherATickleNorASwipe) {
    Bath h;
    h.energy().m_bathRoomEnergy = 10;
    h.energy().m_livingRoomEnergy = 50;
    h.energy().CheckAll();
    h.Seconds(0.1);
    auto* anim = h.e.Find("Character")->GetComponent<engine::Animator>();
    // Sounds heard while the house started are left out by searching only from this point on.
    const std::size_t heardBefore = SoundController::sc->history().size();
    const Vec3 from = h.At("Character");
    h.Press(from);
    ASSERT_TRUE(ConstSet::takingAShit);
    // Held for a second (a tickle anywhere else), then brought up to the toilet quickly
    // (a swipe anywhere else).
    h.Seconds(1);
    const Vec3 spot = h.room().positionForTakingADump;
    // Twelve moves of one frame each carry the pet over in 0.2 s, fast enough for the swipe
    // detector to mistake it for a spring.
    for (int i = 1; i <= 12; ++i) h.Move(from + (Vec3{spot.x, spot.y, 0} - from) * (float(i) / 12));
    h.Release({spot.x, spot.y, 0});
    EXPECT_EQ(anim->GetInteger("idAnim"), int(AnimController::Toilet)) << "the toilet clip plays, not the spring";
    h.Seconds(0.5);
    // Looks again half a second later, in case something started late and replaced the toilet
    // clip.
    EXPECT_EQ(anim->GetInteger("idAnim"), int(AnimController::Toilet));
    EXPECT_EQ(h.energy().m_livingRoomEnergy, 50) << "no fun for being carried";
    const auto& heard = SoundController::sc->history();
    for (std::size_t i = heardBefore; i < heard.size(); ++i)
        EXPECT_NE(heard[i].id, AnimController::kLaughterLoopSound) << "the pet laughed while carried";
    h.Seconds(3);
    EXPECT_EQ(h.energy().m_bathRoomEnergy, 50);
    // Out of the bathroom, holding the pet still tickles it.
    h.nav().ActivateLivingRoom();
    h.Seconds(1);
    h.Press(h.At("Character"));
    // Long enough for three tickle steps. The rise shows that touching works again, so the silence
    // before came from the carrying.
    h.Seconds(1.6);
    h.Release(h.At("Character"));
    EXPECT_GT(h.energy().m_livingRoomEnergy, 50);
}

TEST(Bathroom, TheBathCompletesOnlyInItsOrder) {
    // Brush, shower and towel must come in this order. A towel before the brush does no harm, but
    // leaving out the brush or the shower yields nothing.
    const struct {
        std::vector<const char*> steps;
        int gain;
    } cases[] = {{{"Towel", "Brush", "Shower", "Towel"}, 50},
                 {{"Brush", "Shower", "Towel"}, 50},
                 {{"Shower", "Towel"}, 0},
                 {{"Brush", "Towel"}, 0}};
    for (const auto& c : cases) {
        Bath h;
        h.energy().m_cleannesEnergy = 0;
        // Tapping the brush without scrubbing leaves no soap, so a mere tap on the shower is
        // enough as the rinse.
        for (const char* s : c.steps) h.TapObject(s);
        EXPECT_EQ(h.energy().m_cleannesEnergy, c.gain) << c.steps.size();
        // Only the completed rows must have ended the bath; the others may still have it running.
        EXPECT_FALSE(ConstSet::bathingOn && c.gain) << "a finished bath is over";
    }
}

TEST(Bathroom, SoapMustBeRinsedOffBeforeTheTowelCounts) {
    Bath h;
    h.energy().m_cleannesEnergy = 10;
    BathRoomMain& b = h.room();
    // Scrub across the pet's body.
    h.Press(h.At("Brush"));
    // Nine moves in steps of 0.2 go from x = -0.9 to 0.7, so the brush leaves soap along the way
    // and not just at one spot.
    for (int i = 0; i <= 8; ++i) h.Move({-0.9f + 0.2f * float(i), -1.6f, 0});
    h.Release({0.7f, -1.6f, 0});
    const int soap = b.SoapCount();
    // Without any soap the rest would prove nothing, so the test stops here.
    ASSERT_GT(soap, 0);
    EXPECT_EQ(ConstSet::collisionCountForSoap, BathRoomMain::CollisionCountFor(soap));
    EXPECT_TRUE(ConstSet::bathingOn);
    // A shower tap with soap left is no rinse: the towel finishes nothing.
    h.TapObject("Shower");
    h.TapObject("Towel");
    EXPECT_EQ(h.energy().m_cleannesEnergy, 10);
    // The water washes every bubble away; then the towel completes the bath.
    h.Press(h.At("Shower"));
    // Sweeps from -1 to 1 in steps of 0.25, over and over, until no bubble is left. The limit of
    // 400 moves lets a failed rinse end in a failed check instead of an endless loop.
    for (int i = 0; i < 400 && b.SoapCount() > 0; ++i) h.Move({-1.0f + 0.25f * float(i % 9), 0.6f, 0});
    h.Release({0, 0.6f, 0});
    EXPECT_EQ(b.SoapCount(), 0);
    h.TapObject("Towel");
    // From 10 the bar ends at 50, as it does from 0 in the test before: the bath brings it to that
    // level and does not add a fixed 50.
    EXPECT_EQ(h.energy().m_cleannesEnergy, 50);
}

TEST(Bathroom, ABathLeftAloneEnds) {
    Bath h;
    h.TapObject("Shower");
    EXPECT_TRUE(ConstSet::bathingOn);
    // The bath is still on at 9.5 s and over at 10.5 s, so its time limit lies between the two.
    h.Seconds(9.5);
    EXPECT_TRUE(ConstSet::bathingOn);
    h.Seconds(1);
    EXPECT_FALSE(ConstSet::bathingOn);
}

TEST(Bathroom, TheBrushingRoomIconLeavesThroughTheLoaderForTheBrushingRoom) {
    Bath h;
    h.TapObject("ScrubRoomIcon");
    h.Seconds(1);
    EXPECT_EQ(h.e.activeScene(), 12);
    EXPECT_NE(h.e.Find("Controller"), nullptr);
    // The flag is already up on arrival in the brushing room, not only on the way back.
    EXPECT_TRUE(ConstSet::fromBrushingRoom);
}

// ------------------------------------------------------------------ bedroom

struct Bed : Room {
    Bed() : Room(3) {}
    BedRoomMain& room() { return Get<BedRoomMain>(); }
    bool DialogShown() { return Shown("SkipSleepDijalog"); }
    // Seconds from now to the stored wake-up time, negative once it has passed. Without a stored
    // date it returns a value far from any the tests expect, so a missing date cannot pass as
    // "wakes now".
    std::int64_t WakeIn() {
        auto wake = StoredDate::Load("VremeBudjenja");
        return wake ? std::int64_t(wake->ToUnixSeconds() - engine::Clock::Now().ToUnixSeconds()) : -999999;
    }
};

TEST(Bedroom, LightsOffSleepsUntilTheBarWouldBeFull) {
    const struct {
        // The sleep lasts as long as the missing points take: (100 - 60) * 20 s = 800 s. A full or
        // sick pet stays awake, and its stored wake-up time is the present moment.
        int bar;
        bool sick, sleeps;
        std::int64_t wakeIn;
    } cases[] = {{60, false, true, 800}, {100, false, false, 0}, {60, true, false, 0}};
    for (const auto& c : cases) {
        Bed h;
        h.energy().m_bedRoomEnergy = c.bar;
        h.energy().t_upBedE = 20;
        h.energy().m_healthEnergy = c.sick ? 1 : 100;
        h.energy().CheckAll();
        h.TapObject("Lamp");
        EXPECT_TRUE(h.room().LightIsOff());
        EXPECT_EQ(ConstSet::isSleeping, c.sleeps) << c.bar;
        EXPECT_EQ(h.DialogShown(), c.sleeps) << c.bar;
        // One second of tolerance covers the frames that the tap itself takes.
        EXPECT_NEAR(double(h.WakeIn()), double(c.wakeIn), 1) << c.bar;
    }
}

TEST(Bedroom, CountdownTexts) {
    const struct {
        std::int64_t left, until;
        // An hour or more left drops the seconds: 3725 s is 1 h 2 min 5 s and shows as 01h : 02m.
        // The last row shows that a long total does not keep the hours once less than an hour is
        // left.
        const char* text;
    } cases[] = {{309, 309, "05m : 09s"}, {3725, 3725, "01h : 02m"}, {800, 800, "13m : 20s"}, {59, 3725, "00m : 59s"}};
    for (const auto& c : cases) EXPECT_EQ(SkipSleepDialog::TimeText(c.left, c.until), c.text) << c.left;
}

TEST(Bedroom, TheCountdownRunsDownAndWakesThePet) {
    Bed h;
    // One missing point at 3 s a point makes a night of 3 s, short enough to wait out.
    h.energy().m_bedRoomEnergy = 99;
    h.energy().t_upBedE = 3;
    h.TapObject("Lamp");
    ASSERT_TRUE(ConstSet::isSleeping);
    auto* timer = h.e.Find("3 BedRoom/SkipSleepDijalog/Timer");
    ASSERT_NE(timer, nullptr);
    h.Seconds(1.1);
    // After 1.1 of the 3 s less than two are left, and the text shows only whole seconds.
    EXPECT_EQ(timer->GetComponent<engine::TextMesh>()->text, "00m : 01s");
    h.Seconds(3);
    EXPECT_FALSE(h.DialogShown());
    EXPECT_FALSE(ConstSet::isSleeping);
}

TEST(Bedroom, ResumingAfterTheWakeUpTimeWakesThePet) {
    Bed h;
    h.energy().m_bedRoomEnergy = 50;
    h.TapObject("Lamp");
    ASSERT_TRUE(h.DialogShown());
    h.e.ApplicationPause(true);
    // The clock jumps while the game is paused, so no countdown frame sees the time pass. On
    // resuming, the wake-up time has to be compared with the clock again.
    h.e.clock().Jump(2000);
    h.e.ApplicationPause(false);
    h.Seconds(0.1);
    EXPECT_FALSE(h.DialogShown());
    EXPECT_FALSE(ConstSet::isSleeping);
}

TEST(Bedroom, ComingBackToASleepingPetKeepsItsWakeUpTime) {
    Bed h;
    auto permissions = std::make_shared<platform::FakePermissions>();
    // The answer is a refusal, so the pet must sleep and keep its wake-up time without the
    // permission. The fake also keeps the requests, which lets the test count them.
    permissions->answers[BedRoomMain::kNotificationPermission] = platform::PermissionAnswer::Denied;
    platform::Permissions::SetCurrent(permissions);
    h.energy().m_bedRoomEnergy = 50;
    h.TapObject("Lamp");
    const std::int64_t before = h.WakeIn();
    EXPECT_EQ(permissions->requests.size(), 1u) << "lights off asks for the reminders once";
    h.nav().ActivateKitchen();
    h.Seconds(1);
    // At 80 a newly worked out night would be much shorter than the one begun at 50. The wake-up
    // time may therefore come closer only by the two seconds waited here.
    h.energy().m_bedRoomEnergy = 80;  // rose while asleep
    h.nav().ActivateBedRoom();
    h.Seconds(1);
    EXPECT_TRUE(ConstSet::isSleeping);
    EXPECT_TRUE(h.DialogShown());
    EXPECT_NEAR(double(h.WakeIn()), double(before) - 2, 1);
    EXPECT_EQ(permissions->requests.size(), 1u) << "not asked again on coming back";
    // The fake is shared by the whole process, so it is taken out again for the tests that follow.
    platform::Permissions::SetCurrent(nullptr);
}

TEST(Bedroom, LightOnEndsTheNight) {
    Bed h;
    h.energy().m_bedRoomEnergy = 50;
    h.TapObject("Lamp");
    ASSERT_TRUE(h.DialogShown());
    h.TapObject("Lamp");
    EXPECT_FALSE(h.room().LightIsOff());
    EXPECT_FALSE(h.DialogShown());
    EXPECT_FALSE(ConstSet::isSleeping);
    // Switching the light on moves the stored wake-up time to now, so no later check finds the pet
    // still due to sleep.
    EXPECT_NEAR(double(h.WakeIn()), 0, 1);
}

TEST(Bedroom, ThePotionButtonSpendsOnlyOnItsOwnTap) {
    Bed h;
    StorePotions({2, 0, 0, 0});
    h.energy().m_bedRoomEnergy = 40;
    // The finger goes down on the lamp and comes up on the button.
    h.PressRelease("3 BedRoom/Lamps/Lamp", "3 BedRoom/PotionsButton");
    EXPECT_EQ(h.Potions()[0], 2) << "a press that began elsewhere spends nothing";
    h.TapObject("3 BedRoom/PotionsButton");
    EXPECT_EQ(h.Potions()[0], 1);
    EXPECT_EQ(h.energy().m_bedRoomEnergy, 100);
    // Written while the bedroom is open, so the button has to look at the stored stock when it is
    // tapped.
    StorePotions({0, 0, 0, 0});
    h.TapObject("3 BedRoom/PotionsButton");
    EXPECT_EQ(h.ShownPanel(), 6) << "none left: the potion shop";
}

// ------------------------------------------------------------------ bubbles

TEST(CareRooms, ThoughtBubblesHideWithTheCommonControls) {
    Bath h;
    auto* bubbles = h.e.FindObjectOfType<ControlBubbles>(true);
    ConstSet::isSick = true;
    bubbles->ShowBubble(int(ControlBubbles::type::Sick));
    h.Seconds(0.1);
    // The bubble must be seen first; otherwise the last check would also pass for one that never
    // appeared.
    ASSERT_TRUE(h.Shown("BubbleSick"));
    h.nav().FullScreenCoinsShop();
    h.Seconds(0.1);
    EXPECT_FALSE(h.Shown("BubbleSick"));
    ConstSet::isSick = false;
}

}  // namespace
