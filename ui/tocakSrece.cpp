/*
 * Runs one round of the prize wheel after another: reset, stop, payout, then leave or spin again.
 * ResetujSve draws new amounts and hides and shows the wheel; when the wheel rests, StaoJeTocak
 * reads its angle, looks up that field's amount and pays it. SakupiNagradu then unlocks the exit,
 * and IzadjiIzEkrana refuses to leave before that. The button groups follow the round through
 * PodesiDugmice.
 */
#include "ui/tocakSrece.hpp"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <random>
#include <string>

#include "core/CoinsController.hpp"
#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/TextMesh.hpp"
#include "services/Comunication.hpp"
#include "services/CallByName.hpp"
#include "ui/PodesavanjePoljaNaTocku.hpp"
#include "ui/wheeloffortune.hpp"
#include "ui/Localization.hpp"

namespace {
void Sound(int id) {
    if (SoundController::sc) SoundController::sc->PlaySound(id);
}
// Seeded once, on first use; later draws continue the same sequence, so quick resets do not repeat
// amounts by reseeding.
std::mt19937& Dice() {
    static std::mt19937 dice{std::random_device{}()};
    return dice;
}
}  // namespace

tocakSrece::tocakSrece() {
    Expose("ResetujSve", &tocakSrece::ResetujSve);
    Expose("PodesiPolja", &tocakSrece::PodesiPolja);
    Expose("PodesiDugmice", &tocakSrece::PodesiDugmice);
    Expose("StaoJeTocak", &tocakSrece::StaoJeTocak);
    Expose("SakupiNagradu", &tocakSrece::SakupiNagradu);
    Expose("IzadjiIzEkrana", &tocakSrece::IzadjiIzEkrana);
    Expose("ProveriVideoReklame", &tocakSrece::ProveriVideoReklame);
    Expose("OdgledaoJeVideo", &tocakSrece::OdgledaoJeVideo);
    Expose("ProverioVideoReklame", &tocakSrece::ProverioVideoReklame);
    Expose("KliknuoStop", &tocakSrece::KliknuoStop);
    Expose("ResetujPoljaZaPonovnoOkretanje", &tocakSrece::ResetujPoljaZaPonovnoOkretanje);
    Expose("ZvukZaPokazivac", &tocakSrece::ZvukZaPokazivac);
    Expose("PustiZvukOkidanje", &tocakSrece::PustiZvukOkidanje);
}

void tocakSrece::OnEnable() {
    // Opening the panel leaves the current room index as it was: that is where the player came from.
    const int a = ConstSet::activeRoomIndex;
    // Only rooms 0 to 3 are valid to return to; for instance, an index of 5 or -1 becomes 0.
    sobaOtvaranja = a >= 0 && a <= 3 ? a : 0;
    ResetujSve();
}

void tocakSrece::OnDisable() {
    // The screen can be closed without the stop button having ended the loop.
    if (SoundController::sc) SoundController::sc->StopLoopSound(SoundController::kWheelSpinLoop);
}

void tocakSrece::OnApplicationPause(bool paused) { applicationFocused = !paused; }

void tocakSrece::ResetujSve() {
    try {
        engine().SendMessageTo("ControlFlow", "DialogsOff");
        // Locks the exit again for the new round, until the next prize is collected.
        mozeDaIzadje = false;
        if (SoundController::sc) SoundController::sc->StopSounds();
        // The throw skips the rest of the reset and is logged below; the exit stays locked in that
        // case.
        if (!pivotTocak) throw std::runtime_error("no wheel pivot");
        pivotTocak->gameObject().SetActive(false);
        if (nagrade) nagrade->SetActive(false);
        PodesiPolja();
        PodesiDugmice(0);
        // Showing the wheel again starts the next spin.
        pivotTocak->gameObject().SetActive(true);
    } catch (const std::exception& ex) {
        engine::Log::Debug("wheel of fortune: reset failed: ", ex.what());
    }
}

void tocakSrece::PodesiPolja() {
    // Drops a draw that is still waiting, so two resets in a row do not both write the fields.
    StopTask("DrawFields");
    StartTask("DrawFields", DrawFields());
}

// Runs a frame after the request, and waits for the end of that frame as well while the
// application is paused. Both ends of the range can be drawn, so amounts run from 100 to 199. Null
// entries and objects without the field component are skipped.
engine::Task tocakSrece::DrawFields() {
    co_await engine::NextFrame();
    if (!applicationFocused) co_await engine::EndOfFrame();
    std::uniform_int_distribution<int> amount(kMinAmount, kMaxAmount);
    for (engine::Transform* f : polja)
        if (f)
            if (auto* field = f->gameObject().GetComponent<PodesavanjePoljaNaTocku>())
                field->PodesiStanjePolja(TipPoljaNagrade::Koini, amount(Dice()));
}

// Shows the one group whose index equals the state and hides the others. The states used here are
// 0 after a reset, 1 after stop is pressed, 2 at rest, 3 with a video on offer and 4 without one.
// A state outside the list hides every group.
void tocakSrece::PodesiDugmice(int stanje) {
    for (std::size_t i = 0; i < sviDugmici.size(); ++i)
        if (sviDugmici[i]) sviDugmici[i]->SetActive(int(i) == stanje);
}

// Maps an angle to a field from 0 to 7, each 45 degrees wide. Negative angles wrap first: -10
// becomes 350, which is field 7. The small addition lifts 44.9995 to 45, so it counts as field 1.
int tocakSrece::FieldAt(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // A rest angle of exactly a field border may come back a hair under it.
    int whole = int(std::floor(d + 1e-3f));
    // The addition can also push a value just under 360 up to it: 359.9995 gives 360, which wraps
    // to field 0 instead of indexing past the eight fields.
    if (whole >= 360) whole -= 360;
    return whole / 45;
}

int tocakSrece::OdrediNagradu() const {
    return pivotTocak ? FieldAt(pivotTocak->localEulerAngles().z) : 0;
}

// Expects the wheel to be already at rest, because the angle is read now and the coins are paid
// now, not on collect. Calling it twice would pay twice.
void tocakSrece::StaoJeTocak() {
    Sound(kPrizeSound);
    PodesiDugmice(2);
    // Hides holders left from an earlier round before the first one is filled and shown.
    for (engine::Transform* h : holderNagrada)
        if (h) h->gameObject().SetActive(false);
    redniBrojDobitneNagrade = OdrediNagradu();
    int amount = 0;
    if (engine::Transform* f = polja[std::size_t(redniBrojDobitneNagrade)])
        if (auto* field = f->gameObject().GetComponent<PodesavanjePoljaNaTocku>()) amount = field->VratiKolicinuNagrade();
    if (!holderNagrada.empty() && holderNagrada[0]) {
        engine::Transform* h = holderNagrada[0];
        // The amount's text sits on the second child; a holder with fewer children is still shown,
        // without a number.
        if (h->childCount() > 1)
            if (auto* t = h->GetChild(1)->gameObject().GetComponent<engine::TextMesh>()) Localization::ShowOn(*t, std::to_string(amount));
        h->gameObject().SetActive(true);
    }
    CoinsController* wallet = ControlCoins ? ControlCoins->gameObject().GetComponent<CoinsController>() : nullptr;
    if (!wallet)
        if (auto* g = engine().FindNeeded("ControlCoins", "the wheel's prize")) wallet = g->GetComponent<CoinsController>();
    if (wallet) wallet->IncreaseCoins(amount);
    else engine::Log::Warning("wheel of fortune: no wallet, the prize of ", amount, " is shown but not paid");
    if (nagrade) nagrade->SetActive(true);
}

// Adds no coins, since StaoJeTocak already did; it opens the way out and chooses the closing
// buttons.
void tocakSrece::SakupiNagradu() {
    mozeDaIzadje = true;
    Sound(kCollectSound);
    ProveriVideoReklame();
}

void tocakSrece::ProveriVideoReklame() {
    if (engine().FindNeeded("Comunication", "ProveriVideoReklame")) engine().SendMessageTo("Comunication", "ProveriVideoReklame", std::string("WheelOfFortune"));
    // Chosen from the flag as it stands now; ProverioVideoReklame can switch the group again with
    // a result passed to it.
    PodesiDugmice(ConstSet::hasVideo ? 3 : 4);
}

void tocakSrece::IzadjiIzEkrana() {
    if (!mozeDaIzadje) return;
    // With the ShopButton video type the exit leads to the coin shop instead, and the room index
    // is left untouched.
    if (ConstSet::videoType != ConstSet::VideoAdType::ShopButton) {
        // Back to the room the wheel was opened from, not the one before it.
        ConstSet::activeRoomIndex = sobaOtvaranja < 0 ? 0 : sobaOtvaranja;
        engine().SendMessageTo("ControlFlow", "ActivateAppropriateRoom");
        return;
    }
    if (Comunication::cs) Comunication::cs->LogujFirebase("shop_other_way_click");
    engine().SendMessageTo("ControlFlow", "FullScreenCoinsShop");
}

void tocakSrece::OdgledaoJeVideo() { ResetujSve(); }
void tocakSrece::ProverioVideoReklame(bool imaVideo) { PodesiDugmice(imaVideo ? 3 : 4); }
void tocakSrece::KliknuoStop() { PodesiDugmice(1); }
void tocakSrece::ResetujPoljaZaPonovnoOkretanje() { PodesiPolja(); }
void tocakSrece::ZvukZaPokazivac() { Sound(kPointerSound); }
void tocakSrece::PustiZvukOkidanje() { Sound(kPointerSound); }
