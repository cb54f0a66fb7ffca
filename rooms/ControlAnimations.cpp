/*
 * Turns taps, needs and game events into rows of an animation table and plays them. A reaction or
 * the idle choice names a row; PlayAnimBre() adjusts the props and starts a task, and Play()
 * writes the row's state to the animator, sets the click lock and schedules its sound. When a row
 * that returns to idle has run its length, Wait() unlocks clicks and PlayIdle() picks the next row
 * from the ConstSet flags and its counters. Tasks are stopped by name, so a string must match
 * wherever a task is started and stopped.
 */
#include "rooms/ControlAnimations.hpp"

#include <algorithm>
#include <pugixml.hpp>

#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Animator.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Resources.hpp"
#include "services/Comunication.hpp"

bool ControlAnimations::forbidClick = false;

namespace {
constexpr std::size_t kPlayedLimit = 256;
constexpr int kBedroomRestState = 73;
constexpr float kRestartGap = 0.001f;
constexpr float kFromTouchGap = 0.1f;
constexpr float kTickleFirst = 3.0f, kTickleSwap = 2.66f, kTickleAgain = 3.33f, kLongTickle = 8.0f;
constexpr float kHeadTapReset = 5.0f;
constexpr float kSplashFirst = 1.5f, kSplashSecond = 0.5f;
constexpr int kSplashFirstCount = 50, kSplashSecondCount = 150;
constexpr float kCarrotShow = 0.1f, kCarrotEat = 5.55f;
constexpr float kEatFollow = 0.01f;

SoundController* Bank() {
    if (!SoundController::sc) engine::Log::Warning("ControlAnimations: there is no sound bank");
    return SoundController::sc;
}

bool Contains(std::initializer_list<int> list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }
}  // namespace

// ------------------------------------------------------------------ table

ControlAnimations::Table ControlAnimations::ParseTable(std::string_view xml) {
    // Whatever the input, the result has at least kRequiredRows rows. Faults are logged and
    // collected in errors while defaults fill the holes, so a bad table costs some animations but
    // not the whole set.
    Table t;
    auto error = [&](std::string text) {
        engine::Log::Warning("control animations: ", text);
        t.errors.push_back(std::move(text));
    };
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) {
        error("the table is not readable XML");
    } else {
        std::vector<bool> seen;
        for (pugi::xml_node n : doc.document_element().children("anim")) {
            // A row without an index reads as -1 and is refused by the range test below.
            const int i = n.attribute("index").as_int(-1);
            if (i < 0 || i >= kMaxRows) {
                error("row index " + std::string(n.attribute("index").value()).substr(0, 16) + " out of range");
                continue;
            }
            // The table grows to the highest index met, with seen kept at the same length. An
            // index of 5 in an empty table makes six rows, of which 0 to 4 stay unseen until their
            // own nodes turn up.
            if (std::size_t(i) >= t.rows.size()) {
                t.rows.resize(std::size_t(i) + 1);
                seen.resize(std::size_t(i) + 1, false);
            }
            if (seen[std::size_t(i)]) {
                error("row " + std::to_string(i) + " given twice; the first is kept");
                continue;
            }
            seen[std::size_t(i)] = true;
            // Taken only after the resize, which may move the rows and would leave an earlier
            // reference dangling.
            Animacija& r = t.rows[std::size_t(i)];
            r.name = n.attribute("name").as_string();
            r.animIndex = n.attribute("animIndex").as_int(i);
            r.animLength = n.attribute("animLength").as_float(1);
            // Written as a negated comparison so that a NaN length is refused as well. The length
            // feeds the timer in Wait().
            if (!(r.animLength > 0) || r.animLength > 600) {
                error("row " + std::to_string(i) + " has a length outside 0..600 s; 1 s is used");
                r.animLength = 1;
            }
            r.multipleTimesAnim = n.attribute("multipleTimesAnim").as_bool(true);
            r.forbidClick = n.attribute("forbidClick").as_bool(true);
            r.comesIntoIdle = n.attribute("comesIntoIdle").as_bool(true);
            r.gotSound = n.attribute("gotSound").as_bool(false);
            r.soundIndex = n.attribute("soundIndex").as_int(0);
            r.soundLatency = std::clamp(n.attribute("soundLatency").as_float(0), 0.0f, 60.0f);
            // The index is checked only for rows with sound; a bad one mutes the row, so Play()
            // never hands it to the bank.
            if (r.gotSound && (r.soundIndex < 0 || r.soundIndex >= SoundController::kBankSize)) {
                error("row " + std::to_string(i) + " names sound " + std::to_string(r.soundIndex) +
                      ", outside the bank; it plays silently");
                r.gotSound = false;
            }
        }
        // Gaps left by the resize still get their own number as animator state. This covers the
        // whole table, while the loop after it reports only gaps among the required rows.
        for (std::size_t i = 0; i < seen.size(); ++i)
            if (!seen[i]) t.rows[i].animIndex = int(i);
        for (std::size_t i = 0; i < seen.size() && i < std::size_t(kRequiredRows); ++i)
            if (!seen[i]) error("row " + std::to_string(i) + " is missing");
    }
    if (t.rows.size() < std::size_t(kRequiredRows)) {
        // An empty table that already has an error gets no second message; a short one with rows
        // in it is reported by its size.
        if (!t.rows.empty() || t.errors.empty()) error("the table has " + std::to_string(t.rows.size()) + " rows, not " + std::to_string(kRequiredRows));
        const std::size_t from = t.rows.size();
        t.rows.resize(std::size_t(kRequiredRows));
        for (std::size_t i = from; i < t.rows.size(); ++i) t.rows[i].animIndex = int(i);
    }
    return t;
}

// A missing resource is parsed as empty text, which yields the unreadable-XML error and a full set
// of default rows, so the caller has no separate failure to handle.
ControlAnimations::Table ControlAnimations::LoadTable(const std::string& resource) {
    if (auto text = engine::Resources::LoadText(resource)) return ParseTable(*text);
    Table t = ParseTable("");
    return t;
}

// ------------------------------------------------------------------ set-up

ControlAnimations::ControlAnimations() {
    // PustiMazenjeEx1 and VratiBrojUdarca are also given by name to Invoke() and CancelInvoke()
    // below, so those strings have to change together.
    Expose("PustiObicanIdle", &ControlAnimations::PustiObicanIdle);
    Expose("KlikNaGlavu", &ControlAnimations::KlikNaGlavu);
    Expose("KlikNaStomak", &ControlAnimations::KlikNaStomak);
    Expose("KlikNaLevuRuku", &ControlAnimations::KlikNaLevuRuku);
    Expose("KlikNaDesnuRuku", &ControlAnimations::KlikNaDesnuRuku);
    Expose("KlikNaDesnuNogu", &ControlAnimations::KlikNaDesnuNogu);
    Expose("KlikNaLevuNogu", &ControlAnimations::KlikNaLevuNogu);
    Expose("KlikNaUsi", &ControlAnimations::KlikNaUsi);
    Expose("PoceoGolicanje", &ControlAnimations::PoceoGolicanje);
    Expose("PustiMazenjeEx1", &ControlAnimations::PustiMazenjeEx1);
    Expose("ZavrshioGolicanje", &ControlAnimations::ZavrshioGolicanje);
    Expose("ZavrshioGolicanjeIzLevelUp", &ControlAnimations::ZavrshioGolicanjeIzLevelUp);
    Expose("Pisanje", &ControlAnimations::Pisanje);
    Expose("KlikNaDesnuNoguDokKaki", &ControlAnimations::KlikNaDesnuNoguDokKaki);
    Expose("KlikNaLevuNoguDokKaki", &ControlAnimations::KlikNaLevuNoguDokKaki);
    Expose("OlaksaoSe", &ControlAnimations::OlaksaoSe);
    Expose("NeceViseDajede", &ControlAnimations::NeceViseDajede);
    Expose("JedeKrace", &ControlAnimations::JedeKrace);
    Expose("Kaki", &ControlAnimations::Kaki);
    Expose("TrljaSapunom", &ControlAnimations::TrljaSapunom);
    Expose("TusiraSe", &ControlAnimations::TusiraSe);
    Expose("KadSeOkupa", &ControlAnimations::KadSeOkupa);
    Expose("NaspavaoSe", &ControlAnimations::NaspavaoSe);
    Expose("NijeSeNaspavao", &ControlAnimations::NijeSeNaspavao);
    Expose("SpavaLoop", &ControlAnimations::SpavaLoop);
    Expose("PripremaSpavanja", &ControlAnimations::PripremaSpavanja);
    Expose("PrekidSpavanja", &ControlAnimations::PrekidSpavanja);
    Expose("PlayComing", &ControlAnimations::PlayComing);
    Expose("Jedenje", &ControlAnimations::Jedenje);
    Expose("PKMIdle", &ControlAnimations::PKMIdle);
    Expose("PKMIzabraoKamen", &ControlAnimations::PKMIzabraoKamen);
    Expose("PKMIzabraoPapir", &ControlAnimations::PKMIzabraoPapir);
    Expose("PKMIzabraoMakaze", &ControlAnimations::PKMIzabraoMakaze);
    Expose("PKMPobedio", &ControlAnimations::PKMPobedio);
    Expose("PKMNereseno", &ControlAnimations::PKMNereseno);
    Expose("PKMIzgubio", &ControlAnimations::PKMIzgubio);
    Expose("LevelUpAnim", &ControlAnimations::LevelUpAnim);
    Expose("MenjaStajling", &ControlAnimations::MenjaStajling);
    Expose("PromenioOdecu", &ControlAnimations::PromenioOdecu);
    Expose("PromenioDecorSoba", &ControlAnimations::PromenioDecorSoba);
    Expose("CarrotOn", &ControlAnimations::CarrotOn);
    Expose("IdleBedroomHappy", &ControlAnimations::IdleBedroomHappy);
    Expose("IdleBedroomBorred", &ControlAnimations::IdleBedroomBorred);
    Expose("BolestanJeNece", &ControlAnimations::BolestanJeNece);
    Expose("PlayIdle", &ControlAnimations::PlayIdle);
    Expose("PlayAnimBre", &ControlAnimations::PlayAnimBre);
    Expose("ListeningOff", &ControlAnimations::ListeningOff);
    Expose("BlockListeningCauseOfSound", &ControlAnimations::BlockListeningCauseOfSound);
    Expose("StopWaiting", &ControlAnimations::StopWaiting);
    Expose("ResetIdleCounters", &ControlAnimations::ResetIdleCounters);
    Expose("BubblesOff", &ControlAnimations::BubblesOff);
    Expose("TurnOnBubbleBedroom", &ControlAnimations::TurnOnBubbleBedroom);
    Expose("TurnOnBubbleRest", &ControlAnimations::TurnOnBubbleRest);
    Expose("UpaliCakeIliEgg", &ControlAnimations::UpaliCakeIliEgg);
    Expose("VratiBrojUdarca", &ControlAnimations::VratiBrojUdarca);
    Expose("BorredAnim", &ControlAnimations::BorredAnim);
}

// The lock is static and outlives the instance; one left on by an earlier pet would otherwise
// block the first taps here.
void ControlAnimations::Start() { forbidClick = false; }

// ------------------------------------------------------------------ helpers

const ControlAnimations::Animacija& ControlAnimations::Row(int anim) const {
    // Static, so the reference returned for a bad index stays valid after the call.
    static const Animacija empty{};
    if (anim < 0 || std::size_t(anim) >= animArray.size()) {
        engine::Log::Warning("ControlAnimations: no row ", anim, " in a table of ", animArray.size());
        return empty;
    }
    return animArray[std::size_t(anim)];
}

bool ControlAnimations::Shown(const engine::GameObject* g) { return g && g->activeSelf(); }
void ControlAnimations::Show(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

void ControlAnimations::SetParam(int value) {
    if (avatarAnimator) avatarAnimator->SetInteger(animatorVarName, value);
}

// Both ends are included: 0 to 99, so a test against 50 splits the draws in half.
int ControlAnimations::Draw100() { return std::uniform_int_distribution<int>(0, 99)(rng_); }

// Stops the idle timer first, because Play() replaces it only for rows that return to idle; for
// any other row the old timer would fire midway and switch to an idle. It does not look at
// forbidClick, so tap handlers must test that themselves.
void ControlAnimations::React(int anim) {
    StopTask("Wait");
    PlayAnimBre(anim);
    standardIdleNo = 0;
}

// ------------------------------------------------------------------ playing

void ControlAnimations::PlayAnimBre(int anim) {
    // The carrot and plate belong to row 68 alone, so starting any other row clears them away,
    // even when the carrot scene is cut short.
    if (anim != 68) {
        Show(carrotGame, false);
        Show(platoGame, false);
    }
    // These two values replace what the table gave for row 26, each time it is played.
    if (anim == 26 && animArray.size() > 26) {
        animArray[26].soundLatency = 0.3f;
        animArray[26].animLength = 4;
    }
    // thermoMGame is visible exactly while row 34 is the latest one asked for; the Shown() tests
    // avoid setting a state it already has.
    if (anim != 34 && Shown(thermoMGame)) Show(thermoMGame, false);
    else if (anim == 34 && thermoMGame && !Shown(thermoMGame)) Show(thermoMGame, true);
    StartTask("PlayAnim", PlayAnim(anim));
}

// Most requests go straight to Play(). Two cases first put the animator into a resting state and
// wait briefly, since writing both values at once would leave only the second for it to see.
engine::Task ControlAnimations::PlayAnim(int anim) {
    if (anim == activeAnimIndex && Row(anim).multipleTimesAnim) {
        // The same state again would not restart: pass through the resting state.
        SetParam(ConstSet::isInBedroom ? kBedroomRestState : 0);
        co_await engine::WaitSeconds(kRestartGap);
    } else if (Contains({20, 21, 34}, anim) && Contains({4, 10, 12, 13, 14}, activeAnimIndex)) {
        // For example, when row 4 from KlikNaStomak() gives way to idle row 21, the animator rests
        // at 0 for 0.1 s in between.
        SetParam(0);
        co_await engine::WaitSeconds(kFromTouchGap);
    }
    Play(anim);
}

void ControlAnimations::Play(int anim) {
    const Animacija& row = Row(anim);
    // Holds the table row, not the animator state; the two can differ when the table sets
    // animIndex.
    activeAnimIndex = anim;
    // The lock lasts until Wait() clears it or another row is played. A row that locks clicks
    // without returning to idle therefore needs a later call to end it.
    forbidClick = row.forbidClick;
    SetParam(row.animIndex);
    if (row.comesIntoIdle) {
        StopTask("Wait");
        StartTask("Wait", Wait(row.animLength));
    }
    // Cancels a sound still waiting from the previous row, so a reaction cut short is not heard
    // over the next one.
    StopTask("PlaySoundWithLatency");
    if (row.gotSound) {
        latencyS = row.soundLatency;
        StartTask("PlaySoundWithLatency", PlaySoundWithLatency(row.soundIndex, latencyS));
    }
    // At 256 entries the oldest 128 are dropped before the new one is added, leaving 129, so the
    // history stays bounded without an erase on each play.
    if (played_.size() >= kPlayedLimit) played_.erase(played_.begin(), played_.begin() + kPlayedLimit / 2);
    played_.push_back(anim);
}

engine::Task ControlAnimations::Wait(float length) {
    co_await engine::WaitSeconds(length);
    // Unlocked before the idle is chosen, because the idle's own row sets the lock again in
    // Play(). The name "cekaj" matches none of the special cases in PlayIdle(), so the counters
    // run on.
    forbidClick = false;
    PlayIdle("cekaj");
}

engine::Task ControlAnimations::PlaySoundWithLatency(int sound, float latency) {
    if (latency > 0) co_await engine::WaitSeconds(latency);
    if (SoundController* sc = Bank()) sc->PlaySound(sound);
}

// ------------------------------------------------------------------ idle choice

void ControlAnimations::ListeningCheck(const std::string& whereFrom, bool bubbleCondition) {
    // With bubbleCondition set, a bubble raised in this idle choice keeps listening closed. The
    // microphone permission comes last and is consulted only when all the other conditions hold.
    if (!ConstSet::isSleeping && !blockListening && !(bubbleCondition && bubbleOn) && whereFrom != "izslushanje" &&
        whereFrom != "everyPlayRecord" && !Comunication::blockListeningVideo && Comunication::CheckMicPermision())
        Show(listeningObj, true);
    // Cleared whether or not listening opened, so a bubble counts against one check only.
    bubbleOn = false;
}

void ControlAnimations::OddListen(const std::string& whereFrom) {
    // The old value decides: from 0 the first call skips the check, the second makes it, the third
    // skips again.
    const int old = listeningIdleNo++;
    if (old % 2 == 1) ListeningCheck(whereFrom, true);
    else bubbleOn = false;
}

void ControlAnimations::PlayIdle(std::string whereFrom) {
    // Each idle choice begins with listening closed; the branches below reopen it when their turn
    // allows.
    ListeningOff();
    if (whereFrom == "PrekinuoTus" || whereFrom == "zavrsioMazenje" || whereFrom == "PratioGlavom") ResetIdleCounters();
    // Holds for this choice only, as the flag is cleared at the end.
    if (whereFrom == "gasenjeDijaloga") blockListening = true;

    if (ConstSet::isInBedroom) {
        struct Need {
            bool on;
            int* counter;
            int bubble;
        };
        // The order is the priority: the first need that is on wins, and the counters of the needs
        // after it stand still. The last number is the index into bubbles.
        const Need needs[] = {{ConstSet::isSick, &sickIdleNo, 2},
                              {ConstSet::isGonnaPiss, &pissIdleNo, 3},
                              {ConstSet::isHungry, &hungryIdleNo, 0},
                              {ConstSet::areDirtyTeeth, &dirtyIdleNoiZubi, 4},
                              {ConstSet::isDirty, &dirtyIdleNo, 1}};
        bool matched = false;
        for (const Need& n : needs) {
            if (!n.on) continue;
            // Raises the counter itself, not the pointer. From 0, the bubble comes on the 3rd, 6th
            // and 9th idle.
            if (++*n.counter % 3 == 0) TurnOnBubbleBedroom(n.bubble);
            matched = true;
            break;
        }
        // Tiredness hides boredom: a tired pet gets row 70 below but no bubble for it here.
        if (!matched && !ConstSet::isTired && ConstSet::isBored) {
            if (++standardIdleNo % 3 == 0) TurnOnBubbleBedroom(5);
            matched = true;
        }
        PlayAnimBre(matched || ConstSet::isTired ? 70 : 69);
        OddListen(whereFrom);
    } else if (ConstSet::isSick) {
        ++listeningIdleNo;
        // From 0, row 33 comes on counts 3, 6 and 9, and row 34 on the others. The bubble needs a
        // multiple of 4 that is not one of 3, so it shows on 4, 8 and 16 but not on 12.
        if (++sickIdleNo % 3 == 0) {
            PlayAnimBre(33);
        } else {
            if (sickIdleNo % 4 == 0) TurnOnBubbleRest(2);
            PlayAnimBre(34);
            if (listeningIdleNo % 2 == 0) ListeningCheck(whereFrom, true);
        }
    } else if (ConstSet::isGonnaPiss) {
        PlayAnimBre(26);
    } else if (ConstSet::isHungry) {
        // From 0 the rows run 23, 23, 24, 23, 25 and then repeat 23, 24, 23, 25, as the counter
        // goes back to 1 and not to 0. The bubble comes with row 24.
        if (hungryIdleNo == 4) {
            PlayAnimBre(25);
            hungryIdleNo = 1;
        } else if (hungryIdleNo == 2) {
            PlayAnimBre(24);
            TurnOnBubbleRest(0);
            hungryIdleNo = 3;
        } else {
            PlayAnimBre(23);
            ++hungryIdleNo;
        }
    } else if (ConstSet::areDirtyTeeth) {
        // From 0, three plain idles pass before row 48; after that the counter restarts at 1 and
        // row 48 is every third idle. The plain turns pass false, so the bubble left from row 48
        // does not hold listening back.
        if (dirtyIdleNoiZubi == 3) {
            PlayAnimBre(48);
            TurnOnBubbleRest(4);
            dirtyIdleNoiZubi = 1;
        } else {
            PlayAnimBre(0);
            ListeningCheck(whereFrom, false);
            ++dirtyIdleNoiZubi;
        }
    } else if (ConstSet::isDirty) {
        // The same cycle as for the teeth, with row 35 and bubble 1.
        if (dirtyIdleNo == 3) {
            PlayAnimBre(35);
            TurnOnBubbleRest(1);
            dirtyIdleNo = 1;
        } else {
            PlayAnimBre(0);
            ListeningCheck(whereFrom, false);
            ++dirtyIdleNo;
        }
    } else if (ConstSet::isTired) {
        // Rows run 21, 21, 22 from a fresh counter and then alternate, because 22 sets it back to
        // 1.
        if (tiredIdleNo == 2) {
            PlayAnimBre(22);
            tiredIdleNo = 1;
        } else {
            PlayAnimBre(21);
            ListeningCheck(whereFrom, false);
            ++tiredIdleNo;
        }
    } else if (ConstSet::isBored) {
        PlayAnimBre(20);
        if (++standardIdleNo % 3 == 0) TurnOnBubbleRest(5);
        OddListen(whereFrom);
    } else if (whereFrom == "promenaSobe") {
        // Reached only when no need is on, so a needy pet shows its need on a room change instead.
        PlayAnimBre(19);
    } else if (standardIdleNo == 5) {
        // From 0, five plain idles come before row 18, then four between each repeat. PlayIdle()
        // uses PlayAnimBre() and not React(), which would zero standardIdleNo and stop this cycle
        // from advancing.
        PlayAnimBre(18);
        standardIdleNo = 1;
    } else {
        PlayAnimBre(0);
        ++listeningIdleNo;
        ++standardIdleNo;
    }
    // Ends a block set by any method, so it lasts through one idle choice at most. Code that wants
    // the following idle silent has to set the flag after calling PlayIdle().
    blockListening = false;
}

// ------------------------------------------------------------------ small operations

void ControlAnimations::ListeningOff() { Show(listeningObj, false); }
void ControlAnimations::BlockListeningCauseOfSound() { blockListening = true; }

// Cancels the pending return to idle and blocks listening for about 0.2 s, counted from the latest
// call, unless an idle choice lifts the block sooner.
void ControlAnimations::StopWaiting(bool arg) {
    blockListening = true;
    StopTask("Wait");
    StopTask("StopWaitingLater");
    StartTask("StopWaitingLater", StopWaitingLater(arg));
}

engine::Task ControlAnimations::StopWaitingLater(bool again) {
    if (again) {
        co_await engine::WaitSeconds(0.05);
        // Second stop, for an idle timer started during the first 0.05 s.
        StopTask("Wait");
        co_await engine::WaitSeconds(0.15);
    } else {
        co_await engine::WaitSeconds(0.2);
    }
    blockListening = false;
}

void ControlAnimations::ResetIdleCounters() {
    standardIdleNo = pissIdleNo = hungryIdleNo = tiredIdleNo = dirtyIdleNo = listeningIdleNo = dirtyIdleNoiZubi = 0;
}

void ControlAnimations::BubblesOff() {
    for (auto* b : bubbles) Show(b, false);
    for (auto* b : bubblesRest) Show(b, false);
}

void ControlAnimations::TurnOnBubbleBedroom(int i) {
    // Leaves bubbleOn untouched, as do the failures below, so a bubble that was not shown does not
    // keep listening closed.
    if (ConstSet::fullScreenActive) return;
    if (i < 0 || std::size_t(i) >= bubbles.size() || !bubbles[std::size_t(i)]) {
        engine::Log::Warning("ControlAnimations: no bedroom bubble ", i);
        return;
    }
    bubbles[std::size_t(i)]->SetActive(true);
    bubbleOn = true;
}

void ControlAnimations::TurnOnBubbleRest(int i) {
    if (ConstSet::fullScreenActive) return;
    if (i < 0 || std::size_t(i) >= bubblesRest.size() || !bubblesRest[std::size_t(i)]) {
        engine::Log::Warning("ControlAnimations: no bubble ", i);
        return;
    }
    bubblesRest[std::size_t(i)]->SetActive(true);
    bubbleOn = true;
}

void ControlAnimations::UpaliCakeIliEgg() {
    Show(cake1, false);
    Show(cake2, false);
    // Draws of 50 to 99 give the cakes and 0 to 49 the eggs, whose branch relies on the cakes
    // having been hidden above.
    if (Draw100() >= 50) {
        Show(cake1, true);
        Show(cake2, true);
        Show(egg1, false);
        Show(egg2, false);
    } else {
        Show(egg1, true);
        Show(egg2, true);
    }
}

void ControlAnimations::VratiBrojUdarca() { brojUdaracaGlava = 0; }

void ControlAnimations::BorredAnim() { StartTask("BorredAnim", BorredAnimTask()); }
engine::Task ControlAnimations::BorredAnimTask() { co_await engine::NextFrame(); }

// ------------------------------------------------------------------ reactions

void ControlAnimations::PustiObicanIdle() { PlayAnimBre(0); }

void ControlAnimations::KlikNaGlavu() {
    // Even a tap refused by the lock closes listening and restarts the idle cycles.
    ListeningOff();
    ResetIdleCounters();
    if (forbidClick) return;
    standardIdleNo = 0;
    StopTask("Wait");
    // Each counted tap renews the 5 s limit, so taps at 0, 4 and 8 s still make three in a row,
    // provided the lock lets them through.
    CancelInvoke("VratiBrojUdarca");
    ++brojUdaracaGlava;
    if (SoundController* sc = Bank()) sc->StopSounds();
    // The special reaction needs a count of exactly 3 with both rooms hidden. If the third tap
    // comes while one is shown, the count moves past 3 and only the delayed reset makes the
    // reaction possible again.
    if (!(brojUdaracaGlava == 3 && !Shown(kuhinjaSoba) && !Shown(spavacaSoba))) {
        Invoke("VratiBrojUdarca", kHeadTapReset);
        PlayAnimBre(1);
        return;
    }
    // Zeroed by hand because the delayed reset was cancelled above. Rows 2 and 3 then take turns.
    brojUdaracaGlava = 0;
    PlayAnimBre(prvaPadaUNesvest ? 2 : 3);
    prvaPadaUNesvest = !prvaPadaUNesvest;
}

void ControlAnimations::KlikNaStomak() {
    if (!forbidClick) React(4);
}
void ControlAnimations::KlikNaLevuRuku() {
    if (forbidClick) return;
    // Chosen before the row starts, so the props are already right when row 6 begins.
    UpaliCakeIliEgg();
    React(6);
}
void ControlAnimations::KlikNaDesnuRuku() { KlikNaLevuRuku(); }
void ControlAnimations::KlikNaDesnuNogu() {
    if (!forbidClick) React(10);
}
void ControlAnimations::KlikNaLevuNogu() {
    if (!forbidClick) React(12);
}
void ControlAnimations::KlikNaUsi() {
    if (!forbidClick) React(14);
}

void ControlAnimations::PoceoGolicanje() {
    // Starts a cycle that runs until one of the ZavrshioGolicanje methods stops it: row 16 at
    // once, 15 at 3 s, 16 at 5.66 s, 15 again at 8.99 s.
    React(16);
    if (SoundController* sc = Bank()) sc->PlayLoopSound(0);
    vremeMazenja = float(engine().time().time);
    CancelInvoke("PustiMazenjeEx1");
    Invoke("PustiMazenjeEx1", kTickleFirst);
}

void ControlAnimations::PustiMazenjeEx1() {
    React(15);
    // Stops a round still running, so two cycles cannot swap rows against each other.
    StopTask("MazenjeEx1");
    StartTask("MazenjeEx1", MazenjeEx1());
}

engine::Task ControlAnimations::MazenjeEx1() {
    co_await engine::WaitSeconds(kTickleSwap);
    React(16);
    co_await engine::WaitSeconds(kTickleAgain);
    // Started afresh from here, this task ends with the one it replaces.
    Invoke("PustiMazenjeEx1", 0);
}

void ControlAnimations::ZavrshioGolicanje() {
    if (SoundController* sc = Bank()) sc->StopLoopSound(0);
    // All three timers go before the closing row is chosen; a swap left pending would bring the
    // tickling rows back over it.
    StopTask("Wait");
    CancelInvoke("PustiMazenjeEx1");
    StopTask("MazenjeEx1");
    // Over 8 s of tickling earns row 17; exactly 8 s or less goes straight to an idle.
    if (float(engine().time().time) - vremeMazenja > kLongTickle) PlayAnimBre(17);
    else PlayIdle("zavrsioGolicanje");
    // These two come after PlayIdle() on purpose: it advances counters and clears blockListening,
    // so set earlier they would be lost. The block then silences the next idle choice.
    ResetIdleCounters();
    blockListening = true;
}

void ControlAnimations::ZavrshioGolicanjeIzLevelUp() {
    if (SoundController* sc = Bank()) sc->StopLoopSound(0);
    StopTask("Wait");
    CancelInvoke("PustiMazenjeEx1");
    StopTask("MazenjeEx1");
    // Unlike ZavrshioGolicanje(), this goes to an idle however long the tickling lasted.
    PlayIdle("zavrsioGolicanje");
    ResetIdleCounters();
    blockListening = true;
}

void ControlAnimations::Pisanje() { React(29); }
void ControlAnimations::KlikNaDesnuNoguDokKaki() { React(30); }
void ControlAnimations::KlikNaLevuNoguDokKaki() { React(31); }
void ControlAnimations::OlaksaoSe() { React(32); }

void ControlAnimations::NeceViseDajede() {
    ListeningOff();
    React(Draw100() < 50 ? 36 : 71);
}

void ControlAnimations::JedeKrace() { React(38); }
void ControlAnimations::Kaki() { React(39); }
void ControlAnimations::TrljaSapunom() { React(40); }
void ControlAnimations::TusiraSe() { React(41); }

void ControlAnimations::KadSeOkupa() {
    React(42);
    StopTask("WaitAndSplash");
    StartTask("WaitAndSplash", WaitAndSplash());
}

engine::Task ControlAnimations::WaitAndSplash() {
    co_await engine::WaitSeconds(kSplashFirst);
    // If another row took over within 1.5 s, neither burst comes. The second, at 2 s, is not
    // checked again.
    if (activeAnimIndex != 42) co_return;
    if (splash1) splash1->Emit(kSplashFirstCount);
    co_await engine::WaitSeconds(kSplashSecond);
    if (splash2) splash2->Emit(kSplashSecondCount);
}

void ControlAnimations::NaspavaoSe() { React(43); }
void ControlAnimations::NijeSeNaspavao() { React(44); }
void ControlAnimations::SpavaLoop() { React(45); }
void ControlAnimations::PripremaSpavanja() { React(46); }

void ControlAnimations::PrekidSpavanja() {
    if (SoundController* sc = Bank()) sc->StopLoopSound(0);
    React(47);
}

void ControlAnimations::PlayComing() {
    ListeningOff();
    React(51);
}

void ControlAnimations::Jedenje() {
    StopTask("Jedenje");
    StartTask("Jedenje", JedenjeTask());
}

engine::Task ControlAnimations::JedenjeTask() {
    // Row 0 is put in first and row 51 follows 0.01 s later, so the animator passes through the
    // plain idle on the way.
    React(0);
    co_await engine::WaitSeconds(kEatFollow);
    React(51);
}

void ControlAnimations::PKMIdle() { React(55); }
void ControlAnimations::PKMIzabraoKamen() { React(56); }
void ControlAnimations::PKMIzabraoPapir() { React(57); }
void ControlAnimations::PKMIzabraoMakaze() { React(58); }
void ControlAnimations::PKMPobedio() { React(59); }
void ControlAnimations::PKMNereseno() { React(60); }
void ControlAnimations::PKMIzgubio() { React(61); }

void ControlAnimations::LevelUpAnim() {
    ListeningOff();
    // Stays set until the next idle choice ends, so that idle does not open listening.
    blockListening = true;
    React(62);
}

void ControlAnimations::MenjaStajling() {
    ListeningOff();
    React(63);
}
void ControlAnimations::PromenioOdecu() {
    ListeningOff();
    React(64);
}
void ControlAnimations::PromenioDecorSoba() {
    ListeningOff();
    React(65);
}

void ControlAnimations::CarrotOn() {
    blockListening = true;
    // PlayAnimBre() spares the carrot props for row 68; CarrotTask() brings them out 0.1 s later.
    React(68);
    StopTask("CarrotOn");
    StartTask("CarrotOn", CarrotTask());
}

engine::Task ControlAnimations::CarrotTask() {
    co_await engine::WaitSeconds(kCarrotShow);
    Show(platoGame, true);
    Show(carrotGame, true);
    co_await engine::WaitSeconds(kCarrotEat);
    // At about 5.65 s row 4 ends the scene, and because it is not row 68 it also hides the carrot
    // and plate.
    React(4);
}

// These two bypass React(), so standardIdleNo keeps its value.
void ControlAnimations::IdleBedroomHappy() { PlayAnimBre(69); }
void ControlAnimations::IdleBedroomBorred() { PlayAnimBre(70); }

void ControlAnimations::BolestanJeNece() {
    // Repeated refusals do not restart row 71 while it is still the active one.
    if (activeAnimIndex == 71) return;
    React(71);
}
