/*
 * Keeps the pet's six need values, lets them fall with time and derives the need flags in ConstSet
 * from them. During play Timer ticks once a second and goes through the ChangeEnergy methods,
 * which bound a value, give experience for some gains and refresh the flag; Update then notices
 * the new number and animates the bar. SaveOnExit stores the values with the exit time, and
 * CheckAfterBreak later charges the time away at the same rates. Awake has to load the values
 * before Start runs that catch-up.
 */
#include "core/EnergyController.hpp"

#include <algorithm>
#include <limits>

#include "core/ClockSetBack.hpp"
#include "core/CoinsController.hpp"
#include "core/ConstSet.hpp"
#include "core/LevelController.hpp"
#include "core/PrefsArrays.hpp"
#include "core/PresenceFlags.hpp"
#include "core/SoundController.hpp"
#include "core/StoredDate.hpp"
#include "engine/Animator.hpp"
#include "engine/Clock.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "ui/Localization.hpp"
#include "core/Languages.hpp"
#include "rooms/AnimController.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "services/ControlNotifications.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/MediatorAnimatorController.hpp"

using engine::PlayerPrefs;

namespace {
constexpr int kMaxBar = 100;
// The bathroom and cleanness values reach 50 each because they share one bar on screen, which
// shows their sum out of 100.
constexpr int kMaxBath = 50;
constexpr int kSleepLoopSound = 20;
constexpr int kPotionSound = 58;

// Amounts computed from long times away are bounded before they reach a bar of
// at most 100 points, so nothing overflows an int.
int Bounded(std::int64_t v) { return int(std::clamp<std::int64_t>(v, -1000000, 1000000)); }

// Delays for notifications must fit an int and not be negative, so both ends are cut here.
int NonNegative(std::int64_t v) {
    return int(std::clamp<std::int64_t>(v, 0, std::numeric_limits<int>::max()));
}

// Whole seconds from `from` to `to` (negative when `to` is earlier), truncated.
std::int64_t WholeSeconds(const engine::DateTime& from, const engine::DateTime& to) {
    // Both dates go to universal time first, so a change of time zone does not count as time away.
    // The division drops fractions towards zero: 1.9 s gives 1 and -0.9 s gives 0.
    return (to.ToUniversal().ticks - from.ToUniversal().ticks) / engine::TimeSpan::TicksPerSecond;
}

// A stored date, or now when it is missing or unreadable (with a log line then).
engine::DateTime StoredOrNow(const char* key) {
    // Falling back to now means no time away for a missing exit date, and an already reached
    // wake-up for a missing wake-up date.
    engine::DateTime now = engine::Clock::Now();
    if (!PlayerPrefs::HasKey(key)) return now;
    auto d = StoredDate::Load(key);
    if (!d) {
        engine::Log::Warning(key, " cannot be read as a date; counting it as now");
        return now;
    }
    return *d;
}
}  // namespace

// Timer and ShowAfterShowerVideoDialog are started by name through InvokeRepeating and Invoke, so
// these strings must match those calls.
EnergyController::EnergyController() {
    Expose("Timer", &EnergyController::Timer);
    Expose("ShowAfterShowerVideoDialog", &EnergyController::ShowAfterShowerVideoDialog);
    Expose("CheckAll", &EnergyController::CheckAll);
    Expose("CheckBedroom", &EnergyController::CheckBedroom);
    Expose("ShowPercentages", &EnergyController::ShowPercentages);
    Expose("ChangeEnergyLivingRoom", &EnergyController::ChangeEnergyLivingRoom);
    Expose("ChangeEnergyKitchen", &EnergyController::ChangeEnergyKitchen);
    Expose("ChangeEnergyBathroom", &EnergyController::ChangeEnergyBathroom);
    Expose("ChangeEnergyCleanness", &EnergyController::ChangeEnergyCleanness);
    Expose("ChangeEnergyBedroom", &EnergyController::ChangeEnergyBedroom);
    Expose("ChangeEnergyHealth", &EnergyController::ChangeEnergyHealth);
    Expose("ShitTaken", &EnergyController::ShitTaken);
    Expose("PopioPotionEnergijaSpavanje", &EnergyController::PopioPotionEnergijaSpavanje);
    Expose("PopioPotionHungry", &EnergyController::PopioPotionHungry);
    Expose("PopioPotionMax", &EnergyController::PopioPotionMax);
    Expose("PopioPotionSize", &EnergyController::PopioPotionSize);
    Expose("SaveOnExit", &EnergyController::SaveOnExit);
    Expose("ScheduleNotifications", &EnergyController::ScheduleNotifications);
}

// ------------------------------------------------------------------ lifecycle

void EnergyController::Awake() {
    // A missing key keeps the value the component already has, and a stored one is cut to its
    // bar's range.
    auto load = [](const char* key, int current, int max) {
        return std::clamp(PlayerPrefs::GetInt(key, current), 0, max);
    };
    m_livingRoomEnergy = load("EnergyLiving", m_livingRoomEnergy, kMaxBar);
    m_kitchenEnergy = load("EnergyKitchen", m_kitchenEnergy, kMaxBar);
    m_bathRoomEnergy = load("EnergyBathroom", m_bathRoomEnergy, kMaxBath);
    m_bedRoomEnergy = load("EnergyBedroom", m_bedRoomEnergy, kMaxBar);
    m_cleannesEnergy = load("EnergyCleanness", m_cleannesEnergy, kMaxBath);
    m_healthEnergy = load("EnergyHealth", m_healthEnergy, kMaxBar);
    // Bad scene data must not turn the decay into a division by zero.
    for (int* t : {&t_downLivingE, &t_downKitchenE, &t_downBathE, &t_downBedE, &t_upBedE})
        if (*t < 1) *t = 1;
}

void EnergyController::Start() {
    // From here on OnApplicationPause reacts; the first catch-up is the one Start makes itself.
    gameStarting = false;
    InvokeRepeating("Timer", 1, 1);
    CheckAfterBreak();
    // Cleared only after the catch-up, which reads both flags to tell whether the player comes
    // back from a mini-game.
    ConstSet::startedMiniGame = false;
    ConstSet::finishedMiniGame = false;
}

void EnergyController::OnDisable() { SaveOnExit(); }

void EnergyController::OnApplicationPause(bool paused) {
    if (gameStarting) return;
    if (paused) {
        SaveOnExit();
        ScheduleNotifications();
    } else {
        CheckAfterBreak();
    }
}

void EnergyController::Update() {
    // A language change rewrites the percentages in the new language's digits.
    if (const std::string language = Languages::Current(); language != labelsLanguage_) {
        // Remembered so that the labels are rewritten once per change and not in each frame.
        labelsLanguage_ = language;
        SetPercLiving();
        SetPercKitchen();
        SetPercBathroom();
        SetPercBedroom();
    }
    // Redraw the bars that changed since they were last drawn.
    int bath = m_bathRoomEnergy + m_cleannesEnergy;
    // Comparing with the last drawn value also catches the potions, which write the fields
    // directly. The wave plays on a rise only, so the comparison has to come before tempBath is
    // overwritten.
    if (bath != tempBath) {
        if (bath > tempBath) PlayWave(waveBathroom, "WaveBathroom");
        tempBath = bath;
        // The fraction is the height the bar moves to: 30 bathroom and 45 cleanness points make
        // 75, hence 0.75.
        StartBarFill(BarBathroom, "FillBarBathroom", float(bath) / 100.0f);
        CheckAll();
    }
    if (m_livingRoomEnergy != tempLiving) {
        if (m_livingRoomEnergy > tempLiving) PlayWave(waveLivingRoom, "WaveLiving");
        tempLiving = m_livingRoomEnergy;
        StartBarFill(BarLiving, "FillBarLiving", float(m_livingRoomEnergy) / 100.0f);
        CheckAll();
    }
    if (m_kitchenEnergy != tempKitchen) {
        if (m_kitchenEnergy > tempKitchen) PlayWave(waveKitchen, "WaveKitchen");
        tempKitchen = m_kitchenEnergy;
        StartBarFill(BarKitchen, "FillBarKitchen", float(m_kitchenEnergy) / 100.0f);
        CheckAll();
    }
    if (m_bedRoomEnergy != tempBed) {
        if (m_bedRoomEnergy > tempBed) PlayWave(waveBedroom, "WaveBedroom");
        tempBed = m_bedRoomEnergy;
        StartBarFill(BarBedroom, "FillBarBedroom", float(m_bedRoomEnergy) / 100.0f);
        CheckAll();
    }
}

// ------------------------------------------------------------------ timer

void EnergyController::Timer() {
    // Each counter holds the seconds since its last point and starts again when its period is
    // reached. With a period of 30, the 30th tick takes the point.
    t_counterLiving++;
    t_counterKitchen++;
    t_counterBath++;
    t_counterBed++;
    if (t_counterLiving >= t_downLivingE) {
        t_counterLiving = 0;
        ChangeEnergyLivingRoom(-1);
    }
    if (t_counterKitchen >= t_downKitchenE) {
        t_counterKitchen = 0;
        ChangeEnergyKitchen(-1);
    }
    if (t_counterBath >= t_downBathE) {
        t_counterBath = 0;
        // During a bath the period still restarts but takes no point; the flags and dirt are only
        // brought up to date.
        if (ConstSet::bathingOn) {
            CheckBathroom();
            CheckCleanness();
        } else {
            // The two values take turns, so each loses one point every two periods.
            // CheckAfterBreak and ScheduleNotifications double t_downBathE for the same reason.
            bool wasCleanness = cleannessOrBathRoom;
            cleannessOrBathRoom = !cleannessOrBathRoom;
            if (wasCleanness) ChangeEnergyCleanness(-1);
            else ChangeEnergyBathroom(-1);
        }
    }
    // Sleep and waking share one counter, so seconds already counted carry over when the state
    // changes.
    if (ConstSet::isSleeping) {
        if (t_counterBed >= t_upBedE) {
            t_counterBed = 0;
            ChangeEnergyBedroom(1);
        }
    } else if (t_counterBed >= t_downBedE) {
        t_counterBed = 0;
        ChangeEnergyBedroom(-1);
    }
}

// ------------------------------------------------------------------ flags

void EnergyController::CheckAll() {
    // All flags are refreshed before the animation call at the end, so it runs with the current
    // needs in place.
    CheckLiving();
    CheckKitchen();
    CheckBathroom();
    CheckBedroom();
    CheckHealth();
    CheckCleanness();
    if (AnimController::AnimCtrl) AnimController::AnimCtrl->PlayDefaultAnimation();
}

// Besides the boredom flag this forgets the mini-game state. Since each living-room change ends
// here, code that needs that state must read it first.
void EnergyController::CheckLiving() {
    ConstSet::isBored = m_livingRoomEnergy < 10;
    ConstSet::startedMiniGame = false;
    ConstSet::finishedMiniGame = false;
    ConstSet::miniGamesCounter = 0;
}

void EnergyController::CheckKitchen() {
    ConstSet::isHungry = m_kitchenEnergy < 20;
    // The permission is withdrawn before the offer is queued, so later checks on a full bar do not
    // queue it again. With whole points, above 98 means 99 or 100.
    if (ConstSet::allowDialogAfterEating && m_kitchenEnergy > 98) {
        ConstSet::allowDialogAfterEating = false;
        Invoke("ShowAfterShowerVideoDialog", 1);
    }
}

void EnergyController::CheckBathroom() {
    ConstSet::canPiss = ConstSet::isGonnaPiss = m_bathRoomEnergy < 25;
    // The flies depend on cleanness, not on the bathroom value, and stay away during a bath.
    if (fliesHolder) fliesHolder->SetActive(m_cleannesEnergy < 20 && !ConstSet::bathingOn);
}

void EnergyController::CheckBedroom() {
    ConstSet::isTired = m_bedRoomEnergy < 10;
    if (!ConstSet::isSleeping) return;
    engine::DateTime now = engine::Clock::Now();
    engine::DateTime wake = StoredOrNow("VremeBudjenja");
    // Less than a whole second left counts as awake. A missing or unreadable wake-up date reads as
    // now and so also ends the sleep.
    if (WholeSeconds(now, wake) < 1) {
        ConstSet::isSleeping = false;
        if (SoundController::sc) SoundController::sc->StopLoopSound(kSleepLoopSound);
        if (AnimController::AnimCtrl) AnimController::AnimCtrl->PlayDefaultAnimation();
    }
}

// The first sickness adds one Health potion; the stored mark keeps later ones from adding more.
void EnergyController::CheckHealth() {
    ConstSet::isSick = m_healthEnergy < 3;
    if (ConstSet::isSick && !PlayerPrefs::HasKey("firstTimeSick")) {
        PresenceFlags::Mark("firstTimeSick", "sss");
        std::vector<int> potions = PrefsArrays::GetIntArray("kolicinaNamirnicaPotions", 0, 4);
        // The list is padded to four entries so that the Health index, 2, exists even if a shorter
        // list was stored.
        if (potions.size() < 4) potions.resize(4, 0);
        potions[int(ConstSet::Potions::Health)] += 1;
        PrefsArrays::SetIntArray("kolicinaNamirnicaPotions", potions);
    }
}

void EnergyController::CheckCleanness() {
    ConstSet::isDirty = m_cleannesEnergy < 20;
    if (!DirtyHolder) return;
    bool show = m_cleannesEnergy < 20;
    DirtyHolder->gameObject().SetActive(show);
    if (!show || ConstSet::bathingOn) return;
    // The dirt fades evenly as the pet gets cleaner: 0 points give 0.3, 10 give 0.15, and at 20,
    // where the holder is hidden, it would reach 0.
    float alpha = 0.3f - 0.015f * float(m_cleannesEnergy);
    for (int i = 0; i < DirtyHolder->childCount(); ++i)
        if (auto* s = DirtyHolder->GetChild(i)->gameObject().GetComponent<engine::SpriteRenderer>())
            s->color = {1, 1, 1, alpha};
}

// ------------------------------------------------------------------ labels and bars

void EnergyController::SetLabels(engine::Transform* icon, int value) {
    // Expects the text holder as the icon's second child and writes the same percentage to up to
    // two texts in it. An icon without that child is left alone.
    if (!icon || icon->childCount() < 2) return;
    engine::Transform* holder = icon->GetChild(1);
    std::string text = std::to_string(value) + "%";
    for (int i = 0; i < std::min(2, holder->childCount()); ++i)
        if (auto* t = holder->GetChild(i)->gameObject().GetComponent<engine::TextMesh>()) Localization::ShowOn(*t, text);
}

void EnergyController::SetPercLiving() { SetLabels(IconAnimLiving, m_livingRoomEnergy); }
void EnergyController::SetPercKitchen() { SetLabels(IconAnimKitchen, m_kitchenEnergy); }
void EnergyController::SetPercBathroom() { SetLabels(IconAnimBathroom, m_bathRoomEnergy + m_cleannesEnergy); }
void EnergyController::SetPercBedroom() { SetLabels(IconAnimBedroom, m_bedRoomEnergy); }

// Works as a toggle: a first tap opens the label and starts its two-second hide, and a tap while
// it is open closes it. Other values of the animator parameter are left alone.
void EnergyController::ShowPercentages(int roomType) {
    engine::Transform* icons[] = {IconAnimLiving, IconAnimKitchen, IconAnimBathroom, IconAnimBedroom};
    if (roomType < 0 || roomType > 3 || !icons[roomType]) return;
    auto* anim = icons[roomType]->gameObject().GetComponent<engine::Animator>();
    if (!anim) return;
    std::string task = "HidePercentages" + std::to_string(roomType);
    if (anim->GetInteger("param") == 0) {
        anim->SetInteger("param", 1);
        StopTask(task);
        StartTask(task, HidePercentages(icons[roomType]));
    } else if (anim->GetInteger("param") == 1) {
        anim->SetInteger("param", 0);
        // The pending hide must go too, or it would cut short a label opened again within its two
        // seconds.
        StopTask(task);
    }
}

engine::Task EnergyController::HidePercentages(engine::Transform* icon) {
    co_await engine::WaitSeconds(2);
    if (auto* anim = icon->gameObject().GetComponent<engine::Animator>()) anim->SetInteger("param", 0);
}

// A running fill of the same bar is stopped and the new one starts from the height reached, so the
// bar does not jump.
void EnergyController::StartBarFill(engine::Transform* bar, const std::string& task, float target) {
    if (!bar) return;
    StopTask(task);
    StartTask(task, FillBar(bar, target));
}

// Moves the bar in 50 equal steps with 0.01 s waits, half a second at the least. From 0.2 to 0.7,
// step 25 stands at 0.45. The colour is taken from the gradient at the current height, not at the
// target.
engine::Task EnergyController::FillBar(engine::Transform* bar, float target) {
    float from = bar->localPosition().y;
    constexpr int kSteps = 50;
    for (int i = 1; i <= kSteps; ++i) {
        float y = from + (target - from) * float(i) / kSteps;
        bar->SetLocalPosition({0, y, 0});
        engine::Color c = grad.Evaluate(y);
        if (auto* s = bar->gameObject().GetComponent<engine::SpriteRenderer>()) s->color = c;
        if (bar->childCount() > 0)
            if (auto* s = bar->GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>()) s->color = c;
        co_await engine::WaitSeconds(0.01);
    }
}

// A second rise during a wave restarts the task, so the growth lasts two full seconds from the
// latest rise.
void EnergyController::PlayWave(engine::Transform* wave, const std::string& task) {
    if (!wave) return;
    StopTask(task);
    StartTask(task, Wave(wave));
}

engine::Task EnergyController::Wave(engine::Transform* wave) {
    auto* anim = wave->gameObject().GetComponent<engine::Animator>();
    if (!anim) co_return;
    anim->Play("talas1-copy-");
    anim->SetBool("Growth", true);
    co_await engine::WaitSeconds(2);
    anim->SetBool("Growth", false);
}

// ------------------------------------------------------------------ after-eating offer

::ControlFlow* EnergyController::Navigator() const {
    // The reference set on the component goes first and a search by name is the fallback. Both can
    // fail, so callers test the result for null.
    if (ControlFlow)
        if (auto* cf = ControlFlow->gameObject().GetComponent<::ControlFlow>()) return cf;
    engine::GameObject* g = engine().Find("ControlFlow");
    return g ? g->GetComponent<::ControlFlow>() : nullptr;
}

void EnergyController::ShowAfterShowerVideoDialog() {
    if (EnergyControllerTutorial::isTutorial) return;
    // Counts the occasions and offers the video on every other one: at 0 and 2, but not at 1 and
    // 3. From 4 on nothing happens, and the tutorial is not counted.
    int c = PlayerPrefs::GetInt("AfterEatingVideoTime_Counter", 0);
    if (c > 3) return;
    if (c % 2 == 0) {
        ConstSet::afterShowerDialog_kitchen = true;
        if (engine::GameObject* g = engine().Find("ControlFlow"))
            if (auto* cf = g->GetComponent<::ControlFlow>()) cf->DialogVideoAfterShower();
    }
    PlayerPrefs::SetInt("AfterEatingVideoTime_Counter", c + 1);
}

// ------------------------------------------------------------------ change operations

int EnergyController::Raise(int& bar, int amount, int max) {
    // The sum is made in a wider type so a large amount cannot overflow. The return value is what
    // fitted at the top: 95 plus 10 leaves the bar at 100 and returns 5, so experience is given
    // for 5 points. At the bottom the bar stops at 0 and the negative amount comes back unchanged.
    long long next = (long long)bar + amount;
    if (next < 0) next = 0;
    if (next > max) {
        amount = max - bar;
        next = max;
    }
    bar = int(next);
    return amount;
}

// Negative amounts are dropped, so decay never costs experience.
void EnergyController::GiveXp(int amount) {
    if (amount > 0 && lc) lc->AddXP(amount);
}

void EnergyController::ChangeEnergyLivingRoom(int amount) {
    GiveXp(Raise(m_livingRoomEnergy, amount, kMaxBar));
    SetPercLiving();
    CheckLiving();
}

void EnergyController::ChangeEnergyKitchen(int amount) {
    GiveXp(Raise(m_kitchenEnergy, amount, kMaxBar));
    SetPercKitchen();
    CheckKitchen();
}

void EnergyController::ChangeEnergyBathroom(int amount) {
    GiveXp(Raise(m_bathRoomEnergy, amount, kMaxBath));
    SetPercBathroom();
    CheckBathroom();
}

void EnergyController::ChangeEnergyCleanness(int amount) {
    GiveXp(Raise(m_cleannesEnergy, amount, kMaxBath));
    SetPercBathroom();
    CheckCleanness();
}

// Bedroom points bring no experience, so the bar is clamped here without Raise.
void EnergyController::ChangeEnergyBedroom(int amount) {
    m_bedRoomEnergy = int(std::clamp<long long>((long long)m_bedRoomEnergy + amount, 0, kMaxBar));
    SetPercBedroom();
    CheckBedroom();
}

void EnergyController::ChangeEnergyHealth(int amount) {
    m_healthEnergy = int(std::clamp<long long>((long long)m_healthEnergy + amount, 0, kMaxBar));
    CheckHealth();
}

// 50 is the whole range of this value, so it is filled from any level; experience follows the
// points really gained.
void EnergyController::ShitTaken() { ChangeEnergyBathroom(50); }

void EnergyController::ShowPotionEffect(int potion) {
    if (auto* m = MediatorAnimatorController::Find()) {
        // The order has to follow ConstSet::Potions, whose values index this array.
        engine::GameObject* effects[] = {m->EfekatEnergy, m->EfekatHungry, m->EfekatMax, m->EfekatSize};
        if (effects[potion]) effects[potion]->SetActive(true);
    }
    if (SoundController::sc) SoundController::sc->PlaySound(kPotionSound);
}

void EnergyController::PopioPotionEnergijaSpavanje() {
    ShowPotionEffect(int(ConstSet::Potions::SkipSleep));
    // Written directly instead of through ChangeEnergyBedroom; the potion brings its fixed 20
    // experience whatever the bar held.
    m_bedRoomEnergy = kMaxBar;
    GiveXp(20);
    ConstSet::isTired = false;
    PlayerPrefs::SetInt("EnergyBedroom", m_bedRoomEnergy);
    CheckBedroom();
    if (AnimController::AnimCtrl) AnimController::AnimCtrl->PlayDefaultAnimation();
}

void EnergyController::PopioPotionHungry() {
    ShowPotionEffect(int(ConstSet::Potions::Hungry));
    ConstSet::isHungry = true;
    // This potion empties the kitchen bar, so that the pet can be fed again; CheckKitchen then
    // finds it below 20 and keeps the hungry flag up.
    m_kitchenEnergy = 0;
    GiveXp(20);
    CheckKitchen();
    if (AnimController::AnimCtrl) AnimController::AnimCtrl->PlayDefaultAnimation();
}

void EnergyController::PopioPotionMax() {
    ShowPotionEffect(int(ConstSet::Potions::Health));
    // Filled directly, so the experience is the flat 20 below and not one per point gained.
    m_livingRoomEnergy = kMaxBar;
    m_kitchenEnergy = kMaxBar;
    m_bathRoomEnergy = kMaxBath;
    m_cleannesEnergy = kMaxBath;
    m_bedRoomEnergy = kMaxBar;
    GiveXp(20);
    CheckAll();
}

void EnergyController::PopioPotionSize() {
    ShowPotionEffect(int(ConstSet::Potions::Size));
    PlayerPrefs::SetInt("sizePotionDrankOnLvl", ConstSet::level);
    // The live size and its stored copy change together, so the smallest size survives a restart.
    ConstSet::size = 1;
    PlayerPrefs::SetInt("characterSize", 1);
    if (auto* cf = Navigator()) cf->PlaceCharacter(int(ConstSet::Rooms::Kitchen));
}

// ------------------------------------------------------------------ catch-up

void EnergyController::CheckAfterBreak() {
    // Settles the absence in a fixed order: first the clock, then the way the player came back,
    // then the decay of each value, and the flags at the end. It runs both at Start and on return
    // from a pause.
    engine::DateTime now = engine::Clock::Now();
    engine::DateTime exit = StoredOrNow("OldExitTime");
    // A clock set back past the exit time is no time away, and neither is the
    // forward move that later puts it right.
    const ClockSetBack::Accounted away = ClockSetBack::Account(WholeSeconds(exit, now));
    const std::int64_t s = away.counted;
    // Has to come before the wake-up date is read below, because that date is compared with the
    // clock as it stands now.
    if (away.change != 0) FollowClockMove(away.change);
    timeDiffSeconds = s;
    std::int64_t h = s / 3600;
    ::ControlFlow* nav = Navigator();

    // A mini-game left unfinished spares the living-room value its decay, but costs three extra
    // bedroom points further down.
    bool quitMiniGame = ConstSet::startedMiniGame && !ConstSet::finishedMiniGame;
    if (quitMiniGame) {
        ConstSet::fromMiniGames = true;
        if (nav) nav->FullScreenMiniGames();
    } else if (ConstSet::finishedMiniGame) {
        // Read before the first change, because ChangeEnergyLivingRoom ends in CheckLiving, which
        // sets the counter to 0. Two games played give 20 living-room points and take 6 each from
        // kitchen and bedroom.
        int n = std::max(0, ConstSet::miniGamesCounter);
        ConstSet::fromMiniGames = true;
        if (nav) nav->FullScreenMiniGames();
        ChangeEnergyLivingRoom(Bounded(10LL * n));
        ChangeEnergyKitchen(Bounded(-3LL * n));
        ChangeEnergyBedroom(Bounded(-3LL * n));
        int pool = std::max(0, PlayerPrefs::GetInt("brojKoina", 0));
        ConstSet::coinsfromminigames = pool;
        // The stored pool is emptied before the coins are handed over, so the next catch-up cannot
        // pay them again.
        PlayerPrefs::SetInt("brojKoina", 0);
        if (auto* m = MediatorAnimatorController::Find(); m && m->coinsController)
            m->coinsController->IncreaseCoins(pool);
    } else if (ConstSet::fromBrushingRoom) {
        if (nav) nav->ActivateBathRoom();
        // Used up at once, so the next return takes one of the other ways.
        ConstSet::fromBrushingRoom = false;
    } else {
        ConstSet::fromMiniGames = false;
        // One point goes for each full period away: 3600 s at a period of 60 take 60 points.
        // Bounded keeps a very long absence within an int, and the change itself stops at 0.
        ChangeEnergyLivingRoom(Bounded(-(s / t_downLivingE)));
    }

    ChangeEnergyKitchen(Bounded(-(s / t_downKitchenE)));
    // Twice the period, because Timer charges bathroom and cleanness in turn: 1000 s at a period
    // of 50 take 10 points from each.
    ChangeEnergyBathroom(Bounded(-(s / (2LL * t_downBathE))));

    if (PlayerPrefs::GetInt("LeftToSleep", 0) == 1) {
        engine::DateTime wake = StoredOrNow("VremeBudjenja");
        if (WholeSeconds(now, wake) < 1) {
            // One more than the bar holds, so it is full from any level. The bedroom check inside
            // also ends the sleep if its flag is still set.
            ChangeEnergyBedroom(101);
        } else {
            // Before the wake-up time the pet gains one point per full period slept, and it sleeps
            // on only if the bar is not yet full.
            ChangeEnergyBedroom(Bounded(s / t_upBedE));
            ConstSet::isSleeping = m_bedRoomEnergy <= 99;
        }
        if (nav) nav->ActivateBedRoom();
    } else {
        ChangeEnergyBedroom(Bounded(-(s / t_downBedE) - (quitMiniGame ? 3 : 0)));
    }

    ChangeEnergyCleanness(Bounded(-(s / (2LL * t_downBathE))));
    // A full day away, 24 whole hours, empties the health value whatever it was, which makes the
    // pet sick.
    if (h > 23) ChangeEnergyHealth(-100);
    CheckAll();
}

void EnergyController::FollowClockMove(std::int64_t setBackChange) {
    // The wake-up time was stored on the clock as it stood; kept on the clock as
    // it stands now, a set-back neither lengthens the sleep nor does putting the
    // clock right cut it short.
    if (!PlayerPrefs::HasKey("VremeBudjenja")) return;
    auto wake = StoredDate::Load("VremeBudjenja");
    if (!wake) return;
    // A positive change moves the date earlier: with the clock put back 3600 s, a wake-up at 08:00
    // becomes 07:00. The opposite change of -3600 restores 08:00.
    StoredDate::Save("VremeBudjenja", wake->AddTicks(-setBackChange * engine::TimeSpan::TicksPerSecond));
}

void EnergyController::SaveEnergies() {
    PlayerPrefs::SetInt("EnergyLiving", m_livingRoomEnergy);
    PlayerPrefs::SetInt("EnergyKitchen", m_kitchenEnergy);
    PlayerPrefs::SetInt("EnergyBathroom", m_bathRoomEnergy);
    PlayerPrefs::SetInt("EnergyBedroom", m_bedRoomEnergy);
    PlayerPrefs::SetInt("EnergyCleanness", m_cleannesEnergy);
    PlayerPrefs::SetInt("EnergyHealth", m_healthEnergy);
    // Read by the next catch-up to choose between gaining and losing bedroom points.
    PlayerPrefs::SetInt("LeftToSleep", ConstSet::isSleeping ? 1 : 0);
}

void EnergyController::SaveOnExit() {
    SaveEnergies();
    StoredDate::Save("OldExitTime", engine::Clock::Now());
    // Comes last so that it covers the values and the exit time together; a date without its
    // matching values would charge the absence wrongly.
    PlayerPrefs::Save();
}

void EnergyController::StoreOnBackKey() {
    SaveOnExit();
    ScheduleNotifications();
}

void EnergyController::ScheduleNotifications() {
    ControlNotifications* planner = ControlNotif ? ControlNotif->gameObject().GetComponent<ControlNotifications>() : nullptr;
    if (!planner) return;
    // Multiplies in a wider type and then cuts to the int range, so long periods cannot overflow.
    auto p = [](long long a, long long b) { return NonNegative(a * b); };
    // Each delay is the seconds per point times the points left: with a t_upBedE of 30 and 60
    // bedroom points, the bar is full in 1200 s. Bathroom and cleanness count double because they
    // fall in turn. The last value is one day, after which CheckAfterBreak empties the health
    // value.
    planner->ScheduleNotifications(ConstSet::isSleeping, p(t_upBedE, kMaxBar - m_bedRoomEnergy),
                                   p(t_downBedE, m_bedRoomEnergy), p(t_downLivingE, m_livingRoomEnergy),
                                   p(t_downKitchenE, m_kitchenEnergy), p(2LL * m_bathRoomEnergy, t_downBathE),
                                   p(2LL * t_downBathE, m_cleannesEnergy), 86400);
}
